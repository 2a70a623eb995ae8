// A country's division list, read as the game reads it (as many entries as
// the master list says) and as the editor does (to the end of the file).
#include "fuzzsupport.h"

#include "teams/teamfiles.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int count : {-1, 6, 11}) {
        ItemReader reader = fuzz::itemInput(data, size, "Files\\International.kdk");
        fuzz::expectReadOrRefusal([&] {
            const auto divisions = readDivisionList(reader, "International", count);
            KICKDECK_FUZZ_CHECK(count < 0 || static_cast<int>(divisions.size()) == count);
            for (const DivisionEntry& division : divisions)
                KICKDECK_FUZZ_CHECK(division.teamCount >= 0 && division.teamCount <= 32767);
        });
    }
    return 0;
}
