// Files\TournamentMatchResult.kdk as the championship's End Game reads it.
#include "fuzzsupport.h"

#include "tournament/championshipfiles.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, kMatchResultName);
    fuzz::expectReadOrRefusal([&] {
        const auto goals = readMatchResult(reader);
        for (int g : goals)
            KICKDECK_FUZZ_CHECK(g >= 0 && g <= kMostResultGoals);
    });
    return 0;
}
