// Draws the two programs' menu icons into an icon theme folder. Run by the
// build; the install rules take the icons from there.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "appicons.h"
#include "base/fileerror.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fprintf(stderr, "usage: kickdeck_appicons --out DIR\n");
        return 2;
    }
    try {
        const auto written = kickdeck::artwork::writeAppIcons(argv[2]);
        std::printf("Wrote %zu icons into %s\n", written.size(), argv[2]);
    } catch (const kickdeck::FileError& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    return 0;
}
