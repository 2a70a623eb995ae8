#pragma once

#include <QImage>
#include <QString>

namespace kickdeck::artwork {

// Writes `image` as a GIF89a file. Pixels whose alpha is below half become the
// transparent colour when `transparent` is set, so a picture that stands on
// others keeps a clean cut-out edge; the rest is reduced to at most 255
// colours by a deterministic median cut (same image, same bytes).
// Throws FileError naming the file when it cannot be written.
void writeGif(const QImage& image, const QString& path, bool transparent);

// The palette reduction on its own, for tests: the reduced image in ARGB32
// (transparent pixels fully clear) and the number of palette entries used.
QImage reduceForGif(const QImage& image, bool transparent, int* colours = nullptr);

} // namespace kickdeck::artwork
