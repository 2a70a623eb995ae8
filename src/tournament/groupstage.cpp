/*
 * Lays out the fixtures of group stages, keeps their tables and moves the teams that go through
 * into the slots of the next stage. It all works on one ChampionshipState: a fixture table is set
 * for the group size, groupFixtureSlots turns its pots into slots, and each result recorded from
 * the slots' Goals leads to a new ranking in GroupPos. The functions that leave a stage rank once
 * more, rewrite Slots by GroupPos and then lower SlotCount, which the ranking needs at its old
 * value to find the groups.
 */
#include "tournament/groupstage.h"

namespace kickdeck {

namespace {

struct Pairing {
    // Pots within a group, counted from 1; groupFixtureSlots adds the group's offset.
    int home1, away1, home2, away2;
};

// Matchdays 4 to 6 repeat 1 to 3 with the grounds exchanged.
constexpr Pairing kFixturesOf4[6] = {
    {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 1, 2, 4}, {2, 1, 4, 3}, {3, 2, 1, 4}, {1, 3, 4, 2},
};

// Ten matchdays: every pair meets once at each ground, and the pot that is
// not named rests (3, 4, 2, 1, 5, then the same again).
constexpr Pairing kFixturesOf5[10] = {
    {2, 5, 4, 1}, {5, 3, 1, 2}, {5, 1, 4, 3}, {5, 4, 3, 2}, {2, 4, 1, 3},
    {5, 2, 1, 4}, {3, 5, 2, 1}, {1, 5, 3, 4}, {4, 5, 2, 3}, {4, 2, 3, 1},
};

// Clears the whole table first, so matchdays past N hold zeros and nothing is left of a longer
// table set before. Rows 1 and 2 take the first fixture's home and away pot, rows 3 and 4 the
// second's.
template <size_t N> void setFixtures(ChampionshipState& state, const Pairing (&table)[N]) {
    state.FixtureTable = {};
    for (size_t m = 0; m < N; ++m) {
        state.FixtureTable[1][m + 1] = table[m].home1;
        state.FixtureTable[2][m + 1] = table[m].away1;
        state.FixtureTable[3][m + 1] = table[m].home2;
        state.FixtureTable[4][m + 1] = table[m].away2;
    }
}

// Where the winner and the runner-up of each group of four go in the
// quarter-finals: winners of groups 1 and 2 meet the other's runner-up, and
// so do groups 3 and 4.
struct QuarterFinalPlaces {
    int winner, runnerUp;
};
// Entry 0 is a filler, so that the group number is the index. Slots 1 and 2 get the winner of
// group 1 and the runner-up of group 2, slots 5 and 6 the runner-up of group 1 and the winner of
// group 2.
constexpr QuarterFinalPlaces kQuarterFinalTable[5] = {{0, 0}, {1, 5}, {6, 2}, {3, 7}, {8, 4}};

} // namespace

void SetFixturesOf4(ChampionshipState& state) {
    setFixtures(state, kFixturesOf4);
}

void SetFixturesOf5(ChampionshipState& state) {
    setFixtures(state, kFixturesOf5);
}

std::pair<int, int> groupFixtureSlots(const ChampionshipState& state, int groupSize, int matchdayNo,
                                      int fixtureNo) {
    // Odd fixtures are a group's first, even ones its second. With groups of four, fixture 4 on
    // matchday 1 gives group 2, row 3 and an offset of 4; pots 3 and 4 become slots 7 and 8.
    const int group = (fixtureNo + 1) / 2;
    const int row = fixtureNo % 2 == 1 ? 1 : 3;
    const int first = groupSize * (group - 1);
    const auto& table = state.FixtureTable;
    return {first + table[static_cast<size_t>(row)][static_cast<size_t>(matchdayNo)],
            first + table[static_cast<size_t>(row + 1)][static_cast<size_t>(matchdayNo)]};
}

// Reads Goals as they stand, so it must run after the fixture's goals are in and once per fixture,
// because a second call would count the same result again.
void RecordGroupResult(ChampionshipState& state, int home, int away, int groupSize) {
    TableRow& h = state.Table[static_cast<size_t>(home)];
    TableRow& a = state.Table[static_cast<size_t>(away)];
    const int goalsH = state.Slots[static_cast<size_t>(home)].Goals;
    const int goalsA = state.Slots[static_cast<size_t>(away)].Goals;
    ++h.Played;
    ++a.Played;
    if (goalsH > goalsA) {
        ++h.Won;
        h.Points += 3;
        ++a.Lost;
    } else if (goalsH < goalsA) {
        ++a.Won;
        a.Points += 3;
        ++h.Lost;
    } else {
        ++h.Drawn;
        ++a.Drawn;
        ++h.Points;
        ++a.Points;
    }
    h.GoalsFor += goalsH;
    h.GoalsAgainst += goalsA;
    a.GoalsFor += goalsA;
    a.GoalsAgainst += goalsH;
    RankGroups(state, groupSize);
}

// The comparison is strict: teams level on points, difference and goals scored give false
// whichever way round they are asked.
bool RanksBelow(const ChampionshipState& state, int i, int j) {
    const TableRow& a = state.Table[static_cast<size_t>(i)];
    const TableRow& b = state.Table[static_cast<size_t>(j)];
    if (a.Points != b.Points)
        return a.Points < b.Points;
    const int differenceA = a.GoalsFor - a.GoalsAgainst;
    const int differenceB = b.GoalsFor - b.GoalsAgainst;
    if (differenceA != differenceB)
        return differenceA < differenceB;
    return a.GoalsFor < b.GoalsFor;
}

// A position is the group size less the rivals a slot ranks above: in a group of four, three below
// gives 4 - 3 = 1. Slots outside a full group count none and get the last position, so they are
// not taken for winners or runners-up.
void RankGroups(ChampionshipState& state, int groupSize) {
    // Each slot counts the rivals it ranks above; the earlier slot wins a
    // complete tie, so no two positions of a group are equal.
    std::array<int, kMaxSlots + 1> above{};
    const int groups = state.SlotCount / groupSize;
    for (int g = 0; g < groups; ++g) {
        const int first = groupSize * g + 1;
        for (int i = first; i < first + groupSize; ++i)
            for (int j = i + 1; j < first + groupSize; ++j)
                ++above[static_cast<size_t>(RanksBelow(state, i, j) ? j : i)];
    }
    for (int slot = 1; slot <= kMaxSlots; ++slot)
        state.GroupPos[static_cast<size_t>(slot)] = groupSize - above[static_cast<size_t>(slot)];
}

void RandomGroupOrder(ChampionshipState& state, Random& random) {
    for (int i = 1; i <= kQualifyingGroups; ++i) {
        int v = 0;
        bool taken = true;
        // Draws again until the number is not among the entries already filled; entries from i on
        // may still hold an older order and are not looked at.
        while (taken) {
            random.reseed();
            v = random.between(1, kQualifyingGroups);
            taken = false;
            for (int k = 1; k < i; ++k)
                taken = taken || state.GroupOrder[static_cast<size_t>(k)] == v;
        }
        state.GroupOrder[static_cast<size_t>(i)] = v;
    }
}

// Each pot gets its own order, so teams that shared a group are drawn apart independently. If
// GroupOrder[3] is 7 for pot 2, the team in slot 32 goes to slot 12. GroupOrder is left holding
// the order of pot 5.
void ShuffleGroups(ChampionshipState& state, Random& random) {
    const auto copy = state.Slots;
    for (int pot = 1; pot <= 5; ++pot) {
        RandomGroupOrder(state, random);
        for (int g = 1; g <= kQualifyingGroups; ++g) {
            const int from = 5 * (state.GroupOrder[static_cast<size_t>(g)] - 1) + pot;
            state.Slots[static_cast<size_t>(5 * (g - 1) + pot)] = copy[static_cast<size_t>(from)];
        }
    }
}

void LeaveQualifyingGroups(ChampionshipState& state) {
    RankGroups(state, 5);
    // The runners-up are written over slots whose winners are still to be read, hence the copy.
    const auto copy = state.Slots;
    int next = 1;
    for (int slot = 1; slot <= 50; ++slot)
        if (state.GroupPos[static_cast<size_t>(slot)] == 2)
            state.Slots[static_cast<size_t>(next++)] = copy[static_cast<size_t>(slot)];
    state.Slots[static_cast<size_t>(next++)] = copy[51];
    for (int slot = 1; slot <= 50; ++slot)
        if (state.GroupPos[static_cast<size_t>(slot)] == 1)
            state.Slots[static_cast<size_t>(next++)] = copy[static_cast<size_t>(slot)];
    // Only the ten runners-up play next; the host and the winners wait in slots 11 to 21, past the
    // count.
    state.SlotCount = 10;
}

void LeaveGroupsForQuarterFinals(ChampionshipState& state) {
    RankGroups(state, 4);
    // The places overlap the groups still to be read, so they are read from
    // a copy.
    const auto copy = state.Slots;
    for (int g = 1; g <= 4; ++g)
        for (int slot = 4 * g - 3; slot <= 4 * g; ++slot) {
            const int pos = state.GroupPos[static_cast<size_t>(slot)];
            const QuarterFinalPlaces& to = kQuarterFinalTable[g];
            if (pos == 1)
                state.Slots[static_cast<size_t>(to.winner)] = copy[static_cast<size_t>(slot)];
            else if (pos == 2)
                state.Slots[static_cast<size_t>(to.runnerUp)] = copy[static_cast<size_t>(slot)];
        }
    state.SlotCount = 8;
}

// Works in place without a copy: next never runs ahead of slot, so a team is written only to a
// slot already read. SlotCount is halved after the loop, which still needs the full count as its
// limit.
void LeaveGroups(ChampionshipState& state) {
    RankGroups(state, 4);
    int next = 1;
    for (int slot = 1; slot <= state.SlotCount; ++slot) {
        const int pos = state.GroupPos[static_cast<size_t>(slot)];
        if (pos == 1 || pos == 2)
            state.Slots[static_cast<size_t>(next++)] = state.Slots[static_cast<size_t>(slot)];
    }
    state.SlotCount /= 2;
}

} // namespace kickdeck
