// Fixtures with a human: the set-up written for the match, the result read
// back through End Game, and two-legged ties.
#include <gtest/gtest.h>

#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

class HandOff : public ChampionshipFixture {
  protected:
    // Four teams: two-legged semi-finals with away goals and home
    // advantage, then a single final.
    void cup(std::vector<int> humans, bool extraTime = true) {
        writeTeams(4, [](int) { return 70; });
        writeStages(
            "cup",
            {stage("Semi-Finals", false, 0, true, true, extraTime, false, extraTime, true, false),
             stage("Final", false, 0, false, false, true, true, true, false, false)});
        writeEntrants(4, humans);
        values = {"cup", "Cup.gif", 2, 4, false};
    }

    ChampionshipNext endGame(const std::string& result) {
        folder.write("Files/TournamentMatchResult.kdk", result);
        return championship->EndGame();
    }
};

TEST_F(HandOff, AHumanFixtureWritesTheSetUpAndWaitsForTheMatch) {
    finals(false, {2});
    ASSERT_TRUE(load());
    state().Slots[1].Form = -3;
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_TRUE(state().OnScreen);
    EXPECT_EQ(folder.read("Files/Temp.kdk"),
              "1,1,1,#FALSE#,-3,0\r\n"
              "1,1,2,#TRUE#,0,0\r\n"
              "\"VALO 2004 - Group Stage\",#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n"
              "0,0,#FALSE#\r\n"
              "#FALSE#\r\n");
    EXPECT_EQ(state().FixtureNo, 1) << "the fixture waits for its result";
}

TEST_F(HandOff, EndGameTakesADrawIntoTheTableOnce) {
    finals(false, {1});
    ASSERT_TRUE(load());
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_EQ(endGame("1,1\r\n"), ChampionshipNext::Stay);
    for (int slot : {1, 2}) {
        EXPECT_EQ(state().Table[static_cast<size_t>(slot)].Drawn, 1);
        EXPECT_EQ(state().Table[static_cast<size_t>(slot)].Points, 1);
    }
    EXPECT_EQ(state().FixtureNo, 2);
    EXPECT_FALSE(state().OnScreen);
    EXPECT_EQ(view().lblScore[1].text, "1");
    EXPECT_EQ(view().lblScore[2].text, "1");
    // A second End Game has no fixture to take.
    EXPECT_EQ(endGame("3,0\r\n"), ChampionshipNext::Stay);
    EXPECT_EQ(state().Table[1].Played, 1);
    EXPECT_EQ(state().FixtureNo, 2);
}

TEST_F(HandOff, TwoLegsCarryTheFirstLegGoalsAndTheAggregateDecides) {
    cup({1});
    ASSERT_TRUE(load());
    // Leg 1: A (team 1) at home to B (team 2) wins 2:0; no extra time or
    // shoot-out in a first leg, and no form changes yet.
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_EQ(folder.read("Files/Temp.kdk"),
              "1,1,1,#TRUE#,0,0\r\n"
              "1,1,2,#FALSE#,0,0\r\n"
              "\"VALO 2004 - Semi-Finals - Leg 1\",#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n"
              "0,0,#TRUE#\r\n"
              "#FALSE#\r\n");
    ASSERT_EQ(endGame("2,0\r\n"), ChampionshipNext::Stay);
    EXPECT_EQ(state().Slots[1].Form, 0);
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay); // 3 v 4, simulated
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Matches");

    // Leg 2: B at home, both carrying their first-leg goals, shown at once.
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().Slots[1].ref(), teamRef(2));
    EXPECT_EQ(state().Slots[1].Goals, 0);
    EXPECT_EQ(state().Slots[2].ref(), teamRef(1));
    EXPECT_EQ(state().Slots[2].Goals, 2);
    EXPECT_EQ(view().lblScore[1].text, "0");
    EXPECT_EQ(view().lblScore[2].text, "2");
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_EQ(folder.read("Files/Temp.kdk"),
              "1,1,2,#FALSE#,0,0\r\n"
              "1,1,1,#TRUE#,0,0\r\n"
              "\"VALO 2004 - Semi-Finals - Leg 2\",#TRUE#,#FALSE#,#TRUE#,#TRUE#\r\n"
              "0,2,#TRUE#\r\n"
              "#FALSE#\r\n");
    // B wins 1:0 on the day: the match reports the aggregate 1:2.
    ASSERT_EQ(endGame("1,2\r\n"), ChampionshipNext::Stay);
    EXPECT_EQ(view().lblScore[1].text, "1");
    EXPECT_EQ(view().lblScore[2].text, "2");
    // The aggregate moves form: equal skills, home B 6 weaker at home, so
    // A is the favourite by 6 and won by one: +1.
    EXPECT_EQ(state().Slots[2].Form, 1);
    EXPECT_EQ(state().Slots[1].Form, -1);

    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay); // Next Round
    EXPECT_EQ(state().StageNo, 2);
    EXPECT_EQ(state().Slots[1].ref(), teamRef(1)) << "A goes through on aggregate";
    EXPECT_TRUE(messages.errors().empty());
}

// A knockout stage without extra time and a shoot-out can end a tie level
// on the match screen, and then no one can go through: the loser of
// another tie took the slot, or one team two. Such a stage file is refused
// when the championship starts, naming the record.
TEST_F(HandOff, AKnockoutStageThatCanEndLevelIsRefusedAtTheStart) {
    cup({1}, false);
    EXPECT_FALSE(load());
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(
        messages.errors()[0].find("Files\\cup.kdk\", record 1: expected stage 1 (Semi-Finals) "
                                  "to end every tie with a winner"),
        std::string::npos)
        << messages.errors()[0];
}

// A second leg's result is the aggregate, which the match starts from the
// first leg's goals; one below them cannot have come from the match and
// would have quietly undone the first leg.
TEST_F(HandOff, ASecondLegResultBelowTheFirstLegGoalsIsRefused) {
    cup({1});
    ASSERT_TRUE(load());
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    ASSERT_EQ(endGame("2,0\r\n"), ChampionshipNext::Stay);
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay); // leg 2
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_EQ(endGame("1,1\r\n"), ChampionshipNext::ShowTitle);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(
        messages.errors()[0].find("TournamentMatchResult.kdk\", line 1, item 2: expected the "
                                  "away team's aggregate over both legs from 2 to 999, found 1"),
        std::string::npos)
        << messages.errors()[0];
}

struct BadResult {
    const char* name;
    const char* content; // nullptr: no file
    const char* says;
};

class BadResultTest : public HandOff, public ::testing::WithParamInterface<BadResult> {};

TEST_P(BadResultTest, StopsTheChampionshipWithOneError) {
    const BadResult& c = GetParam();
    finals(false, {1});
    ASSERT_TRUE(load());
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    if (c.content)
        folder.write("Files/TournamentMatchResult.kdk", c.content);
    EXPECT_EQ(championship->EndGame(), ChampionshipNext::ShowTitle);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("TournamentMatchResult.kdk"), std::string::npos)
        << messages.errors()[0];
    EXPECT_NE(messages.errors()[0].find(c.says), std::string::npos) << messages.errors()[0];
    EXPECT_EQ(state().Table[1].Played, 0);
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::ShowTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadResultTest,
    ::testing::Values(BadResult{"Missing", nullptr, "could not be opened"},
                      BadResult{"Short", "2\r\n",
                                "line 2, item 1: expected an integer, found the end"},
                      BadResult{"NotANumber", "two,1\r\n", "an integer"},
                      BadResult{"Negative", "-1,0\r\n", "goals from 0"},
                      // A score near the 32-bit limit would overflow the
                      // table's goal difference.
                      BadResult{"Huge", "1,2147483647\r\n",
                                "line 1, item 2: expected the away team's "
                                "goals from 0 to 999, found 2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandOff, ASetUpThatCannotBeWrittenLeavesTheFixtureToPlayAgain) {
    finals(false, {1});
    ASSERT_TRUE(load());
    std::filesystem::create_directories(folder.path() / "Files" / "Temp.kdk");
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("Temp.kdk"), std::string::npos);
    EXPECT_FALSE(state().OnScreen);
    std::filesystem::remove_all(folder.path() / "Files" / "Temp.kdk");
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
}

} // namespace
} // namespace kickdeck::test
