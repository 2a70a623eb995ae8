// A whole stage file read as the championship's load reads it, then the
// structure check the load makes, for both built-in championships and a
// championship of another name. A structure the check passes must be one
// the stage cycle can walk: every stage's slots divide into its groups or
// ties, down to a final of two.
#include "fuzzsupport.h"

#include "tournament/championshipcheck.h"
#include "tournament/championshipstate.h"

using namespace kickdeck;

namespace {

void walk(const std::string& baseName, int teamCount, const std::vector<StageRecord>& stages) {
    const bool full = baseName == "valochampfull";
    int slots = teamCount;
    for (size_t stageNo = 1; stageNo < stages.size(); ++stageNo) {
        const StageRecord& stage = stages[stageNo];
        KICKDECK_FUZZ_CHECK(stage.IsGroupStage == kFlagYes || stage.IsGroupStage == kFlagNo);
        if (stageNo == 1 && full)
            slots = 50;
        else if (stageNo == 2 && full)
            slots = 10;
        else if (stageNo == 3 && full)
            slots = 16;
        else if (stageNo > 1)
            slots /= 2;
        const int unit = stage.IsGroupStage ? (stageNo == 1 && full ? 5 : 4) : 2;
        KICKDECK_FUZZ_CHECK(slots >= unit && slots % unit == 0);
        if (stage.IsGroupStage)
            KICKDECK_FUZZ_CHECK(stage.TwoLegs == kFlagNo &&
                                (unit == 5 || stage.RoundRobins == 1 || stage.RoundRobins == 2));
        else
            // A knockout tie always ends with a winner: a shoot-out, with extra
            // time or a golden goal before it.
            KICKDECK_FUZZ_CHECK(stage.Shootout != kFlagNo &&
                                (stage.ExtraTime != kFlagNo || stage.GoldenGoal != kFlagNo));
    }
    KICKDECK_FUZZ_CHECK(slots == 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    struct Championship {
        const char* baseName;
        int teamCount;
    };
    for (const Championship& c : {Championship{"valochamp", 16}, Championship{"valochampfull", 51},
                                  Championship{"cup", 8}, Championship{"cup", 24}}) {
        std::istringstream in = fuzz::recordInput(data, size);
        fuzz::expectReadOrRefusal([&] {
            const auto stages = readStageFile(in, stageFileName(c.baseName));
            KICKDECK_FUZZ_CHECK(stages.size() == size / kStageRecordSize + 1);
            checkChampionshipStructure(c.baseName, c.teamCount, stages);
            walk(c.baseName, c.teamCount, stages);
        });
    }
    return 0;
}
