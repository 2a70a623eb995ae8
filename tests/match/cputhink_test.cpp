#include <gtest/gtest.h>

#include "matchfixture.h"

namespace kickdeck::test {
namespace {

// Side 1 is the computer and has the ball; the deck is arranged per test.
class CpuThinkTest : public MatchFixture {
  protected:
    void SetUp() override {
        writeTeams();
        load();
        engine.state().side(1).IsHuman = false;
    }
    void start(int period, int skill1, int skill2) {
        engine.state().side(1).Skill = skill1;
        engine.state().side(2).Skill = skill2;
        engine.NextTurn();
        engine.state().Period = period;
    }
    const SideState& cpu() const { return engine.state().side(1); }
    int commandsIssued() const {
        int n = 0;
        for (int c : engine.stats().commands[1])
            n += c;
        return n;
    }
};

TEST_F(CpuThinkTest, TurnStartsWithAPauseAndTheHourglass) {
    arrangePeriod(1, 1);
    start(1, 70, 70);
    EXPECT_EQ(engine.state().CpuStep, 1);
    EXPECT_TRUE(engine.view().timerDelay);
    EXPECT_FALSE(engine.state().InputEnabled);
    EXPECT_EQ(engine.view().pointer, MousePointer::Hourglass);
    EXPECT_FALSE(engine.view().cmdAttack[1].enabled); // the computer's own buttons stay off
    engine.picClick(3);                               // a human click during the computer's turn
    EXPECT_FALSE(engine.state().CardPlayed[3]);
}

TEST_F(CpuThinkTest, QuicknessDecidesWhetherTheCommandStepsAreSkipped) {
    struct Case {
        int skill, r;
        bool skips;
    };
    const Case cases[] = {{95, 10, false}, {91, 10, false}, {90, 9, true}, {90, 8, false},
                          {75, 7, true},   {66, 6, false},  {65, 6, true}, {60, 5, false}};
    for (const Case& c : cases) {
        arrangePeriod(2, 1); // period 2, all passes: no command fits, no coin is tossed
        start(2, c.skill, c.skill);
        random.pushBetween(1, 10, c.r);
        engine.timerDelayTick();
        EXPECT_EQ(engine.state().CpuStep, 5) << c.skill << " " << c.r;
        EXPECT_TRUE(engine.view().timerDelay);
        EXPECT_EQ(random.remaining(), 0u);
    }
    // The card follows the next pause: a random face-down place.
    engine.state().CardPlayed[4] = true;
    random.pushBetween(1, 22, 4);
    random.pushBetween(1, 22, 5);
    random.pushBetween(1, 100, 100);
    pushCommentary();
    engine.timerDelayTick();
    EXPECT_TRUE(engine.state().CardPlayed[5]);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(CpuThinkTest, SkippingStillSetsTheTactic) {
    arrangePeriod(1, 1);
    start(1, 60, 70); // weaker and level: Defensive
    engine.state().side(1).Attacking = true;
    random.pushBetween(1, 10, 6);
    engine.timerDelayTick();
    EXPECT_FALSE(cpu().Attacking);
    EXPECT_EQ(commandsIssued(), 0);
}

TEST_F(CpuThinkTest, FirstHalfSubstitutionAgainstAWeakerSideIsACoinToss) {
    for (int coin : {2, 1}) {
        arrangePeriod(1, 1, Pass, {{22, EndOfHalf}, {1, Tackle}});
        engine.state().side(1).SubsLeft = 4;
        start(1, 80, 70);
        random.pushBetween(1, 10, 1);
        random.pushBetween(1, 2, coin);
        if (coin == 1) {
            random.pushBetween(1, 22, 22);     // end-of-half: not a pass or tackle
            random.pushBetween(1, 22, 1);      // the tackle
            random.pushBetween(1, 5000, 3000); // a pass: drawn again
            random.pushBetween(1, 5000, 4700); // a chance
        }
        engine.timerDelayTick();
        if (coin == 2) {
            // No command in period 1 otherwise: straight through to step 5.
            EXPECT_EQ(cpu().SubsLeft, 4);
            EXPECT_EQ(engine.state().CpuStep, 5);
            EXPECT_TRUE(cpu().Attacking); // stronger and level
        } else {
            EXPECT_EQ(cpu().SubsLeft, 3);
            EXPECT_TRUE(cpu().Attacking);
            EXPECT_EQ(engine.state().CardKind[1], Chance);
            EXPECT_EQ(engine.state().CpuStep, 2);
            EXPECT_TRUE(engine.view().timerAIRun);
            EXPECT_FALSE(engine.view().timerDelay);
            EXPECT_EQ(line(2), "Substitution by Northland");
        }
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST_F(CpuThinkTest, PlaysForTimeWhenTwoGoalsUp) {
    arrangePeriod(2, 1);
    engine.state().side(1).Score = 2;
    start(2, 70, 70);
    random.pushBetween(1, 10, 1);
    random.pushBetween(1, 22, 22); // already end-of-half: drawn again
    random.pushBetween(1, 22, 3);
    engine.timerDelayTick();
    EXPECT_TRUE(cpu().PlayForTimeUsed);
    EXPECT_EQ(engine.state().CardKind[3], EndOfHalf);
    EXPECT_EQ(engine.state().counts.total(), 20);
    EXPECT_EQ(line(2), "Northland are playing for time");
    EXPECT_TRUE(engine.view().timerAIRun);
    EXPECT_EQ(engine.state().CpuStep, 3);

    engine.timerAIRunTick(); // steps 3 and 4 do nothing when content; step 5 defends
    EXPECT_FALSE(engine.view().timerAIRun);
    EXPECT_TRUE(engine.view().timerDelay);
    EXPECT_FALSE(cpu().Attacking);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(CpuThinkTest, ShotRichDeckInTheSecondHalfBringsAllOutAttackThenKeepPossession) {
    arrangePeriod(2, 1, Chance); // every counted card a shot: rich in shots
    engine.state().side(1).SubsLeft = 0;
    start(2, 70, 70);
    random.pushBetween(1, 10, 1);
    engine.timerDelayTick();
    EXPECT_TRUE(cpu().AllOutPending);
    EXPECT_EQ(engine.state().CpuStep, 4);
    engine.timerAIRunTick();
    EXPECT_TRUE(cpu().KeepPossessionPending);
    engine.timerAIRunTick();
    EXPECT_EQ(engine.state().CpuStep, 5);
    EXPECT_TRUE(engine.view().timerDelay);
    EXPECT_EQ(random.remaining(), 0u);

    // A command it has used is never issued again, whatever the position.
    engine.state().side(1).PlayForTimeUsed = true;
    engine.state().side(1).OffsideTrapUsed = true;
    engine.state().side(1).Score = 3; // safe now
    const int before = commandsIssued();
    engine.NextTurn();
    random.pushBetween(1, 10, 1);
    engine.timerDelayTick();
    EXPECT_EQ(commandsIssued(), before);
    EXPECT_EQ(engine.state().CpuStep, 5);
    EXPECT_EQ(random.remaining(), 0u);
}

struct AwayTacticCase {
    const char* name;
    int cpuSide;
    int skillCpu, skillOther;
    bool attacking;
};

class AwayTacticTest : public CpuThinkTest, public ::testing::WithParamInterface<AwayTacticCase> {};

// Second leg, first leg 1-2 away for side 1 and 1-0 today: 2-2 on aggregate,
// side 1 ahead on away goals (3 against 2).
TEST_P(AwayTacticTest, AwayGoalsStandingReplacesLevel) {
    const AwayTacticCase& c = GetParam();
    SetUpLines lines;
    lines.competition = "\"Play-offs - Leg 2\",#FALSE#,#FALSE#,#FALSE#,#TRUE#";
    lines.scores = "1,2,#FALSE#";
    load(lines);
    MatchState& s = engine.state();
    s.side(1).IsHuman = c.cpuSide != 1;
    s.side(2).IsHuman = c.cpuSide != 2;
    s.side(1).Score = 2;
    arrangePeriod(2, c.cpuSide);
    s.side(c.cpuSide).Skill = c.skillCpu;
    s.side(OtherSide(c.cpuSide)).Skill = c.skillOther;
    s.side(c.cpuSide).Attacking = !c.attacking;
    engine.NextTurn();
    random.pushBetween(1, 10, 10); // skip to the tactic
    engine.timerDelayTick();
    EXPECT_EQ(s.side(c.cpuSide).Attacking, c.attacking);
}

INSTANTIATE_TEST_SUITE_P(Table, AwayTacticTest,
                         ::testing::Values(
                             // Stronger and level would attack; ahead on away goals it defends.
                             AwayTacticCase{"AheadAsSideOne", 1, 80, 70, false},
                             // Weaker and level would defend; behind on away goals it attacks.
                             AwayTacticCase{"BehindAsSideTwo", 2, 60, 70, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CpuThinkTest, AwayGoalsStandingCountsForSideTwoTooWhenAhead) {
    // Side 1 lost the first leg 0-1 away and leads 2-1 today: 2-2 on
    // aggregate, A1 = 2 + 0 = 2, A2 = 2 * 2 - 1 = 3, so side 2 is ahead.
    SetUpLines lines;
    lines.competition = "\"Play-offs - Leg 2\",#FALSE#,#FALSE#,#FALSE#,#TRUE#";
    lines.scores = "0,1,#FALSE#";
    load(lines);
    MatchState& s = engine.state();
    s.side(1).IsHuman = true;
    s.side(2).IsHuman = false;
    s.side(1).Score = 2;
    s.side(2).Score = 2;
    arrangePeriod(2, 2);
    s.side(2).Skill = 80;
    s.side(1).Skill = 70;
    s.side(2).Attacking = true;
    engine.NextTurn();
    random.pushBetween(1, 10, 10);
    engine.timerDelayTick();
    EXPECT_FALSE(s.side(2).Attacking);
}

} // namespace
} // namespace kickdeck::test
