// The stage cycle through the championship itself: the load, the seeded
// draw, the host's place, legs and the buttons that move the cycle on.
#include <gtest/gtest.h>

#include "base/itemfile.h"
#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

using StageCycle = ChampionshipFixture;

// Slots count from 1, and with no seeded draw entrant n simply lands in slot n. The counts belong
// together: sixteen teams in groups of four give four groups, each with two matches a matchday, so
// 8 fixtures, and three matchdays let each team meet the other three once.
TEST_F(StageCycle, LoadStartsTheFirstMatchdayInTheEntrantsOrder) {
    finals();
    ASSERT_TRUE(load());
    const ChampionshipState& s = state();
    EXPECT_EQ(s.StageNo, 1);
    EXPECT_EQ(s.SlotCount, 16);
    EXPECT_EQ(s.MatchdayNo, 1);
    EXPECT_EQ(s.MatchdayCount, 3);
    EXPECT_EQ(s.FixtureNo, 1);
    EXPECT_EQ(s.FixtureCount, 8);
    for (int slot = 1; slot <= 16; ++slot) {
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].ref(), teamRef(slot));
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].Form, 0);
    }
    EXPECT_EQ(view().lblRoundDesc.text, "Group Stage - Game 1");
    EXPECT_TRUE(view().cmdGroups.visible);
    EXPECT_EQ(view().cmdPlayNext.caption, "Play Next Match");
    EXPECT_FALSE(folder.exists("Files/TransferFile.kdk")) << "an unseeded stage draws nothing";
}

TEST_F(StageCycle, QualifyingWithoutTheRandomOptionKeepsTheEntrantsOrder) {
    full();
    ASSERT_TRUE(load());
    EXPECT_EQ(state().SlotCount, 50);
    // Fifty teams make ten groups of five. One team of each group rests on a matchday, which
    // leaves two matches per group and 20 fixtures. A single round robin of five takes five
    // matchdays, so 10 means each pair meets twice.
    EXPECT_EQ(state().FixtureCount, 20);
    EXPECT_EQ(state().MatchdayCount, 10);
    // The loop runs one past SlotCount on purpose: slot 51 holds the last entrant, the host, who
    // takes no part in qualifying but must still be kept.
    for (int slot = 1; slot <= 51; ++slot)
        EXPECT_EQ(state().Slots[static_cast<size_t>(slot)].ref(), teamRef(slot));
    EXPECT_EQ(view().lblRoundDesc.text, "Qualifying Groups - Game 1");
}

TEST_F(StageCycle, QualifyingWithTheRandomOptionMovesTeamsOnlyBetweenGroups) {
    full(true);
    ASSERT_TRUE(load());
    bool moved = false;
    for (int slot = 1; slot <= 50; ++slot) {
        const TeamRef ref = state().Slots[static_cast<size_t>(slot)].ref();
        // Turns the reference back into an entrant number, ten teams to a division: division 2,
        // team 3 gives 13.
        const int team = (ref.DivisionNo - 1) * 10 + ref.TeamNo;
        // An equal remainder means the same place within a group of five. Slot 13 may hold team 3,
        // 8, 13 or 18, but never 14.
        EXPECT_EQ((team - 1) % 5, (slot - 1) % 5) << "slot " << slot;
        moved = moved || team != slot;
    }
    // An order left untouched would pass every check in the loop, so at least one team must really
    // have changed slot.
    EXPECT_TRUE(moved);
}

TEST_F(StageCycle, RandomisedFinalsPutTwoStrongAndTwoWeakTeamsInEveryGroup) {
    finals(true);
    // Seeding puts team t in place t (skill 100 - t). Odd slots draw from
    // places 1 to 8, even ones from 9 to 16; a place drawn twice is drawn
    // again.
    const std::pair<int, int> draws[] = {{3, 16}, {3, 0},  {1, 16}, {0, 9},  {2, 10},
                                         {8, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}};
    // A zero means no draw on that side. The first pair fills slots 1 and 2 with 3 and 16. The
    // next 3 is a repeat, so 1 is drawn for slot 3; then 16 repeats and 9 goes to slot 4.
    for (auto [c, d] : draws) {
        if (c)
            random.pushBetween(1, 8, c);
        if (d)
            random.pushBetween(9, 16, d);
    }
    ASSERT_TRUE(load());
    // Eighteen values were queued for sixteen slots. None left over shows that both repeats were
    // drawn again.
    EXPECT_EQ(random.remaining(), 0u);
    const int want[17] = {0, 3, 16, 1, 9, 2, 10, 8, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    for (int slot = 1; slot <= 16; ++slot)
        EXPECT_EQ(state().Slots[static_cast<size_t>(slot)].ref(), teamRef(want[slot]))
            << "slot " << slot;
    // The order went through the draw file.
    const std::string drawn = folder.read("Files/TransferFile.kdk");
    // The 39 characters are two whole lines of 17, line ends included, and the start of a third:
    // teams 3, 16 and 1, as in slots 1 to 3. Team 16 is division 2, team 6.
    EXPECT_EQ(drawn.substr(0, 39), "1,1,3,#FALSE#,0\r\n1,2,6,#FALSE#,0\r\n1,1,1");
}

TEST_F(StageCycle, RandomisedFinalsDrawAStrongPairAndAWeakPairIntoEveryGroup) {
    finals(true);
    ASSERT_TRUE(load());
    for (int slot = 1; slot <= 16; ++slot) {
        const TeamRef ref = state().Slots[static_cast<size_t>(slot)].ref();
        const int team = (ref.DivisionNo - 1) * 10 + ref.TeamNo;
        // Nothing is queued here, so only the pattern is checked: the eight strongest in odd
        // slots. Any four slots in a row then hold two strong and two weak teams.
        EXPECT_EQ(team <= 8, slot % 2 == 1) << "slot " << slot << " holds team " << team;
    }
}

TEST_F(StageCycle, SeedingIsStableForEqualSkills) {
    finals();
    // Rewrites the teams after finals() and before the load, so the championship starts with these
    // skills: odd teams 80, even teams 70.
    writeTeams(16, [](int t) { return t % 2 == 1 ? 80 : 70; });
    ASSERT_TRUE(load());
    championship->SeedBySkill();
    // Within each skill the entrants' order must survive the sort: for k = 3, team 5 is in slot 3
    // and team 6 in slot 11.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(state().Slots[static_cast<size_t>(k)].ref(), teamRef(2 * k - 1));
        EXPECT_EQ(state().Slots[static_cast<size_t>(k + 8)].ref(), teamRef(2 * k));
    }
}

TEST_F(StageCycle, AllLevelTeamsAreStillDrawn) {
    finals(true);
    writeTeams(16, [](int) { return 70; });
    for (int k = 1; k <= 8; ++k) {
        // With equal skills the seeding leaves team t in place t, so the changed order can come
        // only from these draws: slots 1 to 4 get teams 8, 9, 7 and 10.
        random.pushBetween(1, 8, 9 - k);
        random.pushBetween(9, 16, 8 + k);
    }
    ASSERT_TRUE(load());
    EXPECT_EQ(random.remaining(), 0u);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(state().Slots[static_cast<size_t>(2 * k - 1)].ref(), teamRef(9 - k));
        EXPECT_EQ(state().Slots[static_cast<size_t>(2 * k)].ref(), teamRef(8 + k));
    }
}

TEST_F(StageCycle, FinalsOfQualifyingOpenWithTheHostInSlotOne) {
    full();
    // As delivered, the host (entrant 51) is the first team of the first
    // division; the qualifiers are teams 2 to 51.
    std::string text;
    for (int t = 2; t <= 51; ++t)
        text += "1," + std::to_string(teamRef(t).DivisionNo) + "," +
                std::to_string(teamRef(t).TeamNo) + ",#FALSE#\r\n";
    folder.write("Files/TournamentTemp.kdk", text + "1,1,1,#FALSE#\r\n");
    ASSERT_TRUE(load());
    // The caption alone is not enough to stop on, because the first stage ends with "Next Round"
    // as well.
    while (!(state().StageNo == 2 && view().cmdPlayNext.caption == "Next Round"))
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);

    // The seeded draw of the finals: the host, the strongest, is seeded
    // first; the draw gives slot 1 the second seed and slot 3 the host.
    random.pushBetween(1, 8, 2);
    random.pushBetween(9, 16, 9);
    random.pushBetween(1, 8, 1);
    // The strong draw for each pair was queued one turn earlier, so each turn adds the weak one
    // first and the last turn adds only that. The whole queue runs 2, 9, 1, 10, 3, 11 and so on to
    // 8, 16.
    for (int k = 2; k <= 8; ++k) {
        random.pushBetween(9, 16, 8 + k);
        if (k < 8)
            random.pushBetween(1, 8, k + 1);
    }
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().StageNo, 3);
    EXPECT_EQ(state().SlotCount, 16);
    EXPECT_EQ(state().Slots[1].ref(), (TeamRef{1, 1, 1})) << "moved to slot 1 after the draw";
    const std::string drawn = folder.read("Files/TransferFile.kdk");
    // The nested finds step over two line ends to the start of the third line. The file keeps the
    // order as drawn; the host's move to slot 1 shows only in the state.
    EXPECT_EQ(drawn.find("1,1,1,"), drawn.find("\r\n", drawn.find("\r\n") + 2) + 2)
        << "the draw itself put the host third";
    EXPECT_EQ(view().lblRoundDesc.text, "Group Stage - Game 1");
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(StageCycle, ButtonCaptionsFollowTheMatchdaysAndStages) {
    finals();
    ASSERT_TRUE(load());
    for (int fixture = 1; fixture <= 8; ++fixture)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Matches");
    EXPECT_FALSE(view().shpMarkerVisible);
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().MatchdayNo, 2);
    EXPECT_EQ(view().lblRoundDesc.text, "Group Stage - Game 2");
    EXPECT_EQ(view().cmdPlayNext.caption, "Play Next Match");
    // Seventeen presses are the 8 fixtures of matchday two, one "Next Matches" and the 8 fixtures
    // of matchday three.
    for (int press = 0; press < 17; ++press)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Round");
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().StageNo, 2);
    EXPECT_EQ(view().lblRoundDesc.text, "Quarter-Finals");
    EXPECT_EQ(view().cmdGroups.caption, "View Groups") << "the final tables stay viewable";
    EXPECT_EQ(state().FixtureCount, 4);
    EXPECT_EQ(state().MatchdayCount, 1);
}

// A stage whose draw file cannot be written used to end the championship
// halfway; the press is now undone whole and can be repeated.
TEST_F(StageCycle, ADrawFileThatCannotBeWrittenLeavesTheStageToStartAgain) {
    finals();
    auto stages = finalsStages();
    // Index 1 is stage 2. It needs a seeded draw, or starting it would write no draw file and
    // nothing could fail.
    stages[1].SeededDraw = kFlagYes;
    writeStages("valochamp", stages);
    ASSERT_TRUE(load());
    while (view().cmdPlayNext.caption != "Next Round")
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    const ChampionshipState before = state();
    const auto drawFile = folder.path() / "Files" / "TransferFile.kdk";
    // A directory under the file's own name makes opening it for writing fail.
    std::filesystem::create_directories(drawFile);

    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    // Stay is also what a successful press returns, so the failure has to be read from the message
    // and the unchanged stage.
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("TransferFile.kdk"), std::string::npos) << messages.errors[0];
    EXPECT_FALSE(championship->broken());
    EXPECT_EQ(state().StageNo, 1);
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Round");
    for (int slot = 1; slot <= 16; ++slot)
        EXPECT_EQ(state().Slots[static_cast<size_t>(slot)].ref(),
                  before.Slots[static_cast<size_t>(slot)].ref());

    std::filesystem::remove_all(drawFile);
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().StageNo, 2);
    EXPECT_EQ(state().SlotCount, 8);
    // Still the one message from the first attempt: the repeated press added none.
    EXPECT_EQ(messages.errors.size(), 1u);
}

TEST_F(StageCycle, QuitLeavesAtOnce) {
    finals();
    ASSERT_TRUE(load());
    EXPECT_EQ(championship->cmdQuitClick(), ChampionshipNext::ShowTitle);
}

} // namespace
} // namespace kickdeck::test
