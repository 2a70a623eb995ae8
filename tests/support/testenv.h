#pragma once

#include <cstdlib>
#include <filesystem>

namespace kickdeck::test {

// The built game folder (build/game) and the source tree, for tests that read
// the delivered files. The environment wins, so a test can be pointed at
// another folder; otherwise the build's own folders are compiled in.
inline std::filesystem::path gameDir() {
    if (const char* env = std::getenv("KICKDECK_GAME_DIR"))
        return env;
    return KICKDECK_GAME_DIR_DEFAULT;
}

inline std::filesystem::path sourceDir() {
    if (const char* env = std::getenv("KICKDECK_SOURCE_DIR"))
        return env;
    return KICKDECK_SOURCE_DIR_DEFAULT;
}

} // namespace kickdeck::test
