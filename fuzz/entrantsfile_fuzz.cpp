// Files\TournamentTemp.kdk as the championship reads it when it starts, for
// both championships' team counts.
#include "fuzzsupport.h"

#include "tournament/championshipfiles.h"

using namespace kickdeck;

// Parses the same bytes afresh for each team count and, when the reader accepts them, checks the
// entrants and the values in lines that go with them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int count : {2, 16, 51}) {
        ItemReader reader = fuzz::itemInput(data, size, kEntrantsFileName);
        fuzz::expectReadOrRefusal([&] {
            std::vector<int> lines;
            const auto entrants = readEntrantsFile(reader, count, &lines);
            KICKDECK_FUZZ_CHECK(static_cast<int>(entrants.size()) == count);
            KICKDECK_FUZZ_CHECK(lines.size() == entrants.size());
            for (size_t i = 0; i < entrants.size(); ++i) {
                const Entrant& e = entrants[i];
                KICKDECK_FUZZ_CHECK(inGameTables(e.ref()));
                KICKDECK_FUZZ_CHECK(e.Form == 0 && e.Goals == 0);
                // Comparing with earlier entrants only still covers each pair once: 51 entrants
                // take 1275 comparisons.
                for (size_t k = 0; k < i; ++k)
                    KICKDECK_FUZZ_CHECK(!(entrants[k].ref() == e.ref()));
                // Equal neighbours pass, so 3 then 3 is accepted while 3 then 2 aborts.
                KICKDECK_FUZZ_CHECK(lines[i] >= 1 && (i == 0 || lines[i] >= lines[i - 1]));
            }
        });
    }
    return 0;
}
