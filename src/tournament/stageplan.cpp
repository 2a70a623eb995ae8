#include "tournament/stageplan.h"

#include <fstream>

#include "base/fileerror.h"
#include "base/paths.h"
#include "tournament/championshiplist.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

namespace {

std::string describe(const StageRecord& stage, int stageNo) {
    return "stage " + std::to_string(stageNo) + " (" + displayName(stage) + ")";
}

} // namespace

bool isQualifyingAndFinals(const std::string& baseName) {
    return sameName(baseName, "valochampfull");
}

bool isFinalsOnly(const std::string& baseName) {
    return sameName(baseName, "valochamp");
}

StagePlan buildStagePlan(const ChampionshipValues& values,
                         const std::vector<StageRecord>& records) {
    return buildStagePlan(values.BaseName, values.TeamCount, values.RandomizeGroups, records);
}

StagePlan buildStagePlan(const std::string& baseName, int teamCount, bool randomizeGroups,
                         const std::vector<StageRecord>& records) {
    const std::string file = stageFileName(baseName);
    StagePlan plan;
    plan.qualifyingAndFinals = isQualifyingAndFinals(baseName);
    plan.finalsOnly = isFinalsOnly(baseName);
    const bool full = plan.qualifyingAndFinals;
    const int stageCount = static_cast<int>(records.size()) - 1;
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

    plan.stages.resize(1);
    int slots = teamCount;
    for (int stageNo = 1; stageNo <= stageCount; ++stageNo) {
        StageStep step;
        step.record = records[static_cast<size_t>(stageNo)];
        const StageRecord& stage = step.record;
        const std::string what = describe(stage, stageNo);
        if (stageNo == 1) {
            step.entry = StageEntry::FromEntrants;
            if (full) {
                if (stage.IsGroupStage == 0)
                    fail(stageNo, what + " to be the qualifying groups, a group stage");
                slots = 50;
                step.shuffleGroups = randomizeGroups;
            } else {
                step.drawBySkill = plan.finalsOnly && randomizeGroups;
            }
        } else {
            const StageRecord& before = records[static_cast<size_t>(stageNo - 1)];
            if (full && stageNo == 2) {
                step.entry = StageEntry::LeaveQualifyingGroups;
                slots = 10;
            } else if (full && stageNo == 3) {
                if (before.IsGroupStage != 0)
                    fail(stageNo - 1, "the play-offs to be a knockout stage");
                step.entry = StageEntry::LeavePlayOffs;
                slots = 16;
            } else if ((plan.finalsOnly && stageNo == 2) || (full && stageNo == 4)) {
                if (before.IsGroupStage == 0 || slots != 16)
                    fail(stageNo - 1, describe(before, stageNo - 1) +
                                          " to be four groups of four before the quarter-finals");
                step.entry = StageEntry::QuarterFinalTable;
                slots = 8;
            } else {
                step.entry =
                    before.IsGroupStage != 0 ? StageEntry::LeaveGroups : StageEntry::AdvanceWinners;
                slots /= 2;
            }
        }
        step.slotCount = slots;
        step.hostToFirstSlot = full && stageNo == 3;
        step.numberedMatchdays =
            (plan.finalsOnly && stageNo == 1) || (full && (stageNo == 1 || stageNo == 3));
        if (stage.IsGroupStage != 0) {
            step.groupSize = stageNo == 1 && full ? 5 : 4;
            if (slots < step.groupSize || slots % step.groupSize != 0)
                fail(stageNo, what + " to split its " + std::to_string(slots) +
                                  " teams into groups of " + std::to_string(step.groupSize));
            // A second leg swaps the two slots of every pair, which in a
            // group would hand each team its neighbour's table line.
            if (stage.TwoLegs != 0)
                fail(stageNo, what + " to be played in one leg, as a group stage");
            // The qualifying groups have their own ten matchdays; only groups
            // of four count their matchdays by RoundRobins.
            if (step.groupSize == 4 && stage.RoundRobins != 1 && stage.RoundRobins != 2)
                fail(stageNo, what + " to play each pair once or twice (RoundRobins 1 or 2), not " +
                                  std::to_string(stage.RoundRobins));
            step.matchdayCount = step.groupSize == 5 ? 10 : 3 * stage.RoundRobins;
            step.fixtureCount = step.groupSize == 5 ? 20 : slots / 2;
            step.pageStep = step.groupSize == 5 ? 20 : 16;
        } else {
            if (slots < 2 || slots % 2 != 0)
                fail(stageNo, what + " to pair its " + std::to_string(slots) + " teams into ties");
            step.matchdayCount = stage.TwoLegs != 0 ? 2 : 1;
            step.fixtureCount = slots / 2;
        }
        plan.stages.push_back(step);
    }
    if (stageCount < 1 || records.back().IsGroupStage != 0 || slots != 2)
        fail(stageCount, "the last stage to be a final of two teams");
    // A tie played on the match screen must end with a winner: a level
    // score after the second half needs an extra period, and a level extra
    // period a shoot-out. Otherwise the tie could end level and no one could
    // go through. Checked once the shape of the whole is known to be sound,
    // so a stage in the wrong place is told as that.
    for (int stageNo = 1; stageNo <= stageCount; ++stageNo) {
        const StageRecord& stage = plan.stage(stageNo).record;
        if (stage.IsGroupStage == 0 &&
            (stage.Shootout == 0 || (stage.ExtraTime == 0 && stage.GoldenGoal == 0)))
            fail(stageNo, describe(stage, stageNo) +
                              " to end every tie with a winner (ExtraTime or GoldenGoal, and "
                              "Shootout), as a knockout stage");
    }
    return plan;
}

std::vector<StageRecord> readChampionshipStages(const std::filesystem::path& programFolder,
                                                const std::string& baseName, int stageCount,
                                                int listLine) {
    const std::string name = stageFileName(baseName);
    // A stage file that cannot be had is found through the base name, so the
    // list's line that gives it is named too.
    auto cannotHave = [&](const std::string& expected) {
        if (listLine < 1)
            return FileError(name, 0, expected);
        return FileError(name, 0,
                         expected + " (line " + std::to_string(listLine) + " of " +
                             kChampionshipListName + " gives the base name " +
                             quoteExcerpt(baseName) + ")");
    };
    if (!isPlainComponent(baseName))
        throw cannotHave("a championship base name that is one plain file name");
    const auto path = resolvePath(programFolder, name);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw cannotHave("a stage file, found a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw cannotHave("the file could not be opened");
    std::vector<StageRecord> stages = readStageFile(in, name, stageCount);
    const int held = static_cast<int>(stages.size()) - 1;
    if (held < stageCount) {
        if (listLine > 0)
            throw FileError::atLine(kChampionshipListName, listLine, 4, 0,
                                    "a stage count of at most " + std::to_string(held) +
                                        ", the stages " + name + " holds, found " +
                                        std::to_string(stageCount));
        throw FileError(name, 0,
                        "holds " + std::to_string(held) + " stages, but " + kChampionshipListName +
                            " gives the championship " + std::to_string(stageCount));
    }
    return stages;
}

StagePlan loadStagePlan(const std::filesystem::path& programFolder,
                        const ChampionshipValues& values) {
    if (values.StageCount < 1)
        throw FileError(kChampionshipListName, 0, "a stage count of 1 or more");
    if (values.TeamCount < 2 || values.TeamCount > kMaxSlots)
        throw FileError(kChampionshipListName, 0,
                        "a team count from 2 to " + std::to_string(kMaxSlots) + ", not " +
                            std::to_string(values.TeamCount));
    return buildStagePlan(values, readChampionshipStages(programFolder, values.BaseName,
                                                         values.StageCount, values.ListLine));
}

} // namespace kickdeck
