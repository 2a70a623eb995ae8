/*
 * Tells whether a picture file can be decoded by reading it in full and dropping the result at
 * once.
 */
#include "shell/ui/cardpictureprobe.h"

#include <system_error>

#include <QImageReader>

namespace kickdeck {

bool CardPictureProbe::load(int, const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code, a failed lookup gives false instead of an exception.
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    QImageReader reader(QString::fromStdString(file.string()));
    return !reader.read().isNull();
}

} // namespace kickdeck
