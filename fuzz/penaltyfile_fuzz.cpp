// Files\Penalty.kdk in its three contents: the match's request and the
// penalty screen's two results, each read from the same bytes.
#include "fuzzsupport.h"

#include <algorithm>

#include "match/penaltyfile.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::expectReadOrRefusal([&] {
        ItemReader reader = fuzz::itemInput(data, size, "Files\\Penalty.kdk");
        const PenaltyRequest request = readPenaltyRequest(reader);
        KICKDECK_FUZZ_CHECK(request.IsShootout || request.Kicker == 1 || request.Kicker == 2);
        KICKDECK_FUZZ_CHECK(request.Kicker >= -32768 && request.Kicker <= 32767);
        // Written again, the request reads back the same, except that a
        // double quote in a name (which the format cannot hold) becomes an
        // apostrophe.
        ItemReader again(penaltyRequestText(request), "Files\\Penalty.kdk");
        const PenaltyRequest copy = readPenaltyRequest(again);
        for (size_t s = 0; s < 2; ++s) {
            std::string expected = request.SideName[s];
            std::replace(expected.begin(), expected.end(), '"', '\'');
            KICKDECK_FUZZ_CHECK(copy.SideName[s] == expected);
        }
        KICKDECK_FUZZ_CHECK(copy.Kicker == request.Kicker && copy.IsHuman == request.IsHuman);
    });
    fuzz::expectReadOrRefusal([&] {
        ItemReader reader = fuzz::itemInput(data, size, "Files\\Penalty.kdk");
        const PenaltyResult result = readPenaltyResult(reader);
        KICKDECK_FUZZ_CHECK(result.Kicker == 1 || result.Kicker == 2);
    });
    fuzz::expectReadOrRefusal([&] {
        ItemReader reader = fuzz::itemInput(data, size, "Files\\Penalty.kdk");
        const ShootoutResult result = readShootoutResult(reader);
        KICKDECK_FUZZ_CHECK(result.Winner >= 0 && result.Winner <= 2);
    });
    return 0;
}
