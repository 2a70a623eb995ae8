// The game played from the keyboard alone: every step below is a key sent
// through the window the player has in front, as the window system would
// send it (no clicks). A friendly from the title to "Play again?", a
// championship fixture, and the keys every screen shares.

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "game_fixture.h"
#include "keys.h"
#include "match/ui/frmmatch.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmskinselect.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "tournament/ui/frmtournament.h"
#include "tournament/ui/frmtournamentselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// A friendly opened by the mouse, for the tests that are about the match's
// keys: Eastmere (human) at home kicks off.
QPointer<FrmMatch> openMatchByMouse(Game& g) {
    if (!g.navigator.teamSelect())
        g.navigator.friendlyMatch();
    settle();
    FrmTeamSelect* select = g.navigator.teamSelect();
    for (const char* name : {"lblTeam(1)", "lblTeam(1)", "lblTeam(2)"})
        QTest::mouseClick(findControlWidget(select, name), Qt::LeftButton);
    g.random.pushBetween(1, 2, 1);
    QTest::mouseClick(findControlWidget(select, "cmdConfirm"), Qt::LeftButton);
    settle();
    return g.navigator.match();
}

// Lets the computer side play its turn out on its timers.
void computerPlays(FrmMatch* match, const HoverCommand* kickOff) {
    for (int ticks = 0; !kickOff->isVisible() && ticks < 40; ++ticks) {
        if (match->timerDelay().isActive())
            match->tickTimerDelay();
        else if (match->timerAIRun().isActive())
            match->tickTimerAIRun();
        else
            return;
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void aFriendlyFromTheTitleToPlayAgain() {
        Game g;
        QVERIFY(g.navigator.start());
        QPointer<FrmTitle> title = g.navigator.title();
        tabTo(title, "cmdNewFriendly");
        type(title, Qt::Key_Return);
        QPointer<FrmTeamSelect> select = g.navigator.teamSelect();
        QVERIFY(select && select->isVisible());

        // The screen opens on division 2 with the focus on Back; after the
        // buttons the division column is the first stop, the teams the
        // second.
        QCOMPARE(focusName(), QString("cmdBack"));
        type(select, Qt::Key_Tab);
        QCOMPARE(focusName(), QString("lblLeague_2"));
        type(select, Qt::Key_Tab);
        QCOMPARE(focusName(), QString("lblTeam_1"));
        type(select, Qt::Key_Down);
        QCOMPARE(focusName(), QString("lblTeam_2"));
        type(select, Qt::Key_Space);
        QCOMPARE(caption(select, "lblChosenTeam"), QString("Westholm"));
        QCOMPARE(caption(select, "lblPlayerNumber"), QString("Players - 1/2"));
        type(select, Qt::Key_Return);
        QCOMPARE(select->logic().view().picSelected[2], std::string("Human.gif"));
        // Back to the divisions, down to division 1 at the foot, and its
        // second team for the computer.
        type(select, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("lblLeague_2"));
        type(select, Qt::Key_Down);
        QCOMPARE(focusName(), QString("lblLeague_1"));
        type(select, Qt::Key_Return);
        QCOMPARE(caption(select, "lblTeam(2)"), QString("Southport"));
        type(select, Qt::Key_Tab);
        QCOMPARE(focusName(), QString("lblTeam_2"));
        type(select, Qt::Key_Return);
        QCOMPARE(caption(select, "lblPlayerNumber"), QString("Players - 2/2"));
        g.random.pushBetween(1, 2, 2);
        tabTo(select, "cmdConfirm");
        type(select, Qt::Key_Return);
        QPointer<FrmMatch> match = g.navigator.match();
        QVERIFY(match && match->isVisible());
        QVERIFY(select.isNull());
        QCOMPARE(caption(match, "lblTeamName(2)"), QString("Westholm"));

        // The match opens with the focus on its big button.
        auto* kickOff = findControl<HoverCommand>(match, "cmdKickOff");
        QCOMPARE(focusName(), QString("cmdKickOff"));
        type(match, Qt::Key_Space);
        QCOMPARE(match->engine().state().Period, 1);
        QCOMPARE(match->engine().state().Possession, 2);
        match->engine().state().side(2).Score = 1;
        match->engine().ShowScores();
        match->render();
        // The human turns the end-of-half card: the cards are one stop, the
        // arrows walk them and Enter turns the one in hand.
        const int place = placeOf(*match, EndOfHalf);
        QVERIFY(place > 0);
        // The kick-off button has gone, and the focus with it to the cards.
        // Up and Down walk the rows of the grid: card 1 stands over card
        // 19 in the middle row, which stands over card 10 at the bottom.
        QCOMPARE(focusName(), QString("pic_1"));
        type(match, Qt::Key_Down);
        QCOMPARE(focusName(), QString("pic_19"));
        type(match, Qt::Key_Down);
        QCOMPARE(focusName(), QString("pic_10"));
        type(match, Qt::Key_Up);
        type(match, Qt::Key_Up);
        QCOMPARE(focusName(), QString("pic_1"));
        type(match, Qt::Key_Home);
        for (int p = 1; p < place; ++p)
            type(match, Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("pic_%1").arg(place));
        type(match, Qt::Key_Return);
        QCOMPARE(kickOff->caption(), QString("Start 2nd Half"));

        // The big button is back, and the focus on it.
        QCOMPARE(focusName(), QString("cmdKickOff"));
        type(match, Qt::Key_Return);
        for (int p = 1; p <= kCardPlaces; ++p)
            match->engine().state().CardKind[p] = EndOfHalf;
        match->engine().CountCards();
        computerPlays(match, kickOff);
        QCOMPARE(kickOff->caption(), QString("End Game"));
        g.messages.answerNext(false);
        tabTo(match, "cmdKickOff");
        type(match, Qt::Key_Return);
        QCOMPARE(g.messages.questions(), std::vector<std::string>{"Play again?"});
        settle();
        QVERIFY(match.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.messages.errors().empty());
    }

    // The keys every screen shares, and what each does where.
    void escF1AndCtrlQ() {
        Game g;
        QVERIFY(g.navigator.start());
        // Esc on the title does nothing.
        type(g.navigator.title(), Qt::Key_Escape);
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());

        // Team selection's Esc is its "Back".
        g.navigator.friendlyMatch();
        settle();
        QVERIFY(g.navigator.teamSelect());
        type(g.navigator.teamSelect(), Qt::Key_Escape);
        QVERIFY(!g.navigator.teamSelect());
        QVERIFY(g.navigator.title());

        // The cardset screen's too.
        g.navigator.selectCardset();
        settle();
        QVERIFY(g.navigator.skinSelect());
        type(g.navigator.skinSelect(), Qt::Key_Escape);
        QVERIFY(!g.navigator.skinSelect());
        QVERIFY(g.navigator.title());

        // The championship formats' Esc is their close box: back to the
        // title, which takes the keys again.
        g.navigator.startChampionship();
        settle();
        QVERIFY(g.navigator.tournamentSelect());
        QVERIFY(!g.navigator.title()->isEnabled());
        type(g.navigator.tournamentSelect(), Qt::Key_Escape);
        QVERIFY(!g.navigator.tournamentSelect());
        QVERIFY(g.navigator.title()->isEnabled());

        // F1 opens the guide from any screen, Esc closes it.
        g.navigator.friendlyMatch();
        settle();
        type(g.navigator.teamSelect(), Qt::Key_F1);
        QPointer<FrmReadme> readme = g.navigator.readme();
        QVERIFY(readme && readme->isVisible());
        type(readme, Qt::Key_Escape);
        QVERIFY(readme.isNull());
        QVERIFY(g.navigator.teamSelect());

        // In a running match Esc does nothing and the match's keys still
        // act; F1 is the guide there too.
        QPointer<FrmMatch> match = openMatchByMouse(g);
        QVERIFY(match);
        tabTo(match, "cmdKickOff");
        type(match, Qt::Key_Return);
        QVERIFY(match->engine().state().InputEnabled);
        type(match, Qt::Key_Escape);
        QVERIFY(match && match->isVisible());
        QVERIFY(match->engine().state().InputEnabled);
        const int turnedBefore =
            static_cast<int>(std::count(match->engine().state().CardPlayed.begin() + 1,
                                        match->engine().state().CardPlayed.end(), true));
        type(match, Qt::Key_P);
        const int turnedAfter =
            static_cast<int>(std::count(match->engine().state().CardPlayed.begin() + 1,
                                        match->engine().state().CardPlayed.end(), true));
        QCOMPARE(turnedAfter, turnedBefore + 1);
        type(match, Qt::Key_F1);
        QVERIFY(g.navigator.readme());
        QVERIFY(match);

        // Ctrl+Q ends the game from wherever the player is.
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        type(g.navigator.readme(), Qt::Key_Q, Qt::ControlModifier);
        settle();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!g.navigator.anyScreen());
    }

    // Ctrl with the match's letters is not a match key: Ctrl+Q quits and
    // turns no card; Ctrl+P turns none either.
    void ctrlWithAMatchLetterIsNotAMatchKey() {
        Game g;
        QVERIFY(g.navigator.start());
        QPointer<FrmMatch> match = openMatchByMouse(g);
        QVERIFY(match);
        tabTo(match, "cmdKickOff");
        type(match, Qt::Key_Return);
        QVERIFY(match->engine().state().InputEnabled);
        type(match, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(std::count(match->engine().state().CardPlayed.begin() + 1,
                            match->engine().state().CardPlayed.end(), true),
                 0);
    }

    // A shoot-out ends with the penalty window in front: when the match
    // window takes the keys again, Enter must reach "End Game", not the
    // card the focus was on before the shoot-out.
    void thePeriodEndingBehindAnotherWindowStillGivesTheButtonTheFocus() {
        Game g;
        QVERIFY(g.navigator.start());
        QPointer<FrmMatch> match = openMatchByMouse(g);
        QVERIFY(match);
        auto* kickOff = findControl<HoverCommand>(match, "cmdKickOff");
        QVERIFY(kickOff);
        tabTo(match, "cmdKickOff");
        type(match, Qt::Key_Return);
        QCOMPARE(focusName(), QString("pic_1"));

        QWidget inFront;
        inFront.resize(100, 100);
        inFront.show();
        inFront.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inFront));
        kickOff->show();
        inFront.close();
        settle();
        match->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(match));
        QCOMPARE(focusName(), QString("cmdKickOff"));
    }

    // The cardset screen's Tab goes round the list and Back only: the
    // preview pictures do nothing and take no focus.
    void theCardsetPreviewsAreOutOfTheTabOrder() {
        Game g;
        QVERIFY(g.navigator.start());
        g.navigator.selectCardset();
        settle();
        FrmSkinSelect* screen = g.navigator.skinSelect();
        QVERIFY(screen);
        QSet<QString> visited;
        for (int i = 0; i < 8; ++i) {
            type(screen, Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited, (QSet<QString>{"cmbSkinSelect", "cmdBack"}));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
