// Files\TournamentMatchResult.kdk as the championship's End Game reads it.
#include "fuzzsupport.h"

#include "tournament/championshipfiles.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // A single match, then a second leg after a 2:1 first leg.
    const std::array<int, 2> firstLeg = {2, 1};
    for (const std::array<int, 2>* least :
         {static_cast<const std::array<int, 2>*>(nullptr), &firstLeg}) {
        ItemReader reader = fuzz::itemInput(data, size, kMatchResultName);
        fuzz::expectReadOrRefusal([&] {
            const auto goals = readMatchResult(reader, least);
            for (size_t side = 0; side < 2; ++side)
                KICKDECK_FUZZ_CHECK(goals[side] >= (least ? (*least)[side] : 0) &&
                                    goals[side] <= kMostResultGoals);
        });
    }
    return 0;
}
