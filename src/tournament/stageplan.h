#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tournament/stagerecord.h"

namespace kickdeck {

struct ChampionshipValues;

// How a stage's slots are filled from the stage before it.
enum class StageEntry {
    FromEntrants,          // stage 1: the entrants in their order
    LeaveQualifyingGroups, // runners-up to 1..10, host to 11, winners to 12..21
    LeavePlayOffs,         // play-off winners, the host and the group winners
    QuarterFinalTable,     // four groups of four into the quarter-final table
    LeaveGroups,           // the first two of every group, in slot order
    AdvanceWinners,        // the winner of every tie
};

// Everything the stage cycle needs to know about one stage, worked out once
// when the championship starts. The two built-in championships differ from
// a plain run of stages only here, so the stage cycle and the load's check
// read the same answers and cannot drift apart.
struct StageStep {
    StageRecord record;
    StageEntry entry = StageEntry::FromEntrants;
    int groupSize = 0; // 4 or 5 in a group stage, 0 in a knockout stage
    int slotCount = 0;
    int matchdayCount = 0;
    int fixtureCount = 0;
    int pageStep = 16;              // list positions per page: 20 where one in five rests
    bool shuffleGroups = false;     // the qualifying groups with randomized groups
    bool drawBySkill = false;       // seeded and drawn because the groups are randomized
    bool hostToFirstSlot = false;   // after a draw, team (1, 1, 1) opens the first group
    bool numberedMatchdays = false; // the round caption says " - Game n"

    bool isGroupStage() const { return groupSize != 0; }
    bool twoLegs() const { return record.TwoLegs != 0; }
    // Sorted by skill and drawn at the start of the stage.
    bool drawn() const { return record.SeededDraw != 0 || drawBySkill; }
};

// The stages of one championship, 1-based (stages[0] is unused).
struct StagePlan {
    bool qualifyingAndFinals = false; // "valochampfull"
    bool finalsOnly = false;          // "valochamp"
    std::vector<StageStep> stages;

    int stageCount() const { return static_cast<int>(stages.size()) - 1; }
    const StageStep& stage(int stageNo) const { return stages.at(static_cast<size_t>(stageNo)); }
};

// The two built-in championships are known by their base name in any
// letter case, as their files are found.
bool isQualifyingAndFinals(const std::string& baseName);
bool isFinalsOnly(const std::string& baseName);

// Walks the stages as the stage cycle will and makes sure every one can be
// played: groups that divide their slots and meet once or twice, ties that
// pair them and always end with a winner, the fixed moves between the
// built-in stages, and a final of two. `records` is 1-based. Throws
// FileError naming the stage file and the record that cannot work.
StagePlan buildStagePlan(const std::string& baseName, int teamCount, bool randomizeGroups,
                         const std::vector<StageRecord>& records);
StagePlan buildStagePlan(const ChampionshipValues& values, const std::vector<StageRecord>& records);

// Stage records 1 to `stageCount` of the championship's stage file (1-based,
// element 0 empty); records after them are not the championship's and are
// left unread. A file with fewer, or one too big to be a stage file, is a
// FileError naming the file and, when `listLine` is given, that line of the
// championship list.
std::vector<StageRecord> readChampionshipStages(const std::filesystem::path& programFolder,
                                                const std::string& baseName, int stageCount,
                                                int listLine);

// The check made when a championship is chosen and again when it starts:
// its stages read and planned as above.
StagePlan loadStagePlan(const std::filesystem::path& programFolder,
                        const ChampionshipValues& values);

} // namespace kickdeck
