#pragma once

#include <QImage>

namespace kickdeck::test {

// True when every 2 x 2 block of the picture is one colour: a picture drawn
// at half its pixels and enlarged, not drawn at its own.
inline bool madeOfDoubledPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

} // namespace kickdeck::test
