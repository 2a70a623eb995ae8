// A cardset's "Details.txt" as the cardset screen reads it.
#include "fuzzsupport.h"

#include "shell/cardsets.h"

using namespace kickdeck;

// Feeds the same bytes to two readers in turn; a FileError from the first is caught, so the second
// still runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, "cards/Classic/Details.txt");
    fuzz::expectReadOrRefusal([&] {
        const CardsetDetails details = readCardsetDetails(reader);
        for (const std::string* text : {&details.name, &details.author, &details.description})
            KICKDECK_FUZZ_CHECK(text->size() <= ItemReader::kMaxItemLength);
    });
    // A fresh reader starts at the first byte again, however far the details read got.
    ItemReader name = fuzz::itemInput(data, size, "Files\\SkinCards.txt");
    fuzz::expectReadOrRefusal([&] { (void)readCardsetName(name); });
    return 0;
}
