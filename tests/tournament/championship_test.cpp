#include <gtest/gtest.h>

#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

using WholeChampionship = ChampionshipFixture;

TEST_F(WholeChampionship, FinalsPlayToTheChampionAndBackToTheTitle) {
    finals();
    ASSERT_TRUE(load()) << (messages.errors.empty() ? "" : messages.errors[0]);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(view().cmdPlayNext.caption, "End Tournament");
    EXPECT_TRUE(view().picTrophyVisible);
    EXPECT_EQ(view().trophyPicture, "Cups\\ValoCup.gif");
    EXPECT_NE(view().lblEndMessage.text.find(" have won VALO 2004"), std::string::npos);
}

TEST_F(WholeChampionship, QualifyingAndFinalsPlayToTheChampion) {
    full(true);
    ASSERT_TRUE(load()) << (messages.errors.empty() ? "" : messages.errors[0]);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(state().StageNo, 6);
    EXPECT_TRUE(view().picTrophyVisible);
}

} // namespace
} // namespace kickdeck::test
