// Files\TransferFile.kdk read back by the draw: the order must hold the
// very teams drawn. The teams going in are those of the delivered finals,
// so the seeds (real draw files) read back whole.
#include "fuzzsupport.h"

#include <algorithm>

#include "tournament/championshipfiles.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int count : {2, 8, 16}) {
        std::vector<Entrant> drawn;
        for (int t = 1; t <= count; ++t)
            drawn.push_back(Entrant{1, (t - 1) / 8 + 1, (t - 1) % 8 + 1, t == 1, t % 21 - 10, 0});
        ItemReader reader = fuzz::itemInput(data, size, kDrawFileName);
        fuzz::expectReadOrRefusal([&] {
            const auto order = readDrawnOrder(reader, drawn);
            KICKDECK_FUZZ_CHECK(order.size() == drawn.size());
            for (const Entrant& e : order) {
                KICKDECK_FUZZ_CHECK(e.Form >= -10 && e.Form <= 10);
                KICKDECK_FUZZ_CHECK(e.Goals == 0);
                const auto same = [&](const Entrant& other) { return other.ref() == e.ref(); };
                KICKDECK_FUZZ_CHECK(std::count_if(order.begin(), order.end(), same) == 1);
                KICKDECK_FUZZ_CHECK(std::count_if(drawn.begin(), drawn.end(), same) == 1);
            }
        });
    }
    return 0;
}
