#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

namespace kickdeck {

// Loads a BMP, GIF, JPEG or ICO picture by name below `folder`, matching
// every component of the name without regard to case ("Optionback.bmp" finds
// "OptionBack.bmp"). Throws FileError naming the file when it is missing or
// does not decode as a picture.
QImage loadPicture(const std::filesystem::path& folder, const QString& name);

// The same, but a null image instead of an error, for pictures a screen can do
// without.
QImage tryLoadPicture(const std::filesystem::path& folder, const QString& name);

// The game's own fast decoding of a picture file's bytes: a plain colour
// JPEG or an uncompressed 24-bit bitmap. A null image for anything else
// (other formats, unusual or damaged data), which then goes to Qt's readers.
QImage decodeCommonPicture(const std::string& data);

// True when the name is an icon file (".ico"), which HoverCommand draws with
// its own transparency rather than keying out the top-left colour.
bool isIconName(const QString& name);

} // namespace kickdeck
