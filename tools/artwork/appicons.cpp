/*
 * Draws the game's and the editor's icon at each theme size and saves them as PNGs, smallest size
 * first and the game's before the editor's, creating folders as it goes.
 */
#include "appicons.h"

#include <QString>

#include "base/fileerror.h"
#include "widgets/gameicon.h"

namespace kickdeck::artwork {

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& out) {
    std::vector<std::filesystem::path> written;
    for (const int size : appIconSizes()) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const auto folder = out / "hicolor" / dim / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (const auto& [which, name] : {std::pair{GameIcon::Game, "kickdeck.png"},
                                          std::pair{GameIcon::Editor, "kickdeckedit.png"}}) {
            const auto path = folder / name;
            // A folder that could not be made is reported here too, under the first picture's
            // path, and nothing is drawn for it. Icons written before a failure stay on disk.
            if (ec || !drawGameIcon(which, size).save(QString::fromStdString(path.string()), "PNG"))
                throw FileError(path.string(), 0, "the icon could not be written");
            written.push_back(path);
        }
    }
    return written;
}

} // namespace kickdeck::artwork
