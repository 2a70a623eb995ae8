// Draws both window icons' sizes at build time and writes them out as C++
// arrays for the screen kit, so a program's start does not draw them.
//
//   kickdeck_gameiconbake OUTPUT.cpp

#include <cstdio>
#include <string>

#include <QImage>

#include "widgets/gameicon.h"
#include "widgets/gameiconpixels.h"

// Returns 2 for a wrong argument count, 1 when the output cannot be written and 0 on success, so
// the build step can stop on failure. The whole source text is put together in memory first, and
// the output file is only opened once every icon has been drawn.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kickdeck_gameiconbake OUTPUT.cpp\n");
        return 2;
    }
    std::string out = "// Made by kickdeck_gameiconbake from drawGameIcon; not kept in the repo.\n"
                      "#include \"widgets/gameiconpixels.h\"\n\n"
                      "namespace kickdeck {\n\nnamespace {\n\n";
    // Large enough for one printed pixel: a space, "0x", eight digits, "u" and a comma make 13
    // characters, 14 with the closing zero.
    char word[16];
    using kickdeck::GameIcon;
    // `name` starts each array's identifier, so "game" and size 16 give game16; `spelled` is the
    // enumerator as it must appear in the generated table.
    const struct {
        GameIcon which;
        const char* name;
        const char* spelled;
    } programs[] = {{GameIcon::Game, "game", "GameIcon::Game"},
                    {GameIcon::Editor, "editor", "GameIcon::Editor"}};
    for (const auto& program : programs) {
        for (int size : kickdeck::kGameIconSizes) {
            // bakedIcon() in gameicon.cpp wraps these words as premultiplied ARGB without
            // converting them, so the format written here has to be the same.
            const QImage image = kickdeck::drawGameIcon(program.which, size)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            out += "const std::uint32_t " + std::string(program.name) + std::to_string(size) +
                   "[] = {";
            for (int y = 0; y < size; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                out += "\n   ";
                for (int x = 0; x < size; ++x) {
                    std::snprintf(word, sizeof word, " 0x%08xu,", line[x]);
                    out += word;
                }
            }
            out += "\n};\n\n";
        }
    }
    out += "const BakedIcon icons[] = {";
    // The same two loops as above, so each table row names an array already written: two programs
    // at five sizes give ten rows.
    for (const auto& program : programs)
        for (int size : kickdeck::kGameIconSizes)
            out += "\n    {" + std::string(program.spelled) + ", " + std::to_string(size) + ", " +
                   program.name + std::to_string(size) + "},";
    // The unnamed namespace closes before bakedGameIcons(), which other sources must be able to
    // link to.
    out += "\n};\n\n} // namespace\n\n"
           "std::span<const BakedIcon> bakedGameIcons() {\n    return icons;\n}\n\n"
           "} // namespace kickdeck\n";

    std::FILE* file = std::fopen(argv[1], "wb");
    // fclose belongs to the test because buffered data may reach the disk only then, and a full
    // disk would show up there.
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "kickdeck_gameiconbake: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
