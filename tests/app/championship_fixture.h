#pragma once

// A whole championship as a player walks it: the delivered game folder in a
// scratch copy, the navigator over it, and the steps a player takes from the
// title to the championship screen and through a match.

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "app/navigator.h"
#include "match/ui/frmmatch.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "tests/ui/match_fixture.h"
#include "tests/ui/tournament_fixture.h"
#include "tournament/ui/frmtournament.h"
#include "tournament/ui/frmtournamentselect.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/recordingmessages.h"

namespace kickdeck::test {

inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

inline QString caption(const QWidget* screen, const QString& name) {
    if (auto* label = findControl<Label>(screen, name))
        return label->caption();
    if (auto* button = findControl<HoverCommand>(screen, name))
        return button->caption();
    return QStringLiteral("<no %1>").arg(name);
}

inline bool shown(const QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    return control && control->isVisible();
}

// A click where the player can see the control; false when it is not there.
inline bool press(QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    if (!control || !control->isVisible())
        return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// The row of the list the football marker stands on, 0 when it is hidden.
inline int markerRow(const FrmTournament* screen) {
    QWidget* marker = findControlWidget(screen, "shpMarker");
    if (!marker->isVisible())
        return 0;
    for (int r = 1; r <= 8; ++r)
        if (findControlWidget(screen, indexedName("lblTeamName", 2 * r - 1))->y() == marker->y())
            return r;
    return -1;
}

struct ChampionshipGame {
    ChampionshipGame() : navigator(game.folder.path(), shell, random, messages) {
        navigator.setNotice([](const std::string&, const std::string&) {});
    }
    ~ChampionshipGame() { settle(); }

    // Title, "Start VALO 2004", the box as asked, picture n: team selection.
    FrmTeamSelect* chooseChampionship(int picture, bool randomize) {
        if (!navigator.start())
            return nullptr;
        press(navigator.title(), "cmdTournament");
        FrmTournamentSelect* select = navigator.tournamentSelect();
        if (!select)
            return nullptr;
        if (randomize)
            press(select, "chkRandomize");
        press(select, indexedName("imgOption", picture));
        settle();
        return navigator.teamSelect();
    }

    // On to the championship screen, the first team on show made human
    // when asked.
    FrmTournament* startChampionship(int picture, bool randomize, bool oneHuman) {
        FrmTeamSelect* select = chooseChampionship(picture, randomize);
        if (!select)
            return nullptr;
        if (oneHuman)
            press(select, "lblTeam(1)");
        press(select, "cmdConfirm");
        settle();
        return navigator.tournament();
    }

    DeliveredGameFolder game;
    ShellState shell;
    QueuedRandom random;
    RecordingMessages messages;
    Navigator navigator;
};

// Plays the open match to "End Game" with the score given, side 1 the home
// team: every card dealt is an end-of-half card, so each period ends on the
// first card turned, by a click for a human or on the computer's timers.
inline void playToEndGame(FrmMatch* match, int homeGoals, int awayGoals) {
    auto* kickOff = findControl<HoverCommand>(match, "cmdKickOff");
    MatchEngine& engine = match->engine();
    auto arrange = [&] {
        for (int place = 1; place <= kCardPlaces; ++place)
            if (!engine.state().CardPlayed[place])
                engine.state().CardKind[place] = EndOfHalf;
        engine.CountCards();
        engine.state().side(1).Score = homeGoals;
        engine.state().side(2).Score = awayGoals;
        engine.ShowScores();
        match->render();
    };
    for (int step = 0; step < 200; ++step) {
        if (kickOff->isVisible()) {
            const bool last = kickOff->caption() == "End Game";
            QTest::mouseClick(kickOff, Qt::LeftButton);
            if (last)
                return;
            arrange();
        } else if (match->timerDelay().isActive()) {
            match->tickTimerDelay();
        } else if (match->timerAIRun().isActive()) {
            match->tickTimerAIRun();
        } else {
            int place = 1;
            while (place <= kCardPlaces && engine.state().CardPlayed[place])
                ++place;
            QVERIFY2(place <= kCardPlaces, "no card left to turn");
            QTest::mouseClick(findControl<ImageBox>(match, indexedName("pic", place)),
                              Qt::LeftButton);
        }
    }
    QFAIL("the match did not reach End Game");
}

} // namespace kickdeck::test
