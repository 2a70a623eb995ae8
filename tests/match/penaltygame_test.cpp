/*
 * Penalties and shoot-outs are played here without a screen: scripted draws stand for the
 * computer's choices, and timer ticks and button clicks are called by hand. A kick shows its
 * result and starts a pause; the tick that ends the pause counts the kick and either begins the
 * next one or writes the result file and calls back into the match. The tests cover the target
 * cycles, the stopping rule, human and computer players in both roles, failing files, and the
 * driver that plays a request through on its own.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/random.h"
#include "match/penaltydriver.h"
#include "match/penaltygame.h"
#include "support/tempfolder.h"

#include <algorithm>
#include <vector>

namespace kickdeck {
namespace {

// Records the calls back into the match and what the file said at that
// moment, as the match would read it.
struct RecordingMatch : PenaltyReturn {
    // Must be set before the game finishes, because both callbacks read the result file from it.
    std::filesystem::path folder;
    int endpenalty = 0;
    int endShootout = 0;
    PenaltyResult penalty;
    // Starts at -1 so that a callback that never came cannot be taken for a winner of 0, 1 or 2.
    int winner = -1;
    void Endpenalty() override {
        ++endpenalty;
        // Reading inside the callback shows that the result was on disk before the match was told.
        // A callback made too early would find the request still there and throw.
        penalty = readPenaltyResult(folder);
    }
    void EndShootout() override {
        ++endShootout;
        winner = readShootoutResult(folder).Winner;
    }
};

PenaltyRequest request(bool shootout, int kicker, bool human1, bool human2) {
    PenaltyRequest r;
    r.Kicker = kicker;
    r.IsShootout = shootout;
    r.SideName = {"Borduria", "Syldavia"};
    r.IsHuman = {human1, human2};
    return r;
}

// Scripted computer kicks against a computer keeper.
void pushGoal(ScriptedRandom& r) {
    // The ball goes to place 7 and the keeper's two guesses are both 8. The keeper guesses a
    // second time only when the first guess is wrong, so a goal needs three draws.
    r.pushBetween(1, 12, 7);
    r.pushBetween(4, 12, 8);
    r.pushBetween(4, 12, 8);
}
void pushMiss(ScriptedRandom& r) {
    // Place 2 is off target, so the keeper draws nothing and one number is enough.
    r.pushBetween(1, 12, 2);
}
void pushSave(ScriptedRandom& r) {
    // The first guess already matches the ball, so no second guess is queued.
    r.pushBetween(1, 12, 7);
    r.pushBetween(4, 12, 7);
}

// Script a shoot-out kick by kick: 'g' goal, 'm' miss, 's' save.
void pushKicks(ScriptedRandom& r, const std::string& kicks) {
    for (char k : kicks) {
        if (k == 'g')
            pushGoal(r);
        else if (k == 's')
            pushSave(r);
        else
            pushMiss(r);
    }
}

TEST(NextTarget, BothCyclesAndOtherPlaces) {
    // Starting from 2, twelve steps visit every place once and come back to 2. The off-target
    // places 1, 2 and 3 are spread among the nine in the goal.
    std::vector<int> kicker{2};
    for (int i = 0; i < 12; ++i)
        kicker.push_back(NextTarget(kicker.back(), TargetCycle::Kicker));
    EXPECT_EQ(kicker, (std::vector<int>{2, 4, 5, 6, 1, 7, 8, 9, 3, 10, 11, 12, 2}));

    // The keeper's cycle has only the nine places in the goal, 4 to 12, in plain order.
    std::vector<int> keeper{4};
    for (int i = 0; i < 9; ++i)
        keeper.push_back(NextTarget(keeper.back(), TargetCycle::Keeper));
    EXPECT_EQ(keeper, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 4}));
    // The glove never leaves the goal, even from an off-target place.
    EXPECT_EQ(NextTarget(1, TargetCycle::Keeper), 7);

    // A place outside 1 to 12 has no successor in either cycle and gives 0.
    for (int place : {0, 13, -1})
        for (TargetCycle cycle : {TargetCycle::Kicker, TargetCycle::Keeper})
            EXPECT_EQ(NextTarget(place, cycle), 0) << place;
}

struct StopCase {
    // The number of kicks already taken, and the goals of each side with the last of those kicks
    // included.
    int kick, s1, s2;
    bool continues;
};

TEST(ShootoutContinues, StoppingRule) {
    // Up to ten kicks, play stops once a side cannot be caught with the kicks the other has left
    // out of five. After nine kicks side 2 has one left: at 4-3 it can still level, at 5-3 it
    // cannot. From the tenth kick on, only an even number of kicks with unequal scores ends it.
    const StopCase cases[] =
        {
            {1, 0, 0, true},   {5, 3, 0, true}, // side 2 has three kicks left
            {6, 3, 0, false},                   // two left, needs three
            {7, 0, 3, false},  {8, 3, 2, true},  {8, 4, 2, false},  {9, 4, 3, true},
            {9, 5, 3, false},  {10, 4, 4, true}, {10, 5, 4, false}, {11, 5, 4, true},
            {11, 4, 4, true}, // sudden death only stops after a pair
            {12, 5, 4, false}, {12, 5, 5, true}, {13, 6, 5, true},  {14, 6, 7, false},
        };
    for (const StopCase& c : cases)
        EXPECT_EQ(ShootoutContinues(c.kick, c.s1, c.s2), c.continues)
            << "kick " << c.kick << " at " << c.s1 << "-" << c.s2;
}

struct ShootoutCase {
    const char* kicks; // by kick number, side 1 on odd kicks
    // Equals the length of the script, so the shoot-out must use up every scripted kick and ask
    // for no more.
    int kicksTaken;
    int s1, s2, winner;
};

class ShootoutPlay : public ::testing::TestWithParam<ShootoutCase> {};

TEST_P(ShootoutPlay, StopsWhereTheRuleSaysAndHandsBackTheWinner) {
    const ShootoutCase& c = GetParam();
    test::TempFolder folder;
    // The match had side 2 in possession; side 1 still kicks first.
    writePenaltyRequest(folder.path(), request(true, 2, false, false));
    ScriptedRandom random;
    pushKicks(random, c.kicks);
    RecordingMatch match;
    match.folder = folder.path();
    PenaltyGame game(random, &match);
    game.load(folder.path());
    EXPECT_EQ(game.state().Kicker, 1);
    EXPECT_TRUE(game.view().ScoresVisible);

    int ticks = 0;
    // Loading has already played the first kick, as both sides are computers. Each tick then
    // counts the kick on show and plays the next one or finishes, so the number of ticks equals
    // the number of kicks. The limit of 100 keeps a shoot-out that fails to stop from hanging the
    // test.
    while (!game.state().Finished && ticks < 100) {
        ASSERT_TRUE(game.view().TimerWait);
        ASSERT_FALSE(game.view().Enabled);
        game.timerWaitTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, c.kicksTaken);
    EXPECT_EQ(game.state().KickNumber, c.kicksTaken);
    // Together with the kick count, this shows that play stopped neither too early nor too late.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(game.state().ShootoutScore, (std::array<int, 2>{c.s1, c.s2}));
    EXPECT_EQ(game.view().ScoreText,
              (std::array<std::string, 2>{std::to_string(c.s1), std::to_string(c.s2)}));
    EXPECT_EQ(match.endShootout, 1);
    EXPECT_EQ(match.endpenalty, 0);
    EXPECT_EQ(match.winner, c.winner);
    EXPECT_FALSE(game.view().TimerWait);

    // The timer is stopped; a late tick must not count the last kick again
    // or tell the match twice.
    game.timerWaitTick();
    EXPECT_EQ(match.endShootout, 1);
    EXPECT_EQ(game.state().ShootoutScore, (std::array<int, 2>{c.s1, c.s2}));
}

// The fourteen-kick row runs 4-4 after eight and still 4-4 after ten, 5-5 after twelve, then side
// 1 misses and side 2 scores for 5-6. In the second row, 3-1 after six leaves side 2 two kicks and
// so a chance; at 4-1 after seven, two kicks are no longer enough.
INSTANTIATE_TEST_SUITE_P(Scripted, ShootoutPlay,
                         ::testing::Values(ShootoutCase{"gmgmgm", 6, 3, 0, 1}, // 3-0 after six
                                           ShootoutCase{"gmgmggg", 7, 4, 1,
                                                        1}, // 3-0 after five goes on
                                           ShootoutCase{"mgmgmg", 6, 0, 3, 2},
                                           ShootoutCase{"ggggggggmm"
                                                        "gm",
                                                        12, 5, 4, 1}, // 4-4 after ten
                                           ShootoutCase{"ggggggggmm"
                                                        "gg"
                                                        "mg",
                                                        14, 5, 6, 2},
                                           ShootoutCase{"gggggggggs", 10, 5, 4, 1}));

TEST(PenaltyGame, ShootoutCaptionsAndLabelsKickByKick) {
    ScriptedRandom random;
    // No match is attached and no folder is given, so this test looks only at state and view
    // between kicks.
    PenaltyGame game(random);
    game.start(request(true, 1, true, false));

    // Kick 1: the human side 1 aims.
    EXPECT_EQ(game.view().InfoText, "Penalty Number 1");
    EXPECT_EQ(game.view().KickCaption, "Kick!");
    EXPECT_TRUE(game.view().TimerPenalty);
    for (int i = 0; i < 5; ++i)
        game.timerPenaltyTick(); // 2 -> 4 -> 5 -> 6 -> 1 -> 7
    // The marker has stopped at 7, so two guesses of 8 make a goal.
    random.pushBetween(4, 12, 8);
    random.pushBetween(4, 12, 8);
    game.cmdKickClick();
    EXPECT_EQ(game.view().ResultText, "Goal!");
    EXPECT_EQ(game.view().ScoreText[0], "0"); // counted when the pause is over

    // Kick 2: the computer side 2 kicks at 9 and side 1 keeps goal.
    random.pushBetween(1, 12, 9);
    game.timerWaitTick();
    EXPECT_EQ(game.state().Kicker, 2);
    EXPECT_EQ(game.state().Keeper, 1);
    EXPECT_EQ(game.view().ScoreText[0], "1");
    EXPECT_EQ(game.view().InfoText, "Penalty Number 2");
    EXPECT_EQ(game.view().ResultText, "");
    EXPECT_TRUE(game.view().Enabled);
    EXPECT_FALSE(game.view().TimerWait);
    EXPECT_EQ(game.view().KickCaption, "Save");
    EXPECT_EQ(game.view().InstructText, "Borduria - Try to save the penalty!");
    // The glove starts at 4, so five ticks bring it to the ball's place. A human keeper chooses by
    // pressing the button, and no guesses are queued.
    for (int i = 0; i < 5; ++i)
        game.timerPenalty2Tick(); // 4 -> 9
    game.cmdKickClick();
    EXPECT_EQ(game.view().ResultText, "Save!");

    // Kick 3: side 1 again, with the later kicks' caption.
    game.timerWaitTick();
    // The save was counted as no goal for side 2 when the pause ended.
    EXPECT_EQ(game.view().ScoreText[1], "0");
    EXPECT_EQ(game.view().InfoText, "Penalty Number 3");
    // The first kick's caption has an exclamation mark and this one has none, so the caption
    // depends on the kick number.
    EXPECT_EQ(game.view().KickCaption, "Kick");
    EXPECT_TRUE(game.view().KickEnabled);
    EXPECT_TRUE(game.view().TimerPenalty);
    EXPECT_TRUE(game.view().BallVisible);
    // The marker starts again from 2, not from 7 where it stopped at kick 1.
    EXPECT_EQ(game.state().BallTarget, 2);
    EXPECT_EQ(game.view().InstructText, "Borduria - Please press KICK to take your penalty!");
    // All places must be hidden and back to the ball picture, or the glove and save pictures of
    // the previous kick would show up as the new marker moves.
    for (int place = 1; place <= 12; ++place) {
        EXPECT_FALSE(game.view().targetVisible(place)) << place;
        EXPECT_EQ(game.view().targetPicture(place), PenBallPicture) << place;
    }
}

struct AimCase {
    int ticks;          // TimerPenalty ticks before Kick is pressed
    int ballPlace;      // where the marker stood
    int glove1, glove2; // the computer keeper's draws (0: not drawn)
    const char* result;
    // Where the glove ends up: the place of the last guess, or 8 when the ball is off target.
    int glovePlace;
};

class HumanKicker : public ::testing::TestWithParam<AimCase> {};

TEST_P(HumanKicker, StoppedOnAPlaceAgainstAComputerKeeper) {
    const AimCase& c = GetParam();
    ScriptedRandom random;
    // A 0 in the table queues nothing, so a keeper who guesses when he should not makes the test
    // fail.
    if (c.glove1)
        random.pushBetween(4, 12, c.glove1);
    if (c.glove2)
        random.pushBetween(4, 12, c.glove2);
    RecordingMatch match;
    test::TempFolder folder;
    match.folder = folder.path();
    PenaltyGame game(random, &match);
    // The folder goes along with the request because the result has to be written there for the
    // callback to read.
    game.start(request(false, 1, true, false), folder.path());

    EXPECT_TRUE(game.view().BallVisible);
    EXPECT_EQ(game.view().KickCaption, "Kick!");
    EXPECT_EQ(game.view().InfoText, "Penalty Kick");
    EXPECT_FALSE(game.view().ScoresVisible);
    EXPECT_EQ(game.view().InstructText, "Borduria - Please press KICK to take your penalty!");
    for (int i = 0; i < c.ticks; ++i)
        game.timerPenaltyTick();
    EXPECT_EQ(game.state().BallTarget, c.ballPlace);
    if (c.ticks > 0) {
        EXPECT_TRUE(game.view().targetVisible(c.ballPlace));
    }

    game.cmdKickClick();
    EXPECT_FALSE(game.view().TimerPenalty);
    EXPECT_FALSE(game.view().BallVisible);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(game.view().ResultText, c.result);
    EXPECT_EQ(game.state().GloveTarget, c.glovePlace);
    // Counts the visible places, since each true adds one.
    int shown = 0;
    for (int place = 1; place <= 12; ++place)
        shown += game.view().targetVisible(place);
    // Ball and glove in one place share a single save picture; otherwise each shows its own, and
    // both places are visible.
    if (c.glovePlace == c.ballPlace) {
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(game.view().targetPicture(c.ballPlace), PenSavePicture);
    } else {
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(game.view().targetPicture(c.ballPlace), PenBallPicture);
        EXPECT_EQ(game.view().targetPicture(c.glovePlace), PenGlovePicture);
        EXPECT_TRUE(game.view().targetVisible(c.glovePlace));
    }
    EXPECT_TRUE(game.view().TimerWait);
    EXPECT_FALSE(game.view().Enabled);
    EXPECT_FALSE(game.view().KickEnabled);

    // The result is held until TimerWait; only then the match hears of it.
    EXPECT_FALSE(game.queryClose());
    EXPECT_EQ(match.endpenalty, 0);
    game.timerWaitTick();
    EXPECT_EQ(match.endpenalty, 1);
    // A miss and a save both reach the match as not scored.
    EXPECT_EQ(match.penalty.Scored, std::string(c.result) == "Goal!");
    EXPECT_EQ(match.penalty.Kicker, 1);
    EXPECT_TRUE(game.queryClose());
}

// The ticks follow the kicker's cycle from 2: one tick gives 4, four give 1, eight give 3, eleven
// give 12 and twelve are back at 2. In the goal row the guesses are 4 and then 5 against a ball at
// 12, so the glove stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Scripted, HumanKicker,
    ::testing::Values(AimCase{0, 2, 0, 0, "Miss!", 8}, // over the bar, glove in the middle
                      AimCase{4, 1, 0, 0, "Miss!", 8}, AimCase{8, 3, 0, 0, "Miss!", 8},
                      AimCase{1, 4, 4, 0, "Save!", 4}, // the first guess was right
                      AimCase{6, 8, 5, 8, "Save!", 8}, // the second guess stands
                      AimCase{11, 12, 4, 5, "Goal!", 5}, AimCase{12, 2, 0, 0, "Miss!", 8}));

TEST(PenaltyGame, HumanKeeperAgainstAComputerKick) {
    // Pressing at 9 meets the ball, at 10 is one tick too late, and at 4 comes after a whole lap
    // of nine ticks.
    for (int pressAt : {9, 10, 4}) {
        ScriptedRandom random;
        random.pushBetween(1, 12, 9);
        PenaltyGame game(random);
        game.start(request(false, 2, true, false));
        EXPECT_EQ(game.state().Keeper, 1);
        EXPECT_FALSE(game.view().BallVisible);
        EXPECT_EQ(game.view().KickCaption, "Save");
        EXPECT_TRUE(game.view().KickEnabled);
        EXPECT_TRUE(game.view().TimerPenalty2);
        EXPECT_EQ(game.view().InstructText, "Borduria - Try to save the penalty!");
        // The pictures are set before the glove moves: the ball where the kick went and a glove
        // everywhere else, so that moving the glove only needs places shown and hidden.
        for (int place = 1; place <= 12; ++place)
            EXPECT_EQ(game.view().targetPicture(place),
                      place == 9 ? PenBallPicture : PenGlovePicture);

        // The glove runs 5, 6, ... and the ball's place stays in view.
        int ticks = 0;
        // At least one tick is forced, because the glove begins at 4 and the case that presses at
        // 4 would otherwise stop before it had moved.
        while (game.state().GloveTarget != pressAt || ticks == 0) {
            game.timerPenalty2Tick();
            ++ticks;
            ASSERT_LT(ticks, 20);
            EXPECT_TRUE(game.view().targetVisible(9));
            EXPECT_TRUE(game.view().targetVisible(game.state().GloveTarget));
            const int shown = static_cast<int>(std::count(game.view().TargetVisible.begin(),
                                                          game.view().TargetVisible.end(), true));
            // When the glove passes over the ball the two share place 9, and one visible place is
            // left instead of two.
            EXPECT_EQ(shown, game.state().GloveTarget == 9 ? 1 : 2);
        }
        game.cmdKickClick();
        EXPECT_FALSE(game.view().TimerPenalty2);
        if (pressAt == 9) {
            EXPECT_EQ(game.view().ResultText, "Save!");
            EXPECT_EQ(game.view().targetPicture(9), PenSavePicture);
        } else {
            EXPECT_EQ(game.view().ResultText, "Goal!");
            EXPECT_TRUE(game.state().Scored);
        }
    }
}

TEST(PenaltyGame, ComputerKickOffTargetMissesWhateverTheKeeper) {
    for (int place : {1, 2, 3}) {
        for (bool humanKeeper : {false, true}) {
            ScriptedRandom random;
            random.pushBetween(1, 12, place); // and no keeper draw at all
            PenaltyGame game(random);
            game.start(request(false, 1, false, humanKeeper));
            EXPECT_EQ(game.view().ResultText, "Miss!");
            // The glove is put in the middle without a draw, as in a human's miss.
            EXPECT_EQ(game.state().GloveTarget, 8);
            // A human keeper gets no turn either: the result is already settled, so the glove's
            // timer is not started.
            EXPECT_FALSE(game.view().TimerPenalty2);
            EXPECT_FALSE(game.state().Scored);
        }
    }
}

TEST(PenaltyGame, CloseRefusedUntilFinishedAndStrayEventsIgnored) {
    ScriptedRandom random;
    random.pushBetween(1, 12, 6);
    random.pushBetween(4, 12, 6);
    RecordingMatch match;
    test::TempFolder folder;
    match.folder = folder.path();
    writePenaltyRequest(folder.path(), request(false, 1, true, false));
    PenaltyGame game(random, &match);
    game.load(folder.path());
    EXPECT_FALSE(game.queryClose());

    game.timerPenalty2Tick(); // not running: nothing moves
    EXPECT_EQ(game.state().GloveTarget, 0);
    for (int i = 0; i < 3; ++i)
        game.timerPenaltyTick(); // 2 -> 4 -> 5 -> 6
    game.cmdKickClick();
    EXPECT_EQ(game.view().ResultText, "Save!");
    EXPECT_FALSE(game.queryClose());

    // Kick pressed again while the result shows: the screen is disabled.
    game.cmdKickClick();
    game.timerPenaltyTick();
    EXPECT_EQ(game.view().ResultText, "Save!");
    // The marker is still at 6, so the late tick moved nothing.
    EXPECT_EQ(game.state().BallTarget, 6);
    EXPECT_FALSE(game.queryClose());

    game.timerWaitTick();
    EXPECT_TRUE(game.state().Finished);
    EXPECT_TRUE(game.queryClose());
    EXPECT_EQ(match.endpenalty, 1);
    EXPECT_FALSE(match.penalty.Scored);
    // The request that started the penalty is gone; the file now holds only the result.
    EXPECT_EQ(folder.read("Files/Penalty.kdk"), "#FALSE#,1\r\n");
}

TEST(PenaltyGame, UnreadableRequestLeavesTheScreenIdleAndClosable) {
    test::TempFolder folder;
    folder.write("Files/Penalty.kdk", "#TRUE#,1\r\n"); // a result, not a request
    ScriptedRandom random;
    PenaltyGame game(random);
    EXPECT_THROW(game.load(folder.path()), FileError);
    EXPECT_FALSE(game.view().Enabled);
    EXPECT_FALSE(game.view().TimerPenalty || game.view().TimerPenalty2 || game.view().TimerWait);
    // With nothing loaded, no timer runs that could ever finish the penalty, so a screen that
    // refused to close would be stuck.
    EXPECT_TRUE(game.queryClose());
}

TEST(PenaltyGame, ResultThatCannotBeWrittenIsRetriedNotLost) {
    test::TempFolder folder;
    writePenaltyRequest(folder.path(), request(true, 1, false, false));
    ScriptedRandom random;
    pushKicks(random, "gmgmgm");
    RecordingMatch match;
    match.folder = folder.path();
    PenaltyGame game(random, &match);
    game.load(folder.path());
    // Loading plays kick 1, and these five ticks count kicks 1 to 5. Kick 6 is then on show, and
    // the next tick is the one that ends the shoot-out and writes.
    for (int i = 0; i < 5; ++i)
        game.timerWaitTick();

    // Files/ turns into a plain file, so nothing can be written below it.
    std::filesystem::remove_all(folder.path() / "Files");
    folder.write("Files", "");
    EXPECT_THROW(game.timerWaitTick(), FileError);
    // The failed write must leave the game unfinished with its timer still on, because the next
    // tick is what tries again. The match has not been called, as there is no result for it to
    // read.
    EXPECT_FALSE(game.state().Finished);
    EXPECT_FALSE(game.queryClose());
    EXPECT_TRUE(game.view().TimerWait);
    EXPECT_EQ(match.endShootout, 0);

    // The folder comes back empty, so the second attempt has to create the file instead of
    // replacing a request.
    std::filesystem::remove(folder.path() / "Files");
    std::filesystem::create_directory(folder.path() / "Files");
    game.timerWaitTick();
    EXPECT_EQ(game.state().ShootoutScore, (std::array<int, 2>{3, 0}));
    EXPECT_EQ(match.endShootout, 1);
    EXPECT_EQ(match.winner, 1);
    EXPECT_TRUE(game.queryClose());
}

TEST(PenaltyDriver, PlaysHumansAsComputerAndWritesTheResult) {
    test::TempFolder folder;
    // Both sides are marked human, yet nobody presses a button: the driver lets the computer play
    // for them, using the same three draws as any computer goal.
    writePenaltyRequest(folder.path(), request(false, 2, true, true));
    ScriptedRandom random;
    pushGoal(random);
    const PenaltyOutcome outcome = PlayPenaltyFile(folder.path(), random);
    EXPECT_FALSE(outcome.IsShootout);
    EXPECT_TRUE(outcome.Penalty.Scored);
    EXPECT_EQ(outcome.Penalty.Kicker, 2);
    EXPECT_EQ(outcome.Kicks, 1);
    EXPECT_EQ(folder.read("Files/Penalty.kdk"), "#TRUE#,2\r\n");

    ScriptedRandom shootout;
    // Level at 4-4 after ten, then side 1's kick is saved and side 2 scores, which gives 4-5 after
    // twelve.
    pushKicks(shootout, "ggggggggmm"
                        "sg");
    // This call takes the request directly and returns the outcome, with no folder involved.
    const PenaltyOutcome decided = PlayPenaltyHeadless(request(true, 1, true, false), shootout);
    EXPECT_EQ(decided.Kicks, 12);
    EXPECT_EQ(decided.ShootoutScore, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(decided.Shootout.Winner, 2);
}

TEST(PenaltyDriver, SeededRatesMatchTheOdds) {
    // A computer kick scores 3/4 x 64/81 = 0.593 of the time against a
    // computer keeper; a shoot-out always has a winner.
    SystemRandom random(20261222);
    const int runs = 20000;
    int scored = 0;
    int side1Wins = 0;
    for (int i = 0; i < runs; ++i) {
        scored += PlayPenaltyHeadless(request(false, 1, false, false), random).Penalty.Scored;
        const PenaltyOutcome shootout = PlayPenaltyHeadless(request(true, 1, false, false), random);
        ASSERT_NE(shootout.Shootout.Winner, 0);
        // Six kicks is the shortest possible shoot-out. After five, side 1 has at most three goals
        // and side 2 still has three kicks to level with.
        ASSERT_GE(shootout.Kicks, 6);
        side1Wins += shootout.Shootout.Winner == 1;
    }
    // 48/81 comes from nine places of twelve being on target and two guesses that each miss with
    // 8/9: 3/4 x 64/81. Over 20000 runs the standard error is about 0.0035, so 0.02 leaves wide
    // room for chance.
    EXPECT_NEAR(static_cast<double>(scored) / runs, 48.0 / 81.0, 0.02);
    EXPECT_NEAR(static_cast<double>(side1Wins) / runs, 0.5, 0.03);
}

} // namespace
} // namespace kickdeck
