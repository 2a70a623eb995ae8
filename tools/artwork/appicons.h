#pragma once

#include <QImage>
#include <filesystem>
#include <vector>

namespace kickdeck::artwork {

// The menu icons of the two programs, drawn at each size the desktop asks
// for rather than scaled from one picture, so the small ones stay crisp.
enum class AppIcon { Game, Editor };

// The sizes of the icon theme's folders, in pixels.
const std::vector<int>& appIconSizes();

// One square icon with a transparent surround.
QImage drawAppIcon(AppIcon which, int size);

// Writes <out>/hicolor/NxN/apps/kickdeck.png and kickdeckedit.png for every
// size; returns the files written. Throws FileError when one cannot be.
std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& out);

} // namespace kickdeck::artwork
