#include <gtest/gtest.h>

#include "base/random.h"
#include "tournament/fixtureplay.h"

namespace kickdeck {
namespace {

struct FormCase {
    const char* name;
    int skill1, form1, skill2, form2;
    bool homeAdvantage;
    int score1, score2;
    int want1, want2;
};

class ChangeFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(ChangeFormTest, FavouriteMovesByTheTableAndTheOtherTheOppositeWay) {
    const FormCase& c = GetParam();
    ChampionshipState s;
    s.Stage.HomeAdvantage = c.homeAdvantage ? kFlagYes : kFlagNo;
    s.Slots[3].Form = c.form1;
    s.Slots[8].Form = c.form2;
    ChangeForm(s, 3, 8, c.score1, c.score2, c.skill1, c.skill2);
    EXPECT_EQ(s.Slots[3].Form, c.want1);
    EXPECT_EQ(s.Slots[8].Form, c.want2);
}

// Each pair of rows sits on both sides of a band's bound.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeFormTest,
    ::testing::Values(FormCase{"EqualHomeWinsTwoNil", 70, 0, 70, 0, false, 2, 0, 2, -2},
                      FormCase{"StrongerDrawsLosesOne", 80, 0, 70, 0, false, 1, 1, -1, 1},
                      FormCase{"EqualGoesToTheHomeSide", 70, 0, 70, 0, false, 0, 1, -1, 1},
                      FormCase{"AwayFavouriteWins", 60, 0, 70, 0, false, 0, 3, -2, 2},
                      FormCase{"FormCountsInStrength", 70, 5, 70, 0, false, 1, 0, 6, -1},
                      // Home advantage lowers the home side: 76 at home is level with 70.
                      FormCase{"HomeAdvantageLevels", 76, 0, 70, 0, true, 5, 0, 5, -5},
                      FormCase{"Within4Top", 74, 0, 70, 0, false, 6, 0, 5, -5},
                      FormCase{"From5Top", 75, 0, 70, 0, false, 6, 0, 3, -3},
                      FormCase{"Within12Loss", 82, 0, 70, 0, false, 0, 1, -2, 2},
                      FormCase{"From13Loss", 83, 0, 70, 0, false, 0, 1, -3, 3},
                      FormCase{"Within24WinByTwo", 94, 0, 70, 0, false, 2, 0, 1, -1},
                      FormCase{"From25WinByTwo", 95, 0, 70, 0, false, 2, 0, 0, 0},
                      FormCase{"Within39HeavyLoss", 99, 0, 60, 0, false, 0, 5, -9, 9},
                      FormCase{"From40HeavyLoss", 95, 5, 65, -5, false, 0, 5, -6, 6},
                      FormCase{"From40WinByFive", 100, 0, 60, 0, false, 5, 0, 1, -1},
                      FormCase{"Within59Draw", 99, 0, 40, 0, false, 1, 1, -3, 3},
                      FormCase{"From60Draw", 100, 0, 40, 0, false, 1, 1, -5, 5},
                      FormCase{"From60WinByTwo", 100, 0, 40, 0, false, 2, 0, -1, 1},
                      FormCase{"Within24Draw", 70, 9, 60, 0, false, 0, 0, 8, 1},
                      FormCase{"NineEarningThreeEndsAtTen", 70, 9, 76, 0, false, 3, 0, 10, -3},
                      FormCase{"ClampBothEnds", 100, -8, 30, 8, false, 0, 6, -10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormChange, MarginsBeyondFiveCountAsFive) {
    EXPECT_EQ(formChange(0, 9), 5);
    EXPECT_EQ(formChange(0, -9), -5);
    EXPECT_EQ(formChange(100, -7), -15);
}

// A fixture between slots 1 (home) and 2 (away) with scripted draws.
class SimulateTest : public ::testing::Test {
  protected:
    TeamRecord team(int skill) {
        TeamRecord t;
        t.TeamSkill = static_cast<std::int16_t>(skill);
        return t;
    }
    void simulate(int homeSkill, int awaySkill, bool mustWin = false) {
        SimulateFixture(s, team(homeSkill), team(awaySkill), mustWin, 1, 2, random);
    }
    int home() const { return s.Slots[1].Goals; }
    int away() const { return s.Slots[2].Goals; }

    ChampionshipState s;
    ScriptedRandom random;
};

TEST_F(SimulateTest, EveryGoalShiftsTheWeights) {
    // Level: 50, 50 and 260 to start.
    random.pushBetween(1, 8, 4);
    random.pushBetween(1, 360, 50);  // home, the top of its weight: 45, 55, 270
    random.pushBetween(1, 370, 46);  // away, just past the home weight: 50, 50, 280
    random.pushBetween(1, 380, 50);  // home again: 45, 55, 290
    random.pushBetween(1, 390, 101); // past both: no goal
    simulate(70, 70);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home(), 2);
    EXPECT_EQ(away(), 1);
}

TEST_F(SimulateTest, WeightsGoToTheSideWithTheHigherRecordSkill) {
    // 60 + 10 form at home against 65 - 10 away: 15 apart, band 75/25/215,
    // but the away record is the stronger, so the home side weighs 25.
    s.Slots[1].Form = 10;
    s.Slots[2].Form = -10;
    random.pushBetween(2, 8, 2);
    random.pushBetween(1, 315, 25); // home: 20, 80, 225
    random.pushBetween(1, 325, 21); // away
    simulate(60, 65);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home(), 1);
    EXPECT_EQ(away(), 1);
}

TEST_F(SimulateTest, AWeightBelowOneCannotScore) {
    // 70 apart: 99, 1, 130. The underdog's one goal leaves it at -4.
    random.pushBetween(4, 9, 4);
    random.pushBetween(1, 230, 100); // away: 104, -4, 140
    random.pushBetween(1, 240, 105); // would have been the away weight
    random.pushBetween(1, 240, 104); // home: 99, 1, 150
    random.pushBetween(1, 250, 100); // away once more at weight 1
    simulate(100, 30);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home(), 1);
    EXPECT_EQ(away(), 2);
}

TEST_F(SimulateTest, MustWinBreaksALevelScoreByTheRemainingWeights) {
    random.pushBetween(1, 8, 1);
    random.pushBetween(1, 360, 360); // no goal
    random.pushBetween(1, 100, 51);  // 50/50: 51 is the away side's
    simulate(70, 70, true);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home(), 0);
    EXPECT_EQ(away(), 1);
}

TEST_F(SimulateTest, MustWinLooksAtTheAggregateOfTwoLegs) {
    s.Slots[1].Goals = 1; // from the first leg
    random.pushBetween(1, 8, 1);
    random.pushBetween(1, 360, 51); // away: 1:1 on aggregate
    random.pushBetween(1, 100, 55); // home weight is 55 now
    simulate(70, 70, true);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home(), 2);
    EXPECT_EQ(away(), 1);
}

TEST_F(SimulateTest, WithoutMustWinALevelScoreStays) {
    random.pushBetween(1, 8, 1);
    random.pushBetween(1, 360, 360);
    simulate(70, 70, false);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(home() + away(), 0);
}

struct ChanceCase {
    const char* name;
    int homeSkill, awaySkill;
    bool homeAdvantage;
    double r; // the draw of the number of chances
    int chances, total;
};

class ChanceCount : public SimulateTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ChanceCount, StaysInTheBand) {
    const ChanceCase& c = GetParam();
    s.Stage.HomeAdvantage = c.homeAdvantage ? kFlagYes : kFlagNo;
    random.push(c.r);
    for (int i = 0; i < c.chances; ++i)
        random.pushBetween(1, c.total, c.total); // no goal
    simulate(c.homeSkill, c.awaySkill);
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChanceCount,
    ::testing::Values(ChanceCase{"LevelAtMostEight", 70, 70, false, 0.99999, 8, 360},
                      ChanceCase{"SeventyApartAtLeastFour", 100, 30, false, 0.0, 4, 230},
                      ChanceCase{"SixApartAtMostSeven", 70, 76, false, 0.99999, 7, 330},
                      // Home advantage takes 6 off the away side: 76 is level.
                      ChanceCase{"HomeAdvantageLevels", 70, 76, true, 0.99999, 8, 360}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kickdeck
