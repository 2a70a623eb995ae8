#include "match/cardodds.h"

#include <gtest/gtest.h>

#include "match/matchstate.h"

namespace kickdeck {
namespace {

struct ValuesCase {
    const char* name;
    int skillM, skillO, scoreM, scoreO;
    bool attackM, attackO;
    int boostM;
    bool allOut, trap;
    int t, n;
};

class CardValuesTest : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(CardValuesTest, FollowSkillsBoostLeadTacticsAndCommands) {
    const ValuesCase& c = GetParam();
    SideState me;
    SideState them;
    me.Skill = c.skillM;
    them.Skill = c.skillO;
    me.Score = c.scoreM;
    them.Score = c.scoreO;
    me.Attacking = c.attackM;
    them.Attacking = c.attackO;
    me.Boost = c.boostM;
    me.AllOutPending = c.allOut;
    me.OffsideTrapPending = c.trap;
    EXPECT_EQ(cardValues(me, them), (CardValues{c.t, c.n}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CardValuesTest,
    ::testing::Values(
        ValuesCase{"LevelDefensive", 70, 70, 0, 0, false, false, 0, false, false, -1, 1},
        ValuesCase{"BothAttacking", 70, 70, 0, 0, true, true, 0, false, false, 6, -6},
        ValuesCase{"AttackingAgainstDefensive", 70, 70, 0, 0, true, false, 0, false, false, 2, -2},
        ValuesCase{"DefensiveAgainstAttacking", 70, 70, 0, 0, false, true, 0, false, false, -2, 2},
        // A lead of 3 adds 5 + 7 + 9 to n; a deficit adds nothing.
        ValuesCase{"ThreeUp", 70, 70, 3, 0, false, false, 0, false, false, -1, 22},
        ValuesCase{"ThreeDown", 70, 70, 0, 3, false, false, 0, false, false, -1, 1},
        // Three per boost level, off t and so off n.
        ValuesCase{"BoostEight", 70, 70, 0, 0, false, false, 8, false, false, -25, -23},
        // All Out Attack replaces the tactics' shift.
        ValuesCase{"AllOut", 70, 70, 0, 0, true, true, 0, true, false, 10, -60},
        ValuesCase{"OffsideTrap", 70, 70, 0, 0, false, false, 0, false, true, -1, -24},
        // The limits come before the shifts, and n is taken from the
        // unlimited t.
        ValuesCase{"LeadCapped", 70, 70, 10, 0, false, false, 0, false, false, -1, 50},
        ValuesCase{"ChallengeCapped", 30, 100, 0, 0, false, false, 0, false, false, 48, 50},
        ValuesCase{"ShotFromUnlimitedChallenge", 100, 30, 3, 0, false, false, 0, false, false, -50,
                   -48}),
    [](const auto& info) { return std::string(info.param.name); });

// The design's odds for level sides, both Defensive: a chance goes in from
// u = 51, a poor chance from 77, a pass arrives from 10, a risky pass from
// 40, and the attacker gets past a tackle from 85.
TEST(DrawnCards, MarksOfLevelSides) {
    const CardValues level{-1, 1};
    const std::pair<int, int> marks[] = {
        {Chance, 50}, {BChance, 76}, {Pass, 9}, {BPass, 39}, {Tackle, 84}};
    for (auto [kind, mark] : marks) {
        const DrawnCard* card = drawnCard(kind);
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_EQ(card->mark(level), mark) << kind;
    }
    for (int kind : {Goal, Injury, RedCard, Penalty, Offside, EndOfHalf})
        EXPECT_EQ(drawnCard(kind), nullptr) << kind;
}

// The design's table of outcomes: which are goals, and which leave the ball
// with the side that turned the card.
TEST(Outcomes, GoalsAndWhoHasTheBallNext) {
    struct Row {
        Outcome outcome;
        bool goal;
        bool keeps;
    };
    const Row rows[] = {
        {Outcome::GoalCard, true, false},
        {Outcome::ChanceTaken, true, false},
        {Outcome::ChanceMissed, false, false},
        {Outcome::PoorChanceTaken, true, false},
        {Outcome::PoorChanceMissed, false, false},
        {Outcome::PassArrives, false, true},
        {Outcome::PassLost, false, false},
        {Outcome::RiskyPassArrives, false, true},
        {Outcome::RiskyPassLost, false, false},
        {Outcome::Tackled, false, false},
        {Outcome::RidesTheTackle, false, true},
        {Outcome::FoulGiven, false, true},
        {Outcome::Injury, false, true},
        {Outcome::RedCard, false, false},
        {Outcome::PenaltyKick, false, false},
        {Outcome::Offside, false, false},
    };
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kOutcomeCount));
    for (const Row& r : rows) {
        EXPECT_EQ(isGoal(r.outcome), r.goal) << outcomeNumber(r.outcome);
        EXPECT_EQ(keepsBall(r.outcome), r.keeps) << outcomeNumber(r.outcome);
    }
}

} // namespace
} // namespace kickdeck
