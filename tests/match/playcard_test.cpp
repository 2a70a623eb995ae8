/*
 * Turns single cards and checks their effect on score, possession, tactics, boost, skill,
 * commentary and pictures. The fixture arranges a first half with side 1 on the ball; a test then
 * overwrites a card's kind, queues the draws and calls PlayCard(). The 1 to 100 draw comes first,
 * then any extra draw the card needs, then the commentary draws, so the queue must be filled in
 * that order. The odds table pins the thresholds exactly, and the later tests cover goals, pending
 * commands, injuries, golden goals and penalties. Penalties pause the match until a result file is
 * read.
 */
#include <gtest/gtest.h>

#include "base/itemfile.h"
#include "match/penaltyfile.h"
#include "matchfixture.h"

namespace kickdeck::test {
namespace {

// Tests start from a fresh match in which the arranged cards are passes unless a test changes
// CardKind for a place.
class PlayCardTest : public MatchFixture {
  protected:
    void SetUp() override {
        writeTeams();
        load();
        // Side 1 (M) has the ball, both human so no timer follows the card.
        arrangePeriod(1, 1);
    }
};

struct OddsCase {
    const char* name;
    // t starts as skillO - skillM: 30 against 100 gives 70, limited to 49, then 48 after the
    // tactics, so a Pass needs 11 + 48 = 59. n adds 7 for each goal of M's lead, so 3-0 adds 21.
    int skillM, skillO, scoreM, scoreO;
    bool attackM, attackO;
    // Each step of boost takes 3 off t. A boost of 8 gives -24, the defensive tactics make it -25,
    // and a BPass then needs 41 - 25 = 16.
    int boostM;
    // allOut replaces the tactics' share with fixed values, while trap takes 25 off n at the end:
    // with n = 1 a Chance then needs 50 + 1 - 25 = 26 instead of 51.
    bool allOut, trap;
    // u is the 1 to 100 draw. Outcomes 2 and 4 are goals; 3 and 5 are the misses that belong to
    // them.
    int kind, u, outcome;
};

class OddsTest : public PlayCardTest, public ::testing::WithParamInterface<OddsCase> {};

// A card succeeds when u reaches its threshold: 50 + n for a Chance, 76 + n for a BChance, 11 + t
// for a Pass and 41 + t for a BPass. With t = -1 and n = 1 these are 51, 77, 10 and 40. Most rows
// come in pairs, one on the threshold and one just below it, so a shift of one in the arithmetic
// fails a test.
TEST_P(OddsTest, ChallengeAndShotValuesDecideTheOutcome) {
    const OddsCase& c = GetParam();
    MatchState& s = engine.state();
    SideState& m = s.side(1);
    SideState& o = s.side(2);
    m.Skill = c.skillM;
    o.Skill = c.skillO;
    m.Score = c.scoreM;
    o.Score = c.scoreO;
    m.Attacking = c.attackM;
    o.Attacking = c.attackO;
    m.Boost = c.boostM;
    m.AllOutPending = c.allOut;
    m.OffsideTrapPending = c.trap;
    // Set after the fixture has arranged the period, so that place 5 holds the kind under test.
    s.CardKind[5] = c.kind;
    random.pushBetween(1, 100, c.u);
    // A tackle that M survives takes a second draw to choose between outcomes 11 and 12. At t = -1
    // that begins at u = 85; at 84 the ball is lost and no second draw is asked for.
    if (c.outcome == 11 || c.outcome == 12)
        random.pushBetween(11, 12, c.outcome);
    pushCommentary();
    engine.PlayCard(5);
    EXPECT_EQ(outcomeNumber(engine.lastOutcome()), c.outcome);
    // A leftover draw would mean that the card took a different path from the one its outcome
    // implies.
    EXPECT_EQ(random.remaining(), 0u);
    // All Out Attack lasts for one card, whether or not it brought a goal.
    EXPECT_FALSE(m.AllOutPending);
    const bool goal = c.outcome == 2 || c.outcome == 4;
    EXPECT_EQ(m.Score, c.scoreM + (goal ? 1 : 0));
}

// Each pair sits on both sides of the threshold the arithmetic gives.
INSTANTIATE_TEST_SUITE_P(
    Table, OddsTest,
    ::testing::Values(
        // Level skills, both Defensive: t = -1, n = 1.
        OddsCase{"LevelChanceIn", 70, 70, 0, 0, false, false, 0, false, false, Chance, 51, 2},
        OddsCase{"LevelChanceOut", 70, 70, 0, 0, false, false, 0, false, false, Chance, 50, 3},
        OddsCase{"LevelPoorIn", 70, 70, 0, 0, false, false, 0, false, false, BChance, 77, 4},
        OddsCase{"LevelPoorOut", 70, 70, 0, 0, false, false, 0, false, false, BChance, 76, 5},
        OddsCase{"LevelPassOn", 70, 70, 0, 0, false, false, 0, false, false, Pass, 10, 6},
        OddsCase{"LevelPassLost", 70, 70, 0, 0, false, false, 0, false, false, Pass, 9, 7},
        OddsCase{"LevelRiskyOn", 70, 70, 0, 0, false, false, 0, false, false, BPass, 40, 8},
        OddsCase{"LevelRiskyLost", 70, 70, 0, 0, false, false, 0, false, false, BPass, 39, 9},
        OddsCase{"LevelRide", 70, 70, 0, 0, false, false, 0, false, false, Tackle, 85, 11},
        OddsCase{"LevelFoul", 70, 70, 0, 0, false, false, 0, false, false, Tackle, 100, 12},
        OddsCase{"LevelTackled", 70, 70, 0, 0, false, false, 0, false, false, Tackle, 84, 10},
        // Both Attacking: t = 6, n = -6.
        OddsCase{"BothAttackChanceIn", 70, 70, 0, 0, true, true, 0, false, false, Chance, 44, 2},
        OddsCase{"BothAttackChanceOut", 70, 70, 0, 0, true, true, 0, false, false, Chance, 43, 3},
        OddsCase{"BothAttackPassOn", 70, 70, 0, 0, true, true, 0, false, false, Pass, 17, 6},
        OddsCase{"BothAttackPassLost", 70, 70, 0, 0, true, true, 0, false, false, Pass, 16, 7},
        // One side attacking.
        OddsCase{"AttackVsDefendIn", 70, 70, 0, 0, true, false, 0, false, false, Chance, 48, 2},
        OddsCase{"AttackVsDefendOut", 70, 70, 0, 0, true, false, 0, false, false, Chance, 47, 3},
        OddsCase{"DefendVsAttackIn", 70, 70, 0, 0, false, true, 0, false, false, Chance, 52, 2},
        OddsCase{"DefendVsAttackOut", 70, 70, 0, 0, false, true, 0, false, false, Chance, 51, 3},
        // A 3-0 lead: n = 0 + 21 + 1 = 22.
        OddsCase{"LeadChanceIn", 70, 70, 3, 0, false, false, 0, false, false, Chance, 72, 2},
        OddsCase{"LeadChanceOut", 70, 70, 3, 0, false, false, 0, false, false, Chance, 71, 3},
        OddsCase{"LeadPoorIn", 70, 70, 3, 0, false, false, 0, false, false, BChance, 98, 4},
        OddsCase{"LeadPoorOut", 70, 70, 3, 0, false, false, 0, false, false, BChance, 97, 5},
        // A deficit adds nothing to n.
        OddsCase{"BehindChanceIn", 70, 70, 0, 3, false, false, 0, false, false, Chance, 51, 2},
        // All Out Attack: t = 10, n = -60, tactics skipped (here both Attacking).
        OddsCase{"AllOutChance", 70, 70, 0, 0, true, true, 0, true, false, Chance, 1, 2},
        OddsCase{"AllOutPoorIn", 70, 70, 0, 0, true, true, 0, true, false, BChance, 16, 4},
        OddsCase{"AllOutPoorOut", 70, 70, 0, 0, true, true, 0, true, false, BChance, 15, 5},
        OddsCase{"AllOutPassOn", 70, 70, 0, 0, true, true, 0, true, false, Pass, 21, 6},
        OddsCase{"AllOutPassLost", 70, 70, 0, 0, true, true, 0, true, false, Pass, 20, 7},
        // Boost 8: t = -24 - 1 = -25.
        OddsCase{"BoostRiskyOn", 70, 70, 0, 0, false, false, 8, false, false, BPass, 16, 8},
        OddsCase{"BoostRiskyLost", 70, 70, 0, 0, false, false, 8, false, false, BPass, 15, 9},
        // Limits: n is capped at 49 before the tactics add 1.
        OddsCase{"CappedLeadIn", 70, 70, 10, 0, false, false, 0, false, false, Chance, 100, 2},
        OddsCase{"CappedLeadOut", 70, 70, 10, 0, false, false, 0, false, false, Chance, 99, 3},
        OddsCase{"CappedTOn", 30, 100, 0, 0, false, false, 0, false, false, Pass, 59, 6},
        OddsCase{"CappedTLost", 30, 100, 0, 0, false, false, 0, false, false, Pass, 58, 7},
        // n is taken from the unlimited t: -70 + 21 = -49, +1 = -48.
        OddsCase{"UnlimitedTIn", 100, 30, 3, 0, false, false, 0, false, false, Chance, 2, 2},
        OddsCase{"UnlimitedTOut", 100, 30, 3, 0, false, false, 0, false, false, Chance, 1, 3},
        // Offside trap pending: n - 25 after the limits.
        OddsCase{"TrapChanceIn", 70, 70, 0, 0, false, false, 0, false, true, Chance, 26, 2},
        OddsCase{"TrapChanceOut", 70, 70, 0, 0, false, false, 0, false, true, Chance, 25, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayCardTest, GoalMakesTheScorerDefensiveAndHandsTheBallOver) {
    engine.state().side(1).Attacking = true;
    engine.state().CardKind[3] = Goal;
    // Even the lowest draw scores here: a Goal card does not depend on the odds, but it still
    // takes its draw.
    random.pushBetween(1, 100, 1);
    // The first number picks the opening line and, for a goal, the picture with it: 2 gives the
    // one-on-one line and Goal1on1Card.gif. The second picks the line below.
    pushCommentary(2, 1);
    engine.PlayCard(3);
    const MatchState& s = engine.state();
    EXPECT_EQ(s.side(1).Score, 1);
    EXPECT_FALSE(s.side(1).Attacking);
    EXPECT_EQ(engine.view().cmdDefend[1].back, matchcolour::Cyan);
    EXPECT_EQ(engine.view().lblScore[1].text, "1");
    EXPECT_EQ(s.Possession, 2);
    EXPECT_EQ(line(1), "One on one with the keeper!");
    EXPECT_EQ(line(2), "GOAL FOR NORTHLAND!!");
    EXPECT_EQ(line(3), "South Isles have possession.");
    EXPECT_EQ(engine.view().pic[3].picture, (PictureRef{PictureFolder::Cards, "Goal1on1Card.gif"}));
    EXPECT_TRUE(s.CardPlayed[3]);
    EXPECT_FALSE(engine.view().pic[3].enabled);
    EXPECT_TRUE(s.InputEnabled); // side 2 is human: its move
}

// Capitals cannot be made by a fixed shift of the character code. Subtracting 0x20 from the
// division sign, U+00F7, would give the multiplication sign, U+00D7, and the capital of U+00FF is
// U+0178. The sharp s and the division sign must come through unchanged.
TEST_F(PlayCardTest, GoalLineWritesAccentedNamesInCapitalsToo) {
    const std::pair<const char*, const char*> cases[] = {
        {"C\u00f4te d'Ivoire", "GOAL FOR C\u00d4TE D'IVOIRE!!"},
        {"\u00d6sterreich \u00fe\u00ff", "GOAL FOR \u00d6STERREICH \u00de\u0178!!"},
        {"\u0161\u0153\u017e \u00df\u00f7", "GOAL FOR \u0160\u0152\u017d \u00df\u00f7!!"},
    };
    for (auto [name, expected] : cases) {
        // Through the team file, as the match reads its names.
        writeTeamRecord(folder.path(), "International", 1, 1, makeTeam(name, 70));
        load();
        // Every round loads the match again, so the arrangement has to be repeated, this time with
        // goal cards.
        arrangePeriod(1, 1, Goal);
        random.pushBetween(1, 100, 1);
        pushCommentary();
        engine.PlayCard(1);
        EXPECT_EQ(line(2), expected) << name;
    }
}

TEST_F(PlayCardTest, KeepPossessionKeepsTheBallAfterAGoalAndAPass) {
    MatchState& s = engine.state();
    // The command covers one card. Without it the goal would hand the ball to side 2, as in the
    // goal test above.
    s.side(1).KeepPossessionPending = true;
    s.CardKind[3] = Goal;
    random.pushBetween(1, 100, 1);
    pushCommentary();
    engine.PlayCard(3);
    EXPECT_EQ(s.Possession, 1);
    EXPECT_EQ(line(3), "Northland re-take possession.");
    // Keeping the ball adds one to the boost, also after a goal: 1 here, then 2 after the pass.
    EXPECT_EQ(s.side(1).Boost, 1);
    EXPECT_FALSE(s.side(1).KeepPossessionPending);

    // The first card used the command up, so it has to be set again for the second.
    s.side(1).KeepPossessionPending = true;
    random.pushBetween(1, 100, 100); // the pass arrives
    pushCommentary();
    engine.PlayCard(4);
    EXPECT_EQ(line(3), "Northland have possession again.");
    EXPECT_EQ(s.side(1).Boost, 2);
}

TEST_F(PlayCardTest, LosingTheBallWhileAttackingGivesTheOpponentACounterBoost) {
    MatchState& s = engine.state();
    // Losing the ball costs side 1 its whole boost either way, but side 2 gains 2 only if side 1
    // was attacking. The second round begins with side 2 still on 2 from the first, so the
    // expected 0 shows that the old value does not survive.
    for (bool attacking : {true, false}) {
        s.Possession = 1;
        s.side(1).Attacking = attacking;
        s.side(1).Boost = 5;
        const int place = attacking ? 1 : 2;
        s.CardKind[place] = Tackle;
        // A draw of 1 lies far below the tackle threshold, so the ball is lost in both rounds.
        random.pushBetween(1, 100, 1); // tackled
        pushCommentary();
        engine.PlayCard(place);
        EXPECT_EQ(s.Possession, 2);
        EXPECT_EQ(s.side(1).Boost, 0);
        EXPECT_EQ(s.side(2).Boost, attacking ? 2 : 0);
    }
    s.Possession = 1;
    // 8 is the top of the boost: keeping the ball once more leaves it there, and the eighth marker
    // is the last one lit.
    s.side(1).Boost = 8;
    random.pushBetween(1, 100, 100);
    pushCommentary();
    engine.PlayCard(3);
    EXPECT_EQ(s.side(1).Boost, 8);
    EXPECT_EQ(engine.view().shpBoost[1][8].visible, true);
    EXPECT_EQ(engine.view().shpBoost[2][1].visible, false);
}

TEST_F(PlayCardTest, OffsideUnderAPendingTrapBecomesAGoal) {
    MatchState& s = engine.state();
    // The trap is pending on the side that holds the ball, which is the state that turns this
    // side's offside card into a goal.
    s.side(1).OffsideTrapPending = true;
    s.CardKind[6] = Offside;
    // The card draws twice because it is played over again under its new kind, and both draws come
    // before the commentary.
    random.pushBetween(1, 100, 50); // the offside card's draw
    random.pushBetween(1, 100, 50); // drawn again as a goal card
    pushCommentary(3, 1);
    engine.PlayCard(6);
    // The kind itself is rewritten, so the picture and the commentary follow the goal, not the
    // offside.
    EXPECT_EQ(s.CardKind[6], Goal);
    EXPECT_EQ(s.side(1).Score, 1);
    EXPECT_EQ(line(2), "GOAL FOR NORTHLAND!!");
    EXPECT_EQ(engine.view().pic[6].picture.name, "GoalHeaderCard.gif");
    EXPECT_EQ(s.Possession, 2);
    // M lost the ball, so M's trap stays in force for its next card.
    EXPECT_TRUE(s.side(1).OffsideTrapPending);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(PlayCardTest, OffsideWithoutATrapAndTheTrapOfTheSideInPossessionIsCleared) {
    MatchState& s = engine.state();
    s.CardKind[6] = Offside;
    random.pushBetween(1, 100, 50);
    pushCommentary(4, 1);
    // With no trap pending the card stays an offside and costs side 1 the ball, so side 2 is in
    // possession for the next step without being set.
    engine.PlayCard(6);
    EXPECT_EQ(engine.lastOutcome(), Outcome::Offside);
    EXPECT_EQ(engine.view().pic[6].picture.name, "OffsideCard.gif");
    EXPECT_EQ(line(1), "Poorly timed through-ball");
    EXPECT_EQ(line(2), "That's an offside decision");

    // Side 2 now has the ball with a pending trap and keeps it on a pass.
    s.side(2).OffsideTrapPending = true;
    // A pass that arrives keeps the ball with side 2, and that clears its trap. In the test
    // before, the side lost the ball and its trap remained.
    random.pushBetween(1, 100, 100);
    pushCommentary();
    engine.PlayCard(7);
    EXPECT_EQ(s.Possession, 2);
    EXPECT_FALSE(s.side(2).OffsideTrapPending);
}

TEST_F(PlayCardTest, InjuriesAndRedCardsNeverTakeSkillOrSubstitutionsTooLow) {
    MatchState& s = engine.state();
    s.CardKind[1] = Injury;
    random.pushBetween(1, 100, 50);
    // The loss of skill from an injury is drawn from 1 to 3: the side goes from 70 to 67 and keeps
    // the ball.
    random.pushBetween(1, 3, 3);
    pushCommentary();
    engine.PlayCard(1);
    EXPECT_EQ(s.side(1).Skill, 67);
    EXPECT_EQ(s.side(1).SubsLeft, 3);
    EXPECT_EQ(engine.view().lblSkills[1].text, "Skill: 67");
    EXPECT_EQ(engine.view().pic[1].picture.name, "InjuryCard.gif");
    EXPECT_EQ(s.Possession, 1);
    EXPECT_EQ(line(2), "It's an injury");
    // The buttons follow SubsLeft: with 3 left, the fourth is disabled and the third still works.
    EXPECT_FALSE(engine.view().cmdSub[1][4].enabled);
    EXPECT_TRUE(engine.view().cmdSub[1][3].enabled);

    // Both values are put near their lower limits, so that the red card would push them too far if
    // nothing held them.
    s.side(1).SubsLeft = 0;
    s.side(1).Skill = 3;
    s.CardKind[2] = RedCard;
    random.pushBetween(1, 100, 50);
    // A red card costs 4 to 8 skill. The smallest loss already gives 3 - 4 = -1, so the expected 1
    // can only come from the lower limit; SubsLeft likewise stops at 0.
    random.pushBetween(4, 8, 4);
    pushCommentary(1, 2);
    engine.PlayCard(2);
    EXPECT_EQ(s.side(1).Skill, 1);
    EXPECT_EQ(s.side(1).SubsLeft, 0);
    EXPECT_EQ(line(1), "That's an elbowing off the ball!!");
    EXPECT_EQ(line(2), "RED CARD!");
    EXPECT_EQ(engine.view().pic[2].picture.name, "RedCard.gif");
    EXPECT_EQ(s.Possession, 2);
}

TEST_F(PlayCardTest, CommentaryNamesTheTeamsWhereTheLinesAskForThem) {
    MatchState& s = engine.state();
    s.CardKind[1] = BPass;
    // 100 is above any BPass threshold, so the ball is kept and the third line names the same side
    // again.
    random.pushBetween(1, 100, 100);
    pushCommentary(2, 3);
    engine.PlayCard(1);
    EXPECT_EQ(line(1), "Bad pass by Northland");
    EXPECT_EQ(line(2), "The ball is controlled");
    EXPECT_EQ(line(3), "Northland have possession again.");
    EXPECT_EQ(engine.view().pic[1].picture.name, "BPassCard.gif");
    EXPECT_EQ(engine.view().shpBigScreen, colourValue(200, 0, 0));

    s.CardKind[2] = BChance;
    // 1 misses the BChance, which needs 77 with level skills and defensive tactics, so the lines
    // are those of a miss.
    random.pushBetween(1, 100, 1);
    pushCommentary(2, 3);
    engine.PlayCard(2);
    EXPECT_EQ(line(1), "An optimistic long range effort");
    EXPECT_EQ(line(2), "That's gone over the bar");
    EXPECT_EQ(engine.view().pic[2].picture.name, "BChanceLongShotCard.gif");
}

TEST_F(PlayCardTest, EndOfHalfClearsPendingCommandsAndEndsThePeriod) {
    MatchState& s = engine.state();
    s.side(1).KeepPossessionPending = true;
    s.side(1).OffsideTrapPending = true;
    s.side(1).Boost = 3;
    // No commentary is queued, because the end-of-half card takes its single draw and shows the
    // period's text instead.
    random.pushBetween(1, 100, 50);
    engine.PlayCard(22);
    // Commands and boost belong to the half, so none of them may carry over into the next one.
    EXPECT_FALSE(s.side(1).KeepPossessionPending);
    EXPECT_FALSE(s.side(1).OffsideTrapPending);
    EXPECT_EQ(s.side(1).Boost, 0);
    EXPECT_EQ(engine.view().pic[22].picture.name, "EndOfHalfCard.gif");
    EXPECT_EQ(engine.view().cmdKickOffCaption, "Start 2nd Half");
    EXPECT_EQ(line(2), "Half Time");
    // The cards stay locked until the button is clicked.
    EXPECT_FALSE(s.InputEnabled);
    EXPECT_FALSE(engine.view().pic[1].enabled);
}

TEST_F(PlayCardTest, GoldenGoalFromAnyGoalEndsTheMatchAtOnce) {
    // The rounds share one engine, so the score and MatchOver are reset each time; otherwise the
    // second round would start in a finished match.
    for (int kind : {Goal, Chance, BChance}) {
        MatchState& s = engine.state();
        s.GoldenGoal = true;
        s.side(1).Score = 0;
        s.MatchOver = false;
        arrangePeriod(3, 1);
        s.CardKind[8] = kind;
        // 100 is enough for a Chance and a BChance at these odds, so all three kinds end in a
        // goal.
        random.pushBetween(1, 100, 100);
        pushCommentary();
        engine.PlayCard(8);
        EXPECT_TRUE(s.MatchOver) << kind;
        EXPECT_EQ(s.side(1).Score, 1);
        EXPECT_EQ(line(3), "Golden goal! They win the match!");
        EXPECT_EQ(engine.view().cmdKickOffCaption, "End Game");
        EXPECT_TRUE(engine.view().cmdKickOffVisible);
        EXPECT_FALSE(s.InputEnabled);
        EXPECT_EQ(s.Possession, 1); // no hand-over after the winning goal
    }
}

class PenaltyCardTest : public PlayCardTest {
  protected:
    // Puts a penalty in place 9 and turns it. Side 1 must have the ball, and place 9 must not have
    // been played yet. Afterwards the engine waits for Endpenalty().
    void turnPenalty() {
        engine.state().CardKind[9] = Penalty;
        random.pushBetween(1, 100, 50);
        pushCommentary(3, 1);
        engine.PlayCard(9);
    }
};

TEST_F(PenaltyCardTest, WritesTheRequestAndWaitsForThePenaltyScreen) {
    turnPenalty();
    const MatchView& v = engine.view();
    EXPECT_TRUE(v.penaltyRequested);
    EXPECT_FALSE(v.penaltyIsShootout);
    EXPECT_FALSE(v.enabled);
    EXPECT_EQ(v.pic[9].picture.name, "PenaltyCard.gif");
    EXPECT_EQ(line(1), "Blatant handball in the penalty box!");
    EXPECT_EQ(line(2), "PENALTY KICK!");
    // The ball passes to side 2 as soon as the card is turned, so the kicker has to be taken from
    // the request, not from Possession.
    EXPECT_EQ(engine.state().Possession, 2);
    EXPECT_FALSE(engine.state().InputEnabled);
    const PenaltyRequest request = readPenaltyRequest(folder.path());
    EXPECT_EQ(request.Kicker, 1);
    EXPECT_FALSE(request.IsShootout);
    // SideName counts from 0, while the sides in the state count from 1.
    EXPECT_EQ(request.SideName[0], "Northland");
    EXPECT_EQ(request.SideName[1], "South Isles");
    // Clicks wait while the penalty screen is up.
    engine.picClick(1);
    EXPECT_FALSE(engine.state().CardPlayed[1]);
}

TEST_F(PenaltyCardTest, ResultFromTheFileDecidesTheGoal) {
    for (bool scored : {true, false}) {
        engine.state().side(1).Score = 0;
        // The score was set directly, so the label has to be refreshed by hand before the round.
        engine.ShowScores();
        // The round before left the ball with side 2, and the penalty has to belong to side 1
        // again.
        engine.state().Possession = 1;
        turnPenalty();
        // Written after the card is turned and before Endpenalty() reads it; the flag says whether
        // the kick was scored.
        folder.write("Files/Penalty.kdk", scored ? "#TRUE#,1\r\n" : "#FALSE#,1\r\n");
        engine.Endpenalty();
        EXPECT_EQ(engine.state().side(1).Score, scored ? 1 : 0);
        EXPECT_EQ(engine.view().lblScore[1].text, scored ? "1" : "0");
        EXPECT_TRUE(engine.view().enabled);
        EXPECT_FALSE(engine.view().penaltyRequested);
        EXPECT_EQ(engine.state().Possession, 2);
        EXPECT_TRUE(engine.state().InputEnabled);
        // Frees place 9 so that turnPenalty() can play it again in the second round.
        engine.state().CardPlayed[9] = false;
    }
}

// Turning the card does not settle the match; the golden goal is decided in Endpenalty(), once the
// file says that the kick went in.
TEST_F(PenaltyCardTest, AScoredPenaltyInGoldenGoalWinsTheMatch) {
    engine.state().GoldenGoal = true;
    arrangePeriod(3, 1);
    turnPenalty();
    writePenaltyResult(folder.path(), PenaltyResult{true, 1});
    engine.Endpenalty();
    EXPECT_TRUE(engine.state().MatchOver);
    EXPECT_EQ(line(3), "Golden goal! They win the match!");
    EXPECT_EQ(engine.view().cmdKickOffCaption, "End Game");
}

TEST_F(PenaltyCardTest, AnUnreadableResultIsReportedAndCountsAsAMiss) {
    turnPenalty();
    // The text has neither the flag nor the side. The error must name the file, and the match must
    // go on with the score unchanged rather than stay locked.
    folder.write("Files/Penalty.kdk", "\"garbage\"\r\n");
    engine.Endpenalty();
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("Penalty.kdk"), std::string::npos);
    EXPECT_EQ(engine.state().side(1).Score, 0);
    EXPECT_TRUE(engine.view().enabled);
    EXPECT_TRUE(engine.state().InputEnabled);
}

} // namespace
} // namespace kickdeck::test
