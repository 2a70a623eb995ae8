#pragma once

#include <filesystem>
#include <vector>

namespace kickdeck::artwork {

// The sizes of the icon theme's folders, in pixels.
const std::vector<int>& appIconSizes();

// Writes <out>/hicolor/NxN/apps/kickdeck.png and kickdeckedit.png for every
// size, each drawn at its size by the routine that draws the programs'
// window icons, so the menu and the title bar show one picture. Returns the
// files written. Throws FileError when one cannot be.
std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& out);

} // namespace kickdeck::artwork
