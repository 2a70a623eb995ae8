// A championship's entrant list, for both championships' team counts.
#include "fuzzsupport.h"

#include <algorithm>

#include "teams/teamfiles.h"

using namespace kickdeck;

// Reads the input as an entrant list once for each team count, and aborts if an accepted list has
// the wrong length, a number out of range or a repeated team.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int count : {16, 51}) {
        ItemReader reader = fuzz::itemInput(data, size, "Files\\valochampteams.kdk");
        fuzz::expectReadOrRefusal([&] {
            std::vector<int> lines;
            const auto refs = readEntrantList(reader, count, &lines);
            KICKDECK_FUZZ_CHECK(static_cast<int>(refs.size()) == count);
            KICKDECK_FUZZ_CHECK(lines.size() == refs.size());
            for (size_t i = 0; i < refs.size(); ++i) {
                const TeamRef& ref = refs[i];
                KICKDECK_FUZZ_CHECK(ref.CountryNo >= 1 && ref.CountryNo <= 3);
                KICKDECK_FUZZ_CHECK(ref.DivisionNo >= 1 && ref.DivisionNo <= 11);
                KICKDECK_FUZZ_CHECK(ref.TeamNo >= 1 && ref.TeamNo <= 24);
                // The count includes the entry itself, so 1 means no duplicate; a team listed
                // twice would give 2.
                KICKDECK_FUZZ_CHECK(std::count(refs.begin(), refs.end(), ref) == 1);
            }
        });
    }
    return 0;
}
