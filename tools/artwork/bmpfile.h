#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace kickdeck::artwork {

// Writes `image` as a 32-bit BMP with an alpha channel (a version 4 header
// with bit-field masks), so a picture with rounded corners lets what lies
// beneath show through. Fully clear pixels are stored in `clearColour`, which
// is what a reader that ignores the alpha channel shows instead.
// Throws FileError naming the file when it cannot be written.
void writeBmpWithAlpha(const QImage& image, const QString& path, QColor clearColour);

} // namespace kickdeck::artwork
