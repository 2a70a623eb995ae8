#pragma once

#include <array>
#include <string>
#include <vector>

#include "teams/teamfiles.h"
#include "tournament/stagerecord.h"

namespace kickdeck {

// One slot of the championship: the team, who plays it, its form and its
// goals in the fixture (over two legs, the aggregate).
struct Entrant {
    int CountryNo = 0;
    int DivisionNo = 0;
    int TeamNo = 0;
    bool IsHuman = false;
    int Form = 0; // -10 to 10
    int Goals = 0;

    TeamRef ref() const { return {CountryNo, DivisionNo, TeamNo}; }
};

// A slot's line in its group table.
struct TableRow {
    int Played = 0;
    int Won = 0;
    int Drawn = 0;
    int Lost = 0;
    int GoalsFor = 0;
    int GoalsAgainst = 0;
    int Points = 0;
};

// The qualifying groups have the most slots of any stage: ten groups of five
// and the host.
constexpr int kMaxSlots = 51;
constexpr int kFixtureRows = 4;
constexpr int kMaxMatchdays = 10;
constexpr int kQualifyingGroups = 10;

// The tables of the last group stage as it ended, kept so the player can
// still look at them once the knockout rounds have begun. The slots are
// copied whole because the next stage reorders the live ones.
struct KeptGroupTables {
    bool Kept = false;
    int GroupSize = 4;
    int SlotCount = 0;
    std::array<Entrant, kMaxSlots + 1> Slots{};
    std::array<TableRow, kMaxSlots + 1> Table{};
    std::array<int, kMaxSlots + 1> GroupPos{};
};

// The running championship. Slot 0 of the slot arrays is scratch, as are
// index 0 of the other numbered arrays, so Slots[1] is slot 1.
struct ChampionshipState {
    int StageNo = 0;
    StageRecord Stage;
    int SlotCount = 0;
    std::array<Entrant, kMaxSlots + 1> Slots{};
    int MatchdayNo = 0;
    int MatchdayCount = 0;
    int FixtureNo = 1;
    int FixtureCount = 0;
    std::array<int, 3> FixtureSlots{}; // 1 home, 2 away
    bool OnScreen = false;
    std::array<TableRow, kMaxSlots + 1> Table{};
    std::array<int, kMaxSlots + 1> GroupPos{};
    // FixtureTable[row][matchday]: rows 1 and 2 the home and away pot of a
    // group's first fixture, rows 3 and 4 of its second.
    std::array<std::array<int, kMaxMatchdays + 1>, kFixtureRows + 1> FixtureTable{};
    std::array<int, kQualifyingGroups + 1> GroupOrder{};
    bool DrawBySkill = false;
    // Each slot's goals as the first leg ended, set as a second leg starts.
    std::array<int, kMaxSlots + 1> FirstLegGoals{};
    KeptGroupTables KeptGroups;

    // What the screen is showing.
    int ListTop = 0;
    bool GroupsShown = false;
    int GroupShown = 1;
};

} // namespace kickdeck
