#include <gtest/gtest.h>

#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

using WholeChampionship = ChampionshipFixture;

TEST_F(WholeChampionship, FinalsPlayToTheChampionAndBackToTheTitle) {
    finals();
    ASSERT_TRUE(load()) << (messages.errors().empty() ? "" : messages.errors()[0]);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(view().cmdPlayNext.caption, "End Tournament");
    EXPECT_TRUE(view().picTrophyVisible);
    EXPECT_EQ(view().trophyPicture, "Cups\\ValoCup.gif");
    EXPECT_NE(view().lblEndMessage.text.find(" have won VALO 2004"), std::string::npos);
}

TEST_F(WholeChampionship, QualifyingAndFinalsPlayToTheChampion) {
    full(true);
    ASSERT_TRUE(load()) << (messages.errors().empty() ? "" : messages.errors()[0]);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(state().StageNo, 6);
    EXPECT_TRUE(view().picTrophyVisible);
}

} // namespace
} // namespace kickdeck::test

namespace kickdeck::test {
namespace {

// One whole seeded run of qualifying and finals, randomised groups, every
// draw file really written: the champion and the final's score are pinned
// so any change to the cycle, the draw or the simulation shows here.
TEST_F(WholeChampionship, GoldenSeededQualifyingAndFinals) {
    full(true);
    SystemRandom seeded(2004);
    Championship c(folder.path(), values, seeded, messages);
    FixtureReport last;
    int fixtures = 0;
    c.setFixtureObserver([&](const FixtureReport& r) {
        last = r;
        ++fixtures;
    });
    ASSERT_TRUE(c.load());
    ChampionshipNext next = ChampionshipNext::Stay;
    for (int press = 0; press < 1000 && next == ChampionshipNext::Stay; ++press)
        next = c.cmdPlayNextClick();
    EXPECT_EQ(next, ChampionshipNext::ShowTitle);
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(fixtures, 200 + 10 + 24 + 4 + 2 + 1);
    EXPECT_EQ(c.view().lblEndMessage.text, "Team 8 have won VALO 2004");
    EXPECT_EQ(last.stageNo, 6);
    EXPECT_EQ(last.home, teamRef(7));
    EXPECT_EQ(last.away, teamRef(8));
    EXPECT_EQ(last.homeGoals, 1);
    EXPECT_EQ(last.awayGoals, 2);
}

} // namespace
} // namespace kickdeck::test
