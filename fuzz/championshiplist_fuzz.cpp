// Files\Tournaments.kdk. Its reader opens the list by name, so the bytes go
// through a scratch game folder.
#include "fuzzsupport.h"

#include "base/paths.h"
#include "tournament/championshiplist.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static fuzz::ScratchFolder folder;
    folder.write("Tournaments.kdk", fuzz::bytes(data, size));
    fuzz::expectReadOrRefusal([&] {
        for (const ChampionshipEntry& entry : readChampionshipList(folder.path())) {
            KICKDECK_FUZZ_CHECK(isPlainComponent(entry.BaseName));
            KICKDECK_FUZZ_CHECK(isPlainComponent(entry.CupPicture));
        }
    });
    for (int line : {1, 2})
        fuzz::expectReadOrRefusal([&] { readChampionship(folder.path(), line); });
    return 0;
}
