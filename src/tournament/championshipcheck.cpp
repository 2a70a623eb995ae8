#include "tournament/championshipcheck.h"

#include "base/fileerror.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

namespace {

std::string describe(const StageRecord& stage, int stageNo) {
    return "stage " + std::to_string(stageNo) + " (" + displayName(stage) + ")";
}

} // namespace

void checkChampionshipStructure(const std::string& baseName, int teamCount,
                                const std::vector<StageRecord>& stages) {
    const std::string file = stageFileName(baseName);
    const bool full = baseName == "valochampfull";
    const int stageCount = static_cast<int>(stages.size()) - 1;
    // A fault of the whole file (the team count) names no record.
    auto fail = [&](int stageNo, const std::string& expected) {
        if (stageNo < 1)
            throw FileError(file, 0, expected);
        throw FileError::atRecord(file, stageNo, expected);
    };
    if (teamCount < 2 || teamCount > kMaxSlots)
        fail(0, "a championship of 2 to " + std::to_string(kMaxSlots) + " teams cannot have " +
                    std::to_string(teamCount));
    if (full && teamCount != kMaxSlots)
        fail(0, "qualifying and finals need 51 teams (50 in the groups and the host), not " +
                    std::to_string(teamCount));

    int slots = teamCount;
    for (int stageNo = 1; stageNo <= stageCount; ++stageNo) {
        const StageRecord& stage = stages[static_cast<size_t>(stageNo)];
        const std::string what = describe(stage, stageNo);
        if (stageNo == 1 && full) {
            if (stage.IsGroupStage == 0)
                fail(stageNo, what + " to be the qualifying groups, a group stage");
            slots = 50;
        } else if (stageNo > 1) {
            const StageRecord& before = stages[static_cast<size_t>(stageNo - 1)];
            if (full && stageNo == 2) {
                slots = 10;
            } else if (full && stageNo == 3) {
                if (before.IsGroupStage != 0)
                    fail(stageNo - 1, "the play-offs to be a knockout stage");
                slots = 16;
            } else if ((!full && baseName == "valochamp" && stageNo == 2) ||
                       (full && stageNo == 4)) {
                if (before.IsGroupStage == 0 || slots != 16)
                    fail(stageNo - 1, describe(before, stageNo - 1) +
                                          " to be four groups of four before the quarter-finals");
                slots = 8;
            } else {
                slots /= 2;
            }
        }
        if (stage.IsGroupStage != 0) {
            const int groupSize = stageNo == 1 && full ? 5 : 4;
            if (slots < groupSize || slots % groupSize != 0)
                fail(stageNo, what + " to split its " + std::to_string(slots) +
                                  " teams into groups of " + std::to_string(groupSize));
            // A second leg swaps the two slots of every pair, which in a
            // group would hand each team its neighbour's table line.
            if (stage.TwoLegs != 0)
                fail(stageNo, what + " to be played in one leg, as a group stage");
            if (groupSize == 4 && stage.RoundRobins != 1 && stage.RoundRobins != 2)
                fail(stageNo, what + " to play each pair once or twice (RoundRobins 1 or 2), not " +
                                  std::to_string(stage.RoundRobins));
        } else if (slots < 2 || slots % 2 != 0) {
            fail(stageNo, what + " to pair its " + std::to_string(slots) + " teams into ties");
        }
    }
    const StageRecord& last = stages.back();
    if (stageCount < 1 || last.IsGroupStage != 0 || slots != 2)
        fail(stageCount, "the last stage to be a final of two teams");
}

} // namespace kickdeck
