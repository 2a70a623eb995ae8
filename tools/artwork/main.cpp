// Draws the game's pictures, cardsets and trophies and writes the player's
// guide into a game folder. Run by the build; see tools/artwork/CMakeLists.txt.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "artwork.h"
#include "base/fileerror.h"

int main(int argc, char** argv) {
    // Drawing needs no screen; the offscreen platform works everywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    kickdeck::artwork::ArtworkPaths paths;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* key = argv[i];
        const char* value = argv[i + 1];
        if (!std::strcmp(key, "--game"))
            paths.game = value;
        else if (!std::strcmp(key, "--readme"))
            paths.readmeSource = value;
        else if (!std::strcmp(key, "--sheet"))
            paths.sheet = value;
        else if (!std::strcmp(key, "--overlay"))
            paths.overlay = value;
        else {
            std::fprintf(stderr, "Error: unknown option %s\n", key);
            return 2;
        }
    }
    if (paths.game.empty()) {
        std::fprintf(stderr, "usage: kickdeck_artwork --game DIR [--readme FILE] [--sheet PNG] "
                             "[--overlay PNG]\n");
        return 2;
    }
    try {
        const auto written = kickdeck::artwork::generateArtwork(paths);
        std::printf("Wrote %zu pictures into %s\n", written.size(), paths.game.string().c_str());
    } catch (const kickdeck::FileError& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    return 0;
}
