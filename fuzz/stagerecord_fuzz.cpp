// A championship's stage file: records of 40 bytes, one per stage.
#include "fuzzsupport.h"

#include "tournament/stagerecord.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int stageNo : {1, 4, 6}) {
        std::istringstream in = fuzz::recordInput(data, size);
        fuzz::expectReadOrRefusal([&] {
            const StageRecord stage = readStageRecord(in, "Files\\valochamp.kdk", stageNo);
            KICKDECK_FUZZ_CHECK(displayName(stage).size() <= 3 * kStageNameWidth);
            KICKDECK_FUZZ_CHECK(stage.IsGroupStage == kFlagYes || stage.IsGroupStage == kFlagNo);
            // RoundRobins is checked where a group stage of four uses it, not
            // as the record is read: groups of five never look at it.
        });
    }
    return 0;
}
