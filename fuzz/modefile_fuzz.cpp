// Files\temp.kdk, the mode word the title menu hands to team selection.
#include "fuzzsupport.h"

#include "teams/teamselection.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, "Files\\temp.kdk");
    fuzz::expectReadOrRefusal(
        [&] { KICKDECK_FUZZ_CHECK(readModeWord(reader).size() <= ItemReader::kMaxItemLength); });
    return 0;
}
