// Files\master.kdk, the countries and their division counts.
#include "fuzzsupport.h"

#include "base/paths.h"
#include "teams/teamfiles.h"

using namespace kickdeck;

// Reads the input as a country list and checks that each accepted name is one plain path component
// and each division count is in range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, "Files\\master.kdk");
    fuzz::expectReadOrRefusal([&] {
        // The list is read once, before the first check; if that throws, no entry is checked.
        for (const CountryEntry& country : readMasterList(reader)) {
            KICKDECK_FUZZ_CHECK(isPlainComponent(country.name));
            KICKDECK_FUZZ_CHECK(country.divisionCount >= 0 && country.divisionCount <= 32767);
        }
    });
    return 0;
}
