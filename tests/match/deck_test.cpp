/*
 * Scripted draws are fed to a match engine to pin how it builds, counts and searches the deck of
 * 22 places. A deal draws a place for the end-of-half card and then a kind for each other place.
 * The counts and their labels follow from the kinds and from which cards are still face down.
 */
#include <gtest/gtest.h>

#include "matchfixture.h"

namespace kickdeck::test {
namespace {

using DeckTest = MatchFixture;

TEST_F(DeckTest, DrawCardKindRangeEdges) {
    // Each kind appears with the top and bottom number of its band, so a limit moved by one fails.
    // Goal, for instance, owns 4871 to 5000, and 4870 is already a Chance.
    const std::pair<int, int> cases[] = {
        {5000, Goal},    {4871, Goal},   {4870, Chance}, {4581, Chance}, {4580, BChance},
        {4001, BChance}, {4000, Pass},   {2751, Pass},   {2750, BPass},  {1951, BPass},
        {1950, Tackle},  {521, Tackle},  {520, Offside}, {211, Offside}, {210, Injury},
        {121, Injury},   {120, RedCard}, {56, RedCard},  {55, Penalty},  {1, Penalty}};
    for (auto [a, kind] : cases) {
        random.pushBetween(1, 5000, a);
        EXPECT_EQ(engine.DrawCardKind(), kind) << "a = " << a;
    }
}

TEST_F(DeckTest, DealPutsOneEndOfHalfCardAndCountsTheRest) {
    random.pushBetween(1, 22, 9); // the end-of-half place
    // Places 1..22 except 9 in order: 3 goals, 4 chances, 5 passes, 6 tackles, 3 others.
    const int draws[] = {4900, 4900, 4900, 4600, 4600, 4100, 4100, 3000, 3000, 2000, 2000,
                         2000, 1000, 1000, 1000, 1000, 1000, 1000, 300,  150,  10};
    for (int a : draws)
        random.pushBetween(1, 5000, a);
    engine.DealCards();
    const MatchState& s = engine.state();
    EXPECT_EQ(s.CardKind[9], EndOfHalf);
    EXPECT_EQ(s.CardKind[1], Goal);
    EXPECT_EQ(s.CardKind[10], Pass); // place 9 skipped, so the 9th draw lands on 10
    EXPECT_EQ(s.CardKind[22], Penalty);
    EXPECT_EQ(s.counts, (CardCounts{3, 4, 5, 6, 3}));
    EXPECT_EQ(s.counts.total(), 21);
    EXPECT_EQ(engine.view().lblTackles.text, "6");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(DeckTest, TurnedCardsLeaveTheirCountAndEndOfHalfIsNeverCounted) {
    // Of 22 places, one is a goal and two are end-of-half cards, which leaves 19 tackles to count.
    arrangePeriod(1, 1, Tackle, {{1, Goal}, {2, EndOfHalf}, {3, EndOfHalf}});
    EXPECT_EQ(engine.state().counts, (CardCounts{1, 0, 0, 19, 0}));
    engine.state().CardPlayed[1] = true;
    engine.state().CardPlayed[2] = true;
    engine.CountCards();
    EXPECT_EQ(engine.state().counts, (CardCounts{0, 0, 0, 19, 0}));
    EXPECT_EQ(engine.view().lblCertainGoals.text, "0");
}

TEST_F(DeckTest, RandomFaceDownPlaceRedrawsTurnedPlaces) {
    arrangePeriod(1, 1);
    engine.state().CardPlayed[4] = true;
    engine.state().CardPlayed[5] = true;
    // Places 4 and 5 are turned, so both draws are thrown away and the third one, 22, is returned.
    random.pushBetween(1, 22, 4);
    random.pushBetween(1, 22, 5);
    random.pushBetween(1, 22, 22);
    EXPECT_EQ(engine.randomFaceDownPlace(false), 22);
}

} // namespace
} // namespace kickdeck::test
