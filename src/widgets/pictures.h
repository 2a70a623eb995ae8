#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "base/fileerror.h"

namespace kickdeck {

// The device pixel ratio pictures are loaded for: the highest of the
// screens', so a window shows sharp pictures wherever it opens (1 on a
// plain screen, and where no application is running).
double pictureRatio();

// Loads a BMP, GIF, JPEG or ICO picture by name below `folder`, matching
// every component of the name without regard to case ("Optionback.bmp" finds
// "OptionBack.bmp"). Throws FileError naming the file when it is missing or
// does not decode as a picture.
//
// Above a ratio of 1 the picture's "@2x" copy beside it ("Back1@2x.jpg") is
// taken instead where there is one, with a device pixel ratio of 2, so it
// stands for the same size and everything laid out around it stays where it
// is. A copy that does not decode or is not exactly twice the size of the
// picture is passed over for the picture itself, as is every copy on a plain
// screen: a cardset without copies looks exactly as it always has.
QImage loadPicture(const std::filesystem::path& folder, const QString& name);
QImage loadPicture(const std::filesystem::path& folder, const QString& name, double ratio);
// The same for a file whose name is already resolved.
QImage loadPictureFile(const std::filesystem::path& file, double ratio = pictureRatio());

// The same, but a null image instead of an error, for pictures a screen can do
// without.
QImage tryLoadPicture(const std::filesystem::path& folder, const QString& name);

// The "@2x" copy's name for a picture's file, in the same folder.
std::filesystem::path sharperPictureName(const std::filesystem::path& file);

// The size a picture stands for on screen: its pixels over its device pixel
// ratio.
QSize logicalSize(const QImage& picture);

// One step of a screen's picture loading. A FileError it throws is added to
// `errors`, for the screen to report once it is shown, rather than ending
// the loading: one missing picture never keeps the others from the screen.
template <class Load> void attemptPictureLoad(std::vector<std::string>& errors, Load&& load) {
    try {
        load();
    } catch (const FileError& error) {
        errors.push_back(error.what());
    }
}

// The game's own fast decoding of a picture file's bytes: a plain colour
// JPEG or an uncompressed 24-bit bitmap. A null image for anything else
// (other formats, unusual or damaged data), which then goes to Qt's readers.
QImage decodeCommonPicture(const std::string& data);

// True when the name is an icon file (".ico"), which HoverCommand draws with
// its own transparency rather than keying out the top-left colour.
bool isIconName(const QString& name);

} // namespace kickdeck
