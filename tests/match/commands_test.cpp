#include <gtest/gtest.h>

#include "matchfixture.h"

namespace kickdeck::test {
namespace {

// Both sides human, side 1 to move in period 2.
class CommandsTest : public MatchFixture {
  protected:
    void SetUp() override {
        writeTeams();
        load();
        arrangePeriod(2, 1);
        engine.NextTurn();
    }
    const MatchView& v() const { return engine.view(); }
};

TEST_F(CommandsTest, OnlyTheSideInPossessionCanUseItsCommands) {
    EXPECT_TRUE(v().cmdAllOut[2].enabled); // lit for both sides...
    engine.cmdAllOutClick(2);              // ...but side 2 is not to move
    EXPECT_FALSE(engine.state().side(2).AllOutPending);
    EXPECT_TRUE(v().cmdAllOut[2].enabled);
    EXPECT_TRUE(v().cmdAttack[1].enabled);
    EXPECT_FALSE(v().cmdAttack[2].enabled);

    engine.cmdAllOutClick(1);
    EXPECT_TRUE(engine.state().side(1).AllOutPending);
    EXPECT_FALSE(v().cmdAllOut[1].enabled);
    EXPECT_EQ(line(2), "Northland are attacking hard here!");
    engine.cmdAllOutClick(1); // disabled: nothing more
    EXPECT_EQ(engine.stats().commands[1][static_cast<size_t>(MatchCommand::AllOutAttack)], 1);

    // Used for the rest of the match, extra time included.
    engine.state().Period = 3;
    engine.NextTurn();
    EXPECT_FALSE(v().cmdAllOut[1].enabled);
}

TEST_F(CommandsTest, TacticButtonsColourTheChoice) {
    engine.cmdAttackClick(1);
    EXPECT_TRUE(engine.state().side(1).Attacking);
    EXPECT_EQ(v().cmdAttack[1].back, matchcolour::Cyan);
    EXPECT_EQ(v().cmdDefend[1].back, matchcolour::White);
    engine.cmdAttackClick(2); // disabled for the side not to move
    EXPECT_FALSE(engine.state().side(2).Attacking);
    engine.cmdDefendClick(1);
    EXPECT_FALSE(engine.state().side(1).Attacking);
    EXPECT_EQ(v().cmdDefend[1].back, matchcolour::Cyan);
}

TEST_F(CommandsTest, OneSubstitutionPerTurnAndLitButtonsShowWhatIsLeft) {
    // Defensive, shooting cards left: a shot becomes anything from a pass on.
    engine.state().CardKind[6] = Chance;
    engine.CountCards();
    random.pushBetween(1, 22, 5);      // a pass: not a shot
    random.pushBetween(1, 22, 6);      // the chance
    random.pushBetween(1, 5000, 4900); // a goal: drawn again
    random.pushBetween(1, 5000, 100);  // a red card
    engine.cmdSubClick(1);
    EXPECT_EQ(engine.state().CardKind[6], RedCard);
    EXPECT_EQ(engine.state().side(1).SubsLeft, 3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(v().cmdSub[1][k].enabled) << k;
    EXPECT_EQ(random.remaining(), 0u);
    engine.cmdSubClick(1); // all four are off until the next turn
    EXPECT_EQ(engine.state().side(1).SubsLeft, 3);

    engine.NextTurn();
    EXPECT_TRUE(v().cmdSub[1][3].enabled);
    EXPECT_FALSE(v().cmdSub[1][4].enabled);
}

TEST_F(CommandsTest, SubstitutionsWhenTheUsualCardsAreGone) {
    MatchState& s = engine.state();
    // Attacking with no pass or tackle left: any counted card may become a shot.
    arrangePeriod(2, 1, Injury, {{22, EndOfHalf}, {1, Goal}});
    s.side(1).Attacking = true;
    random.pushBetween(1, 22, 22);     // end-of-half is never touched
    random.pushBetween(1, 22, 1);      // the goal card itself may be picked
    random.pushBetween(1, 5000, 4000); // a pass: drawn again
    random.pushBetween(1, 5000, 4500); // a poor chance
    engine.Substitute();
    EXPECT_EQ(s.CardKind[1], BChance);
    EXPECT_EQ(s.CardKind[22], EndOfHalf);

    // Defensive with no shot left: only passes, risky passes and tackles.
    arrangePeriod(2, 1, Injury);
    s.side(1).Attacking = false;
    random.pushBetween(1, 22, 3);
    random.pushBetween(1, 5000, 300);  // offside: drawn again
    random.pushBetween(1, 5000, 2000); // a risky pass
    engine.Substitute();
    EXPECT_EQ(s.CardKind[3], BPass);
    EXPECT_EQ(s.counts.passes, 1);

    // Nothing counted left: the substitution is wasted but still used.
    arrangePeriod(2, 1, EndOfHalf);
    const int before = s.side(1).SubsLeft;
    engine.Substitute();
    EXPECT_EQ(s.side(1).SubsLeft, before - 1);
    EXPECT_EQ(line(2), "Northland waste a sub");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(CommandsTest, PlayForTimeAddsASecondEndOfHalfCard) {
    MatchState& s = engine.state();
    random.pushBetween(1, 22, 22);
    random.pushBetween(1, 22, 10);
    engine.cmdTimeClick(1);
    EXPECT_EQ(s.CardKind[10], EndOfHalf);
    EXPECT_EQ(s.counts.total(), 20);
    EXPECT_FALSE(v().cmdTime[1].enabled);
    EXPECT_TRUE(s.side(1).PlayForTimeUsed);

    // With no counted card left only the commentary shows.
    arrangePeriod(2, 2, EndOfHalf);
    engine.NextTurn();
    engine.cmdTimeClick(2);
    EXPECT_EQ(line(2), "South Isles are playing for time");
    EXPECT_TRUE(s.side(2).PlayForTimeUsed);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(CommandsTest, KeepPossessionAndOffsideTrapCommentary) {
    engine.cmdPossessionClick(1);
    EXPECT_TRUE(engine.state().side(1).KeepPossessionPending);
    EXPECT_EQ(line(2), "Northland maintain possession");
    engine.cmdOffsideClick(1);
    EXPECT_TRUE(engine.state().side(1).OffsideTrapPending);
    EXPECT_EQ(line(2), "Northland break the offside trap");
    EXPECT_FALSE(v().cmdOffside[1].enabled);
}

TEST_F(CommandsTest, BoostBarsShowTheBoostAndVanishAtTheEndOfAPeriod) {
    engine.state().side(1).Boost = 3;
    engine.state().side(2).Boost = 8;
    engine.NextTurn();
    for (int level = 1; level <= 8; ++level) {
        EXPECT_EQ(v().shpBoost[1][level].visible, level <= 3) << level;
        EXPECT_TRUE(v().shpBoost[2][level].visible) << level;
    }
    EXPECT_EQ(v().shpBoost[1][3].fill, colourValue(128, 255, 255));
    EXPECT_EQ(v().shpBoost[2][3].fill, colourValue(0, 255, 255));
    EXPECT_EQ(v().shpBoost[2][8].fill, colourValue(255, 0, 0));
    engine.UpdateCommands(true);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(engine.state().side(s).Boost, 0);
        EXPECT_FALSE(v().lblTactics[s].visible);
        EXPECT_FALSE(v().cmdTime[s].enabled);
        EXPECT_FALSE(v().cmdSub[s][1].enabled);
        for (int level = 1; level <= 8; ++level)
            EXPECT_FALSE(v().shpBoost[s][level].visible);
    }
}

TEST_F(CommandsTest, KeysActForTheSideInPossessionThroughItsButtons) {
    MatchState& s = engine.state();
    // 4 with no substitutions left on side 1 does nothing, whatever side 2 has.
    s.side(1).SubsLeft = 0;
    engine.NextTurn();
    EXPECT_EQ(keyClick(U'4', s, v()), MatchClick::None);
    // 1 after All Out Attack was used does nothing.
    engine.keyPress(U'1');
    EXPECT_TRUE(s.side(1).AllOutPending);
    EXPECT_EQ(keyClick(U'1', s, v()), MatchClick::None);
    // Letters in either case.
    engine.keyPress(U'a');
    EXPECT_TRUE(s.side(1).Attacking);
    engine.keyPress(U'D');
    EXPECT_FALSE(s.side(1).Attacking);
    EXPECT_EQ(keyClick(U'x', s, v()), MatchClick::None);
    EXPECT_EQ(keyClick(U'2', s, v()), MatchClick::Possession);
    EXPECT_EQ(keyClick(U'3', s, v()), MatchClick::Offside);
    EXPECT_EQ(keyClick(U'5', s, v()), MatchClick::Time);

    // P turns a random face-down card, the end-of-half card included.
    s.CardPlayed[9] = true;
    random.pushBetween(1, 22, 9);
    random.pushBetween(1, 22, 22);
    random.pushBetween(1, 100, 1);
    engine.keyPress(U'p');
    EXPECT_TRUE(s.CardPlayed[22]);
    EXPECT_EQ(line(2), "Full Time");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(CommandsTest, PDuringTheComputersTurnDoesNothing) {
    engine.state().side(1).IsHuman = false;
    engine.NextTurn();
    EXPECT_EQ(keyClick(U'P', engine.state(), v()), MatchClick::None);
    engine.keyPress(U'P'); // would need a draw
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
} // namespace kickdeck::test
