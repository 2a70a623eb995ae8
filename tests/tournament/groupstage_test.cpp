/*
 * Checks the group stage from the draw to the teams that go through: who meets whom on each
 * matchday, what a result adds to the table, how groups are ranked and which slot each qualifier
 * takes next. The tests write goals, table lines or team numbers straight into a fresh
 * ChampionshipState, call the function under test and read the state back, so no earlier stage has
 * to be played. Slots count from 1 and groups lie one after another: with five to a group, group 4
 * holds slots 16 to 20.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/random.h"
#include "tournament/groupstage.h"

namespace kickdeck {
namespace {

// Gives slot `slot` a table line of points, goals for and goals against.
void setLine(ChampionshipState& s, int slot, int points, int goalsFor, int goalsAgainst) {
    // Only the three values that ranking compares are set; matches played, won, drawn and lost
    // stay as they were. Positions do not change until a ranking runs.
    TableRow& row = s.Table[static_cast<size_t>(slot)];
    row.Points = points;
    row.GoalsFor = goalsFor;
    row.GoalsAgainst = goalsAgainst;
}

// Marks every slot with its own number so moves can be followed.
void numberSlots(ChampionshipState& s, int count) {
    for (int slot = 1; slot <= count; ++slot)
        s.Slots[static_cast<size_t>(slot)].TeamNo = slot;
}

// Every pair of pots over a fixture table: how often each (home, away) meets
// and how often each pot rests.
struct TableCount {
    // The key is ordered, so 2 v 5 and 5 v 2 count as two meetings.
    std::map<std::pair<int, int>, int> meetings;
    // A pot that never rests gets no entry, so an empty map means that no pot rested.
    std::map<int, int> rests;
};

// Reads fixtures 1 and 2 of each matchday, both group 1's, where slot and pot numbers are the
// same. The fixture table must have been set in the state first.
TableCount countTable(const ChampionshipState& s, int groupSize, int matchdays) {
    TableCount count;
    for (int m = 1; m <= matchdays; ++m) {
        std::set<int> playing;
        for (int k = 1; k <= 2; ++k) {
            const auto [home, away] = groupFixtureSlots(s, groupSize, m, k);
            ++count.meetings[{home, away}];
            playing.insert(home);
            playing.insert(away);
        }
        EXPECT_EQ(playing.size(), 4u) << "matchday " << m << " names a pot twice";
        for (int pot = 1; pot <= groupSize; ++pot)
            if (!playing.count(pot))
                ++count.rests[pot];
    }
    return count;
}

// Ten matchdays of two fixtures give 20 meetings, as many as the ordered pairs of five pots (5 *
// 4), so each pair fits exactly once. One pot rests a matchday, ten rests in all or two each.
TEST(FixtureTables, GroupsOfFiveMeetHomeAndAwayAndEveryPotRestsTwice) {
    ChampionshipState s;
    SetFixturesOf5(s);
    const TableCount count = countTable(s, 5, 10);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(count.rests.at(i), 2) << "pot " << i;
        for (int j = 1; j <= 5; ++j) {
            if (i == j)
                continue;
            // A missing pair counts as 0 here because at() would throw, and the failure would not
            // name the pair.
            EXPECT_EQ(count.meetings.count({i, j}) ? count.meetings.at({i, j}) : 0, 1)
                << i << " v " << j;
        }
    }
    // Matchday 1: 2 v 5 and 4 v 1, pot 3 rests.
    EXPECT_EQ(groupFixtureSlots(s, 5, 1, 1), std::make_pair(2, 5));
    EXPECT_EQ(groupFixtureSlots(s, 5, 1, 2), std::make_pair(4, 1));
}

// Both counts read the same table. Its first three matchdays hold the six pairs of four pots once,
// in either direction; all six hold the twelve ordered pairs.
TEST(FixtureTables, GroupsOfFourMeetOnceInThreeMatchdaysAndReturnTheVisitInSix) {
    ChampionshipState s;
    SetFixturesOf4(s);
    const TableCount once = countTable(s, 4, 3);
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            EXPECT_EQ(once.meetings.count({i, j}) + once.meetings.count({j, i}), 1u);
    const TableCount twice = countTable(s, 4, 6);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            if (i == j)
                continue;
            EXPECT_EQ(twice.meetings.at({i, j}), 1) << i << " v " << j;
        }
    EXPECT_TRUE(twice.rests.empty());
}

// Fixture k belongs to group (k + 1) / 2, rounded down, and odd numbers are a group's first.
// Fixture 7 gives group 4, whose slots start after 5 * 3 = 15; in groups of four they start after
// 12.
TEST(FixtureTables, FixturesGoGroupByGroupTwoToAGroup) {
    ChampionshipState s;
    SetFixturesOf5(s);
    // Fixture 7 is group 4's first: on matchday 2 that is 5 v 3.
    EXPECT_EQ(groupFixtureSlots(s, 5, 2, 7), std::make_pair(15 + 5, 15 + 3));
    // Fixture 20 is group 10's second: on matchday 10 that is 3 v 1.
    EXPECT_EQ(groupFixtureSlots(s, 5, 10, 20), std::make_pair(45 + 3, 45 + 1));
    SetFixturesOf4(s);
    // Fixture 8 is group 4's second: on matchday 2 that is 4 v 1.
    EXPECT_EQ(groupFixtureSlots(s, 4, 2, 8), std::make_pair(12 + 4, 12 + 1));
}

struct ResultCase {
    const char* name;
    int home, away;
    // The values run played, won, drawn, lost, goals for, goals against, points: a 3:1 home win is
    // {1, 1, 0, 0, 3, 1, 3}.
    TableRow homeRow, awayRow;
};

class GroupResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GroupResult, WinsThreeDrawOneLossNothing) {
    const ResultCase& c = GetParam();
    ChampionshipState s;
    s.SlotCount = 4;
    s.Slots[1].Goals = c.home;
    s.Slots[2].Goals = c.away;
    RecordGroupResult(s, 1, 2, 4);
    for (auto [slot, want] : {std::pair{1, c.homeRow}, std::pair{2, c.awayRow}}) {
        const TableRow& got = s.Table[static_cast<size_t>(slot)];
        SCOPED_TRACE(slot);
        EXPECT_EQ(got.Played, 1);
        EXPECT_EQ(got.Played, got.Won + got.Drawn + got.Lost);
        EXPECT_EQ(got.Won, want.Won);
        EXPECT_EQ(got.Drawn, want.Drawn);
        EXPECT_EQ(got.Lost, want.Lost);
        EXPECT_EQ(got.GoalsFor, want.GoalsFor);
        EXPECT_EQ(got.GoalsAgainst, want.GoalsAgainst);
        EXPECT_EQ(got.Points, want.Points);
    }
    // The table is ranked at once: the winner, or the home side of a draw,
    // tops the group.
    EXPECT_EQ(s.GroupPos[c.home >= c.away ? 1 : 2], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GroupResult,
    ::testing::Values(ResultCase{"HomeWin", 3, 1, {1, 1, 0, 0, 3, 1, 3}, {1, 0, 0, 1, 1, 3, 0}},
                      ResultCase{"AwayWin", 0, 2, {1, 0, 0, 1, 0, 2, 0}, {1, 1, 0, 0, 2, 0, 3}},
                      ResultCase{"Draw", 1, 1, {1, 0, 1, 0, 1, 1, 1}, {1, 0, 1, 0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RankCase {
    const char* name;
    // Points, goals for, goals against of slots 1 to 4.
    int line[4][3];
    // The place of each slot, not the slot in each place: points of 1, 3, 0 and 9 give {3, 2, 4,
    // 1}.
    int pos[4];
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, PointsThenGoalDifferenceThenGoalsThenSlot) {
    const RankCase& c = GetParam();
    ChampionshipState s;
    // Eight slots make two groups of four, which shows that the lines of one group do not affect
    // the other.
    s.SlotCount = 8;
    for (int i = 0; i < 4; ++i)
        setLine(s, i + 1, c.line[i][0], c.line[i][1], c.line[i][2]);
    RankGroups(s, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.GroupPos[static_cast<size_t>(i + 1)], c.pos[i]) << "slot " << i + 1;
    // The untouched second group ranks in slot order.
    for (int slot = 5; slot <= 8; ++slot)
        EXPECT_EQ(s.GroupPos[static_cast<size_t>(slot)], slot - 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ranking,
    ::testing::Values(
        RankCase{"NoResultsSlotOrder", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {1, 2, 3, 4}},
        RankCase{"PointsFirst", {{1, 9, 0}, {3, 1, 5}, {0, 0, 0}, {9, 0, 0}}, {3, 2, 4, 1}},
        // 3:1 beats 5:4 on 4 points: goal difference before goals scored.
        RankCase{
            "DifferenceBeforeGoals", {{4, 5, 4}, {4, 3, 1}, {0, 0, 0}, {0, 0, 9}}, {2, 1, 3, 4}},
        RankCase{
            "GoalsWhenDifferenceLevel", {{4, 2, 1}, {4, 5, 4}, {0, 0, 0}, {0, 0, 0}}, {2, 1, 3, 4}},
        RankCase{"LevelOnAllLowerSlotFirst",
                 {{0, 0, 0}, {0, 0, 0}, {4, 3, 3}, {4, 3, 3}},
                 {3, 4, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 50 is the last of group 10. Its points lift it to first and push slots 46 to 49 down one
// place each, while group 1 keeps its slot order.
TEST(Ranking, GroupsOfFiveRankOneToFive) {
    ChampionshipState s;
    s.SlotCount = 50;
    setLine(s, 50, 3, 1, 0);
    RankGroups(s, 5);
    EXPECT_EQ(s.GroupPos[50], 1);
    EXPECT_EQ(s.GroupPos[46], 2);
    EXPECT_EQ(s.GroupPos[49], 5);
    EXPECT_EQ(s.GroupPos[1], 1);
    EXPECT_EQ(s.GroupPos[5], 5);
}

TEST(ShuffleGroups, EveryTeamKeepsItsPotAndEveryGroupGetsOneOfEachPot) {
    ChampionshipState s;
    numberSlots(s, 51);
    SystemRandom random(3);
    ShuffleGroups(s, random);
    std::set<int> seen;
    bool moved = false;
    for (int slot = 1; slot <= 50; ++slot) {
        const int team = s.Slots[static_cast<size_t>(slot)].TeamNo;
        // The remainder is the pot: team 7 has (7 - 1) % 5 = 1, so it may stand in slots 2, 7, 12
        // and so on up to 47.
        EXPECT_EQ((team - 1) % 5, (slot - 1) % 5) << "slot " << slot << " holds team " << team;
        seen.insert(team);
        moved = moved || team != slot;
    }
    EXPECT_EQ(seen.size(), 50u);
    // A shuffle that moved nothing would pass the other checks, so at least one team must have
    // changed its slot.
    EXPECT_TRUE(moved);
    EXPECT_EQ(s.Slots[51].TeamNo, 51) << "the host skips qualifying";
}

TEST(ShuffleGroups, GroupOrderRedrawsAGroupAlreadyTaken) {
    ChampionshipState s;
    ScriptedRandom random;
    // Group 1 comes first, then 1 again (taken, drawn anew) and 2, and so on.
    random.pushBetween(1, 10, 1);
    // This repeat must be thrown away, so ten groups take eleven draws. If it were accepted, group
    // 1 would stand twice in the order and a draw would be left over.
    random.pushBetween(1, 10, 1);
    for (int v = 2; v <= 10; ++v)
        random.pushBetween(1, 10, 12 - v); // 10, 9, ..., 2
    RandomGroupOrder(s, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(s.GroupOrder[1], 1);
    EXPECT_EQ(s.GroupOrder[2], 10);
    EXPECT_EQ(s.GroupOrder[10], 2);
}

TEST(LeaveGroups, FourGroupsGoToTheQuarterFinalTable) {
    ChampionshipState s;
    s.SlotCount = 16;
    numberSlots(s, 16);
    // Group 1: slot 3 wins, slot 1 second. Group 2: slot 8 wins, slot 6
    // second. Groups 3 and 4 stay in slot order.
    setLine(s, 3, 9, 0, 0);
    setLine(s, 1, 6, 0, 0);
    setLine(s, 8, 9, 0, 0);
    setLine(s, 6, 6, 0, 0);
    LeaveGroupsForQuarterFinals(s);
    EXPECT_EQ(s.SlotCount, 8);
    // Index 0 is unused. The order is first of group 1, second of 2, first of 3, second of 4, then
    // second of 1, first of 2, second of 3, first of 4, which keeps two teams of one group apart.
    const int want[9] = {0, 3, 6, 9, 14, 1, 8, 10, 13};
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].TeamNo, want[slot]) << "slot " << slot;
}

TEST(LeaveGroups, OtherGroupStagesSendTheFirstTwoInSlotOrder) {
    ChampionshipState s;
    s.SlotCount = 8;
    numberSlots(s, 8);
    setLine(s, 4, 9, 0, 0); // group 1: 4 first, then 1
    setLine(s, 7, 9, 0, 0); // group 2: 7 first, then 5
    setLine(s, 5, 6, 0, 0);
    // No ranking is called beforehand, so the result depends on LeaveGroups working from the table
    // lines. Group 1 sends 4 and 1, but in slot order, so team 1 takes slot 1 although 4 won.
    LeaveGroups(s);
    EXPECT_EQ(s.SlotCount, 4);
    const int want[5] = {0, 1, 4, 5, 7};
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].TeamNo, want[slot]) << "slot " << slot;
}

// Old and new places overlap: slot 5 holds group 1's winner but receives group 5's runner-up, team
// 24. Team 5 must be read before that write, or it would be lost on its way to slot 12.
TEST(LeaveGroups, QualifyingSendsRunnersUpThenTheHostThenTheWinners) {
    ChampionshipState s;
    s.SlotCount = 50;
    numberSlots(s, 51);
    // In every group pot 5 wins and pot 4 is second.
    for (int g = 0; g < 10; ++g) {
        setLine(s, 5 * g + 5, 12, 0, 0);
        setLine(s, 5 * g + 4, 10, 0, 0);
    }
    LeaveQualifyingGroups(s);
    // Only the ten runners-up count as in play. The host in slot 11 and the winners in slots 12 to
    // 21 wait beyond SlotCount, so code that stops at the count does not reach them.
    EXPECT_EQ(s.SlotCount, 10);
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(s.Slots[static_cast<size_t>(g + 1)].TeamNo, 5 * g + 4);
        EXPECT_EQ(s.Slots[static_cast<size_t>(g + 12)].TeamNo, 5 * g + 5);
    }
    EXPECT_EQ(s.Slots[11].TeamNo, 51);
    EXPECT_EQ(s.Slots[22].TeamNo, 22) << "slots from 22 keep their entries";
}

} // namespace
} // namespace kickdeck
