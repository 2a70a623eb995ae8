// A whole friendly as a player plays it: title, "Friendly Match", two teams
// picked, Continue, the match with those teams to "End Game", and the
// answer to "Play again?". The match itself is arranged only where chance
// would decide (a goal, the cards the computer turns).

#include <QPointer>
#include <QTest>

#include "game_fixture.h"
#include "match/ui/frmmatch.h"
#include "shell/ui/frmtitle.h"
#include "support/screenactions.h"
#include "teams/ui/frmteamselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// Drives the real screens by clicks and checks captions, windows and the hand-off file. Each test
// builds its own Game, so the folder, queued random numbers and recorded messages start fresh.
// openFriendly brings a test to the match and playToEndGame on to the last button; the tests
// differ in what they do from there. Windows are held in QPointers, which turn null once the
// window is deleted, and that is how a closed screen is told from a hidden one. The text below
// must match byte for byte, line ends included: Southport is division 1, team 2, not human;
// Westholm is division 2, team 2, human.
const char* const kFriendlySetUp = "1,1,2,#FALSE#,0,0\r\n"
                                   "1,2,2,#TRUE#,0,0\r\n"
                                   "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n"
                                   "0,0,#FALSE#\r\n"
                                   "#FALSE#,0,0\r\n";

// From the title to the match: Westholm (division 2) made human first,
// then Southport (division 1) for the computer. Side 2 kicks off.
QPointer<FrmMatch> openFriendly(Game& g) {
    // QVERIFY can't be used in a function that returns a value, so a failed step gives an empty
    // pointer and the calling test checks it.
    if (!g.navigator.start())
        return {};
    click(g.navigator.title(), "cmdNewFriendly");
    settle();
    FrmTeamSelect* select = g.navigator.teamSelect();
    if (!select)
        return {};
    click(select, "lblTeam(2)");
    // The first click chooses the team, the second on the same team makes it human.
    click(select, "lblTeam(2)");
    // Changes the list to division 1, so the same label lblTeam(2) now stands for Southport
    // instead of Westholm.
    click(select, "lblLeague(1)");
    click(select, "lblTeam(2)");
    if (caption(select, "lblPlayerNumber") != "Players - 2/2" ||
        !findControl<HoverCommand>(select, "cmdConfirm")->isEnabled())
        return {};
    // Queued before Continue, so that the draw between 1 and 2 gives 2 and side 2 kicks off.
    g.random.pushBetween(1, 2, 2);
    click(select, "cmdConfirm");
    settle();
    return g.navigator.match();
}

// Plays the match to "End Game": side 2 (human) scores and turns the
// end-of-half card; in the second half the computer, side 1, can only
// turn end-of-half cards.
void playToEndGame(FrmMatch* match) {
    auto* kickOff = findControl<HoverCommand>(match, "cmdKickOff");
    QTest::mouseClick(kickOff, Qt::LeftButton);
    QCOMPARE(match->engine().state().Period, 1);
    QCOMPARE(match->engine().state().Possession, 2);
    // The goal is written straight into the engine's state, so ShowScores and render are needed to
    // bring it to the labels.
    match->engine().state().side(2).Score = 1;
    match->engine().ShowScores();
    match->render();
    click(match, indexedName("pic", placeOf(*match, EndOfHalf)));
    QCOMPARE(kickOff->caption(), QString("Start 2nd Half"));

    QTest::mouseClick(kickOff, Qt::LeftButton);
    // Side 2 kicked off the first half, so the second belongs to side 1, the computer.
    QCOMPARE(match->engine().state().Possession, 1);
    // Places count from 1. With the same kind everywhere, whichever card the computer turns ends
    // the half.
    for (int place = 1; place <= kCardPlaces; ++place)
        match->engine().state().CardKind[place] = EndOfHalf;
    // Has to follow the loop, so that the count is taken from the changed cards.
    match->engine().CountCards();
    // Fires whichever timer is active by hand instead of waiting for it. The button coming back
    // ends the loop, and the limit of 20 keeps a turn that never finishes from hanging the test.
    for (int ticks = 0; !kickOff->isVisible() && ticks < 20; ++ticks) {
        if (match->timerDelay().isActive())
            match->tickTimerDelay();
        else if (match->timerAIRun().isActive())
            match->tickTimerAIRun();
        else
            QFAIL("the computer's turn stopped without a card");
    }
    QCOMPARE(kickOff->caption(), QString("End Game"));
    // The goal from the first half must still stand at the end.
    QCOMPARE(caption(match, "lblScore(2)"), QString("1"));
}

} // namespace

class FriendlyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void continueWritesTheSetUpAndOpensTheMatchWithThoseTeams() {
        Game g;
        QPointer<FrmMatch> match = openFriendly(g);
        QVERIFY(match && match->isVisible());
        QVERIFY(!g.navigator.teamSelect());
        QVERIFY(!g.navigator.title());
        QCOMPARE(g.game.folder.read("Files/Temp.kdk"), std::string(kFriendlySetUp));
        QCOMPARE(caption(match, "lblTeamName(1)"), QString("Southport"));
        QCOMPARE(caption(match, "lblTeamName(2)"), QString("Westholm"));
        QCOMPARE(caption(match, "lblCompetitionName"), QString("Friendly"));
        QCOMPARE(findControl<HoverCommand>(match, "cmdKickOff")->caption(), QString("Continue"));
        QVERIFY(g.messages.asked.empty());
    }

    void noToPlayAgainGoesBackToTheTitle() {
        Game g;
        QPointer<FrmMatch> match = openFriendly(g);
        QVERIFY(match);
        playToEndGame(match);
        // The answer is queued first, because the question is asked while the click is being
        // handled.
        g.messages.answerNext(false);
        click(match, "cmdKickOff");
        QCOMPARE(g.messages.questions(), std::vector<std::string>{"Play again?"});
        QCOMPARE(g.messages.asked.back().title, std::string("Game Finished"));
        settle();
        // Null only after settle() has let the closed window be deleted.
        QVERIFY(match.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.navigator.anyScreen());
        // The title loads afresh and leads into a new friendly.
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        QCOMPARE(caption(g.navigator.teamSelect(), "lblPlayerNumber"), QString("Players - 0/2"));
    }

    void yesToPlayAgainKicksOffWithTheSameTeams() {
        Game g;
        QPointer<FrmMatch> match = openFriendly(g);
        QVERIFY(match);
        playToEndGame(match);
        g.messages.answerNext(true);
        click(match, "cmdKickOff");
        settle();
        // The pointer was never set again, so this is the same match window, reused and not
        // reopened.
        QVERIFY(match && match->isVisible());
        QVERIFY(!g.navigator.title());
        QCOMPARE(findControl<HoverCommand>(match, "cmdKickOff")->caption(), QString("Kick-Off"));
        QCOMPARE(caption(match, "lblTeamName(1)"), QString("Southport"));
        QCOMPARE(caption(match, "lblTeamName(2)"), QString("Westholm"));
        // Side 2 ended the last match on 1, so 0 shows that the score was cleared.
        QCOMPARE(caption(match, "lblScore(2)"), QString("0"));
        QCOMPARE(caption(match, "lblCommentary(2)"), QString("Ready For Kick-Off"));
    }

    void closingTheMatchGoesBackToTheTitle() {
        Game g;
        QPointer<FrmMatch> match = openFriendly(g);
        QVERIFY(match);
        // One press puts the match in play, so the window is closed in mid-game and not before the
        // start.
        click(match, "cmdKickOff");
        match->close();
        settle();
        QVERIFY(match.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
    }

    void aMatchThatCannotOpenLeavesTeamSelectionAsItWas() {
        Game g;
        g.navigator.start();
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        QPointer<FrmTeamSelect> select = g.navigator.teamSelect();
        // openFriendly doesn't fit here, since Continue has to fail. Both teams come from division
        // 2, the one the screen opens on: Eastmere as human, Lakeview for the computer.
        click(select, "lblTeam(1)");
        click(select, "lblTeam(1)");
        click(select, "lblTeam(3)");
        // The match's own pictures are gone.
        std::filesystem::remove(resolvePath(g.game.folder.path(), "pictures/Stadium/Back2.jpg"));
        click(select, "cmdConfirm");
        settle();
        QVERIFY(!g.navigator.match());
        // The pointer still being set shows that the original window stayed, with its two picks,
        // and was not built anew.
        QVERIFY(select && select->isVisible());
        QVERIFY(!g.navigator.title());
        // Exactly one error, and it must name the missing picture.
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("Back2.jpg") != std::string::npos);
        QCOMPARE(caption(select, "lblPlayerNumber"), QString("Players - 2/2"));
        // Back still works from there.
        click(select, "cmdBack");
        settle();
        QVERIFY(g.navigator.title());
    }
};

QTEST_MAIN(FriendlyTest)
#include "friendly_test.moc"
