#include "widgets/pictures.h"

#include <QFile>

#include "base/fileerror.h"
#include "base/paths.h"

namespace kickdeck {

QImage loadPicture(const std::filesystem::path& folder, const QString& name) {
    const std::filesystem::path path = resolvePath(folder, name.toStdString());
    const std::string shown = path.generic_string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw FileError(shown, 0, "the picture is missing");
    QImage image(QString::fromStdString(path.string()));
    if (image.isNull())
        throw FileError(shown, 0, "not a BMP, GIF, JPEG or ICO picture that can be read");
    return image;
}

QImage tryLoadPicture(const std::filesystem::path& folder, const QString& name) {
    try {
        return loadPicture(folder, name);
    } catch (const FileError&) {
        return QImage();
    }
}

bool isIconName(const QString& name) {
    return name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
}

} // namespace kickdeck
