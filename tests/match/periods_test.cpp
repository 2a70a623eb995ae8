/*
 * Drives the match engine through the ends of its periods and checks what follows: the kick-off
 * button's caption, the next period, the away goals decision, the shoot-out, and finally a result
 * file, a replay or the title. Tests load a match from set-up lines, change the engine's state
 * directly and queue the random draws that the engine will ask for. Turning the end-of-half card
 * fixes the caption, and the click on the button then acts on it, so the order is load, end the
 * period, click. Tables cover the rule combinations, while single tests follow longer sequences.
 */
#include <gtest/gtest.h>

#include "match/penaltyfile.h"
#include "matchfixture.h"

namespace kickdeck::test {
namespace {

// SetUp writes the teams but loads no match, because the competition line differs from test to
// test. Call loadWith() before touching the engine.
class PeriodsTest : public MatchFixture {
  protected:
    void SetUp() override { writeTeams(); }

    // The scores text holds the two starting goals and a flag, so a second leg can begin at 1-2
    // while the default begins level at 0-0.
    void loadWith(const std::string& competition, const std::string& scores = "0,0,#FALSE#") {
        SetUpLines lines;
        lines.competition = competition;
        lines.scores = scores;
        load(lines, 1);
    }

    // Ends period `period` with the given match score by turning the
    // end-of-half card.
    void endPeriod(int period, int score1, int score2) {
        arrangePeriod(period, 1);
        // The goals go straight into the state, past the code that refreshes the labels, so
        // lblScore keeps its earlier text until the engine shows the scores again.
        engine.state().side(1).Score = score1;
        engine.state().side(2).Score = score2;
        // The end-of-half card takes a 1 to 100 draw like the other cards, so one has to be queued
        // before it is turned.
        random.pushBetween(1, 100, 1);
        engine.PlayCard(22);
    }

    // The draws of a kick-off: the end-of-half place and 21 passes.
    void pushDeal() {
        // Drawing 22 puts the end-of-half card in the last place, which is why PlayCard(22) can
        // end a freshly dealt half at once.
        random.pushBetween(1, 22, 22);
        for (int i = 0; i < 21; ++i)
            random.pushBetween(1, 5000, 3000);
    }
};

struct CaptionCase {
    // Becomes part of the GoogleTest test name, so it must be unique within its table and use only
    // letters, digits and underscores.
    const char* name;
    const char* competition;
    int period, score1, score2;
    const char* caption;
    const char* line2;
};

class CaptionTest : public PeriodsTest, public ::testing::WithParamInterface<CaptionCase> {};

// The checks run after the card but before any click, because the caption must already name what
// the next click will do.
TEST_P(CaptionTest, EndOfPeriodCaptionAndText) {
    const CaptionCase& c = GetParam();
    loadWith(c.competition);
    endPeriod(c.period, c.score1, c.score2);
    EXPECT_EQ(engine.view().cmdKickOffCaption, c.caption);
    EXPECT_EQ(line(2), c.line2);
    EXPECT_EQ(line(3), "");
    EXPECT_TRUE(engine.view().cmdKickOffVisible);
    EXPECT_FALSE(engine.view().lblHalfNo.visible);
    EXPECT_EQ(engine.view().shpBigScreen, matchcolour::White);
    EXPECT_EQ(engine.view().lblCommentary[2].fore, matchcolour::Black);
}

// The four flags after the name stand for extra time, golden goal, shoot-out and away goals, in
// that order. kGolden sets the second and third, so a level full time offers "Start Golden Goal";
// kNoShootout sets just the first, so a level score after extra time ends the game.
constexpr const char* kFriendly = "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#";
constexpr const char* kGolden = "\"Cup\",#FALSE#,#TRUE#,#TRUE#,#FALSE#";
constexpr const char* kNothing = "\"Group\",#FALSE#,#FALSE#,#FALSE#,#FALSE#";
constexpr const char* kNoShootout = "\"Cup\",#TRUE#,#FALSE#,#FALSE#,#FALSE#";

// Half time leads on to the second half whatever the score, so 3-0 still gives "Start 2nd Half".
// From period 2 on a decided score ends the game. A level one depends on the extra time and golden
// goal flags after period 2, and on the shoot-out flag after period 3.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionTest,
    ::testing::Values(
        CaptionCase{"HalfTimeLevel", kFriendly, 1, 2, 2, "Start 2nd Half", "Half Time"},
        CaptionCase{"HalfTimeAhead", kNothing, 1, 3, 0, "Start 2nd Half", "Half Time"},
        CaptionCase{"FullTimeLevelFriendly", kFriendly, 2, 1, 1, "Start Extra Time", "Full Time"},
        CaptionCase{"FullTimeLevelGolden", kGolden, 2, 0, 0, "Start Golden Goal", "Full Time"},
        CaptionCase{"FullTimeLevelNothing", kNothing, 2, 1, 1, "End Game", "Full Time"},
        CaptionCase{"FullTimeDecided", kFriendly, 2, 2, 1, "End Game", "Full Time"},
        CaptionCase{"ExtraTimeLevel", kFriendly, 3, 1, 1, "Begin Shoot-out", "End Of Extra Time"},
        CaptionCase{"ExtraTimeLevelNoShootout", kNoShootout, 3, 1, 1, "End Game",
                    "End Of Extra Time"},
        CaptionCase{"ExtraTimeDecided", kFriendly, 3, 1, 2, "End Game", "End Of Extra Time"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodsTest, KickOffDealsAndHandsTheBallToTheRightSide) {
    loadWith(kFriendly);
    engine.state().KickOffSide = 2;
    // Starts side 1 as attacking so that the later check can show the kick-off putting it back to
    // defensive.
    engine.state().side(1).Attacking = true;
    pushDeal();
    engine.cmdKickOffClick();
    // Both references stay bound to the engine's live objects, so the checks after each later
    // click see the new period without fetching them again.
    const MatchState& s = engine.state();
    const MatchView& v = engine.view();
    EXPECT_EQ(s.Period, 1);
    EXPECT_EQ(s.Possession, 2);
    EXPECT_EQ(line(2), "South Isles start the match");
    EXPECT_FALSE(s.side(1).Attacking);
    EXPECT_TRUE(v.countsVisible);
    EXPECT_FALSE(v.cmdKickOffVisible);
    EXPECT_EQ(v.lblHalfNo.text, "1");
    EXPECT_TRUE(v.lblHalfNo.visible);
    EXPECT_TRUE(s.InputEnabled);
    EXPECT_TRUE(v.lblTactics[2].visible);
    EXPECT_FALSE(v.lblTactics[1].visible);

    // The half is ended through its own dealt card, since endPeriod() would arrange the period
    // afresh and bypass the deal under test.
    random.pushBetween(1, 100, 1);
    engine.PlayCard(22);
    pushDeal();
    engine.cmdKickOffClick();
    EXPECT_EQ(s.Period, 2);
    EXPECT_EQ(s.Possession, 1); // the other side kicks off the second half
    EXPECT_EQ(v.lblHalfNo.text, "2");

    random.pushBetween(1, 100, 1);
    engine.PlayCard(22);
    pushDeal();
    engine.cmdKickOffClick(); // level: extra time
    EXPECT_EQ(s.Period, 3);
    // Kick-offs alternate from KickOffSide: side 2, then side 1, then side 2 again for extra time.
    EXPECT_EQ(s.Possession, 2);
    EXPECT_EQ(v.lblHalfNo.text, "ET");
    // Three deals of 22 draws and two end-of-half cards make 68 draws, and all of them must have
    // been used.
    EXPECT_EQ(random.remaining(), 0u);
}

// today1 and today2 are the goals of this leg and are added to the starting score; final1 and
// final2 are the state's scores after the rule has run.
struct AwayCase {
    const char* name;
    const char* competition;
    const char* start; // starting scores line
    int today1, today2;
    int final1, final2;
    const char* caption;
};

class AwayGoalsTest : public PeriodsTest, public ::testing::WithParamInterface<AwayCase> {};

// A level aggregate is compared again with away goals counted twice: A1 = score1 + start1, since
// side 1 was away in the first leg, and A2 = 2 * score2 - start2, since side 2 is away today. From
// 1-2 and 1-0 today, A1 = 2 + 1 = 3 and A2 = 4 - 2 = 2. Unequal values replace the scores; equal
// ones leave them level.
TEST_P(AwayGoalsTest, DecidesALevelSecondLeg) {
    const AwayCase& c = GetParam();
    loadWith(c.competition, c.start);
    // The starting goals come from the loaded state and must be read before endPeriod() overwrites
    // them.
    const int start1 = engine.state().side(1).Score;
    const int start2 = engine.state().side(2).Score;
    endPeriod(2, start1 + c.today1, start2 + c.today2);
    EXPECT_EQ(engine.state().side(1).Score, c.final1);
    EXPECT_EQ(engine.state().side(2).Score, c.final2);
    EXPECT_EQ(engine.view().cmdKickOffCaption, c.caption);
}

// The rule needs both the last flag and a second leg in the name. kLeg1 and kLeg2NoRule each lack
// one of these, so their level scores stay as they are.
constexpr const char* kLeg2 = "\"VALO 2004 - Play-offs - LEG 2\",#FALSE#,#FALSE#,#FALSE#,#TRUE#";
constexpr const char* kLeg2Extra = "\"Play-offs - Leg 2\",#TRUE#,#FALSE#,#TRUE#,#TRUE#";
constexpr const char* kLeg1 = "\"Play-offs - Leg 1\",#FALSE#,#FALSE#,#FALSE#,#TRUE#";
constexpr const char* kLeg2NoRule = "\"Play-offs - Leg 2\",#FALSE#,#FALSE#,#FALSE#,#FALSE#";

INSTANTIATE_TEST_SUITE_P(
    Table, AwayGoalsTest,
    ::testing::Values(
        // Lost 1-2 away, 1-0 today: 2-2, A1 = 3, A2 = 2.
        AwayCase{"HomeSideThrough", kLeg2, "1,2,#FALSE#", 1, 0, 3, 2, "End Game"},
        // An aggregate that is not level needs no rule.
        AwayCase{"NotLevel", kLeg2, "0,1,#FALSE#", 1, 1, 1, 2, "End Game"},
        // Lost 0-1 away, 2-1 today: 2-2, A1 = 2 + 0 = 2, A2 = 2 * 2 - 1 = 3.
        AwayCase{"AwaySideThrough", kLeg2, "0,1,#FALSE#", 2, 1, 2, 3, "End Game"},
        // One away goal each (1-1, then 1-1): A1 = 2 + 1 = 3, A2 = 4 - 1 = 3.
        AwayCase{"EqualAwayGoalsExtraTime", kLeg2Extra, "1,1,#FALSE#", 1, 1, 2, 2,
                 "Start Extra Time"},
        AwayCase{"EqualAwayGoalsNothingMore", kLeg2, "1,1,#FALSE#", 1, 1, 2, 2, "End Game"},
        AwayCase{"FirstLegIsNoTest", kLeg1, "0,0,#FALSE#", 1, 1, 1, 1, "End Game"},
        AwayCase{"RuleOff", kLeg2NoRule, "1,2,#FALSE#", 1, 0, 2, 2, "End Game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodsTest, AwayGoalsWinnerIsAnnouncedAndWrittenWhileLabelsStayLevel) {
    loadWith(kLeg2, "1,2,#FALSE#");
    // The mode word becomes the start of the result file's name, here TournamentMatchResult.kdk.
    engine.setModeWord("Tournament");
    endPeriod(2, 2, 2);
    EXPECT_EQ(line(2), "Northland win on away goals!");
    EXPECT_EQ(engine.view().lblScore[1].text, "1"); // not refreshed by the decision
    engine.cmdKickOffClick();
    // The file gets the decided 3-2 rather than the level 2-2, so whoever reads it can tell who
    // went through.
    EXPECT_EQ(folder.read("Files/TournamentMatchResult.kdk"), "3,2\r\n");
    EXPECT_EQ(host.calls, std::vector<std::string>{"EndGame"});
    EXPECT_TRUE(engine.state().Leaving);
    EXPECT_TRUE(engine.view().closeRequested);
}

TEST_F(PeriodsTest, ShootoutHandsOverAndTheWinnerGetsOneGoal) {
    loadWith(kFriendly);
    endPeriod(3, 1, 1);
    // The side in possession when the shoot-out begins becomes the kicker in the request file.
    engine.state().Possession = 2;
    engine.cmdKickOffClick();
    EXPECT_EQ(engine.state().Period, 4);
    EXPECT_TRUE(engine.view().penaltyRequested);
    EXPECT_TRUE(engine.view().penaltyIsShootout);
    // The match window is disabled until EndShootout() has read the result, and the caption stays
    // the same meanwhile.
    EXPECT_FALSE(engine.view().enabled);
    EXPECT_EQ(engine.view().cmdKickOffCaption, "Begin Shoot-out");
    const PenaltyRequest request = readPenaltyRequest(folder.path());
    EXPECT_TRUE(request.IsShootout);
    EXPECT_EQ(request.Kicker, 2);
    EXPECT_EQ(random.remaining(), 0u); // no cards dealt for the shoot-out

    // The result file must exist before EndShootout() is called. It names the winning side, whose
    // score then rises by one, from 1-1 to 1-2.
    writeShootoutResult(folder.path(), ShootoutResult{2});
    engine.EndShootout();
    EXPECT_EQ(engine.state().side(2).Score, 2);
    EXPECT_EQ(engine.view().lblScore[2].text, "2");
    EXPECT_EQ(line(2), "South Isles won the shoot-out!");
    EXPECT_EQ(engine.view().cmdKickOffCaption, "End Game");
    EXPECT_TRUE(engine.view().enabled);
    EXPECT_FALSE(engine.view().penaltyRequested);

    // With the mode word set, the last click writes a result file, even though the competition
    // line is the one that leads to the replay question in the next friendly test.
    engine.setModeWord("Tournament");
    engine.cmdKickOffClick();
    EXPECT_EQ(folder.read("Files/TournamentMatchResult.kdk"), "1,2\r\n");
}

TEST_F(PeriodsTest, ALevelShootoutResultIsAnErrorAndTheShootoutCanStartAgain) {
    loadWith(kFriendly);
    endPeriod(3, 1, 1);
    engine.cmdKickOffClick();
    // A winner of 0 names neither side. The engine reports one error, leaves 1-1 alone and keeps
    // the caption, so another click can request the shoot-out again.
    writeShootoutResult(folder.path(), ShootoutResult{0});
    engine.EndShootout();
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(engine.state().side(1).Score, 1);
    EXPECT_EQ(engine.state().side(2).Score, 1);
    EXPECT_EQ(engine.view().cmdKickOffCaption, "Begin Shoot-out");
    EXPECT_TRUE(engine.view().enabled);
    engine.cmdKickOffClick();
    EXPECT_TRUE(engine.view().penaltyRequested);
}

TEST_F(PeriodsTest, FriendlyAsksToPlayAgain) {
    loadWith(kFriendly);
    endPeriod(2, 2, 0);
    // The answer must be in place before the click, because the question is asked and answered
    // inside it.
    messages.defaultAnswer = true;
    random.pushBetween(1, 2, 2); // the replay's kick-off side
    engine.cmdKickOffClick();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].isQuestion);
    EXPECT_EQ(messages.asked[0].title, "Game Finished");
    EXPECT_EQ(messages.asked[0].text, "Play again?");
    const MatchState& s = engine.state();
    // A replay returns to period 0 with cleared scores and labels and cards face down, and the
    // host is not called.
    EXPECT_EQ(s.Period, 0);
    EXPECT_EQ(s.side(1).Score, 0);
    EXPECT_EQ(engine.view().lblScore[1].text, "0");
    EXPECT_EQ(engine.view().cmdKickOffCaption, "Kick-Off");
    EXPECT_EQ(line(2), "Ready For Kick-Off");
    EXPECT_EQ(s.KickOffSide, 2);
    EXPECT_EQ(engine.view().pic[22].picture.name, "CardBack.bmp");
    EXPECT_TRUE(host.calls.empty());

    // The second round answers no. That goes to the title and sets Leaving, which keeps the later
    // close from being reported as the user's.
    endPeriod(2, 0, 1);
    messages.defaultAnswer = false;
    engine.cmdKickOffClick();
    EXPECT_EQ(host.calls, std::vector<std::string>{"showTitle"});
    EXPECT_TRUE(engine.state().Leaving);
    engine.userClose(); // the window then closes: nothing more happens
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(PeriodsTest, ReplayWithoutASetUpFileGoesBackToTheTitle) {
    loadWith(kFriendly);
    endPeriod(2, 2, 0);
    // A replay loads the set-up file again, so removing it after the first load makes the replay
    // fail: one error, then the title.
    std::filesystem::remove(folder.path() / "Files" / "Temp.kdk");
    messages.defaultAnswer = true;
    engine.cmdKickOffClick();
    EXPECT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(host.calls, std::vector<std::string>{"showTitle"});
}

// Unlike a close after Leaving is set, this one comes during a running half, so the host must hear
// of it and the pointer must return to the arrow.
TEST_F(PeriodsTest, ClosingTheWindowMidMatchAbandonsIt) {
    loadWith(kFriendly);
    pushDeal();
    engine.cmdKickOffClick();
    engine.userClose();
    EXPECT_EQ(host.calls, std::vector<std::string>{"closedByUser"});
    EXPECT_EQ(engine.view().pointer, MousePointer::Arrow);
}

} // namespace
} // namespace kickdeck::test
