// Files\SkinBackdrop.txt and Files\SkinCards.txt: one folder name each,
// which becomes part of a path and so must be one plain component.
#include "fuzzsupport.h"

#include "base/paths.h"
#include "shell/folders.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, "Files\\SkinCards.txt");
    fuzz::expectReadOrRefusal([&] {
        const std::string name = readSkinName(reader);
        KICKDECK_FUZZ_CHECK(isPlainComponent(name));
        KICKDECK_FUZZ_CHECK(name.find('/') == std::string::npos);
    });
    return 0;
}
