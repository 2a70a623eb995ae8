/*
 * Painting helpers for self-drawn controls: bevelled edges, dotted focus frames, pictures, colour
 * keying, greyed pictures and captions. Callers give positions in logical units. Code that touches
 * an image's pixels directly first scales them by the device pixel ratio, while code that goes
 * through QPainter leaves that to Qt. Colours come from the caller's palette, and the functions
 * keep no state between calls.
 */
#include "widgets/drawing.h"

#include <QPainter>

#include <cmath>

#include "widgets/colours.h"

namespace kickdeck {

namespace {

// One line of an edge: `topLeft` along the top row and left column (stopping
// one short of the far corners), `bottomRight` along the bottom row and right
// column in full, as the desktop draws them.
void edgeLine(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // drawEdge may pass an inner rectangle that has shrunk to nothing, as when the outer one is
    // only two pixels wide; there is then no second line to draw.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int x0 = r.left(), y0 = r.top(), x1 = r.left() + r.width() - 1,
              y1 = r.top() + r.height() - 1;
    // In a rectangle 10 wide the top row covers x 0 to 8, and x 9 belongs to the right column. The
    // top right and bottom left corners thus take the bottomRight colour.
    p.fillRect(QRect(x0, y0, std::max(0, r.width() - 1), 1), topLeft);
    p.fillRect(QRect(x0, y0, 1, std::max(0, r.height() - 1)), topLeft);
    p.fillRect(QRect(x0, y1, r.width(), 1), bottomRight);
    p.fillRect(QRect(x1, y0, 1, r.height()), bottomRight);
}

} // namespace

void drawEdge(QPainter& painter, const QRect& rect, Edge edge, const QPalette& palette) {
    const QColor highlight = palette.color(QPalette::Active, QPalette::Light);
    const QColor light = palette.color(QPalette::Active, QPalette::Midlight);
    const QColor shadow = palette.color(QPalette::Active, QPalette::Dark);
    const QColor darkShadow = palette.color(QPalette::Active, QPalette::Shadow);
    painter.save();
    painter.setPen(Qt::NoPen);
    // The second ring of the full edges, one pixel inside the first. The thin edges draw only the
    // outer ring.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    switch (edge) {
    case Edge::RaisedFull:
        edgeLine(painter, rect, light, darkShadow);
        edgeLine(painter, inner, highlight, shadow);
        break;
    case Edge::RaisedThin:
        edgeLine(painter, rect, highlight, shadow);
        break;
    case Edge::SunkenFull:
        // Sunken is not just raised with its two sides exchanged: the raised form has Midlight and
        // Shadow outside, the sunken one Dark and Light.
        edgeLine(painter, rect, shadow, highlight);
        edgeLine(painter, inner, darkShadow, light);
        break;
    case Edge::SunkenThin:
        edgeLine(painter, rect, darkShadow, light);
        break;
    }
    painter.restore();
}

// Inverts pixels of the image itself, so the frame shows on most backgrounds without choosing a
// colour. Drawing the same frame a second time restores the picture.
void drawFocusRect(QImage& surface, const QRect& rect) {
    const qreal ratio = surface.devicePixelRatio();
    // The frame in the surface's own pixels: one of them wide on a plain
    // surface, as many as the ratio's whole part on a sharper one.
    const int dot = std::max(1, int(ratio));
    // right() and bottom() name the last pixel inside, so one is added before scaling and taken
    // off afterwards. At ratio 1.5, columns 0 to 9 become 0 to 14, which is 15 pixels.
    const QRect frame = ratio == 1
                            ? rect
                            : QRect(QPoint(int(std::lround(rect.left() * ratio)),
                                           int(std::lround(rect.top() * ratio))),
                                    QPoint(int(std::lround((rect.right() + 1) * ratio)) - 1,
                                           int(std::lround((rect.bottom() + 1) * ratio)) - 1));
    const QRect r = frame.intersected(surface.rect());
    if (r.width() <= 0 || r.height() <= 0)
        return;
    auto flip = [&](int x, int y) {
        // Dots are counted from the unclipped frame, so the pattern does not shift when part of it
        // lies off the surface. With dot 2, the top row inverts x 0 and 1, leaves 2 and 3, and
        // inverts 4 and 5.
        if (((x - frame.left()) / dot + (y - frame.top()) / dot) % 2 != 0)
            return;
        const QRgb c = surface.pixel(x, y);
        surface.setPixel(x, y, qRgba(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c), qAlpha(c)));
    };
    // Each pixel of the band along the frame's four sides, once.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const bool edgeRow = y < r.top() + dot || y > r.bottom() - dot;
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!edgeRow && x >= r.left() + dot && x <= r.right() - dot) {
                // Jumps over the inside of the frame. With r from 0 to 19 and dot 2, x is set to
                // 17 and the loop's increment takes it to 18, the first column of the right band.
                x = r.right() - dot;
                continue;
            }
            flip(x, y);
        }
    }
}

namespace {

// On a high-resolution screen, or for a picture loaded for one, a picture
// that is scaled is smoothed; on a plain screen a plain picture is drawn
// exactly as it always was.
template <class Target>
void drawSmoothedWhereSharp(QPainter& painter, const Target& target, const QImage& picture) {
    // The painter must be active, as its device is asked for the ratio. The state is saved only
    // when the hint is about to be changed.
    const bool sharp = painter.device()->devicePixelRatio() != 1 || picture.devicePixelRatio() != 1;
    if (sharp) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(target, picture);
    if (sharp)
        painter.restore();
}

} // namespace

// Draws at the picture's own logical size, whereas the form taking a rectangle scales the picture
// to fill it.
void drawPicture(QPainter& painter, QPointF at, const QImage& picture) {
    drawSmoothedWhereSharp(painter, at, picture);
}

void drawPicture(QPainter& painter, const QRectF& target, const QImage& picture) {
    drawSmoothedWhereSharp(painter, target, picture);
}

QImage controlSurface(QSize size, qreal ratio) {
    // An image with no width or height would be null and could not be painted on, so each side is
    // at least 1.
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    if (ratio == 1)
        return QImage(w, h, QImage::Format_RGB32);
    // Rounding up keeps the last partial pixel: 101 at ratio 1.5 needs 151.5 and gets 152. The
    // pixels start out uninitialised, so the caller must fill the surface.
    QImage surface(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    return surface;
}

// The counterpart of drawFocusRect for any paint device, inverting through the painter. Every
// second point is taken, counted from the rectangle's top left corner.
void paintFocusRect(QPaintDevice& device, const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPolygon dots;
    auto dot = [&](int x, int y) {
        if (((x - rect.left()) + (y - rect.top())) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        // In a rectangle one row high the top and bottom are the same points. Adding them twice
        // would invert them twice and make them vanish. The column test below does the same for a
        // width of one.
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    // The corners were handled with the rows, so the columns start and end one short of them.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    QPainter p(&device);
    // This mode inverts what is already there. The pen only decides which pixels are touched, and
    // its colour has no effect.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::black);
    p.drawPoints(dots);
}

// Works on a 32-bit copy, which lets each line be read as QRgb and leaves `source` unchanged. The
// match is exact and ignores alpha: with key 255,0,255 a pixel of 254,0,255 stays. Every matching
// pixel goes, inside the picture as well as around it.
QImage keyOut(const QImage& source, QColor key) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == keyRgb || qAlpha(line[x]) == 0)
                line[x] = 0;
        }
    }
    return out;
}

QImage keyOutTopLeft(const QImage& source) {
    // A null image has no pixel at 0,0 to take the key from.
    if (source.isNull())
        return QImage();
    return keyOut(source, QColor::fromRgb(source.pixel(0, 0)));
}

// `keyed` must be in a 32-bit format with alpha, such as keyOut returns, because its lines are
// read as QRgb.
void drawDisabledPicture(QPainter& painter, QPoint at, const QImage& keyed,
                         const QPalette& palette) {
    if (keyed.isNull())
        return;
    // Fills the picture's shape with one colour. Pixels of alpha 128 or more become solid and the
    // others stay clear, so soft edges turn hard. The ratio is copied so that the shape keeps the
    // picture's logical size.
    auto silhouette = [&](const QColor& colour) {
        QImage s(keyed.size(), QImage::Format_ARGB32);
        s.setDevicePixelRatio(keyed.devicePixelRatio());
        s.fill(Qt::transparent);
        const QRgb rgb = colour.rgb() | 0xFF000000u;
        for (int y = 0; y < keyed.height(); ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(keyed.constScanLine(y));
            auto* dst = reinterpret_cast<QRgb*>(s.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if (qAlpha(src[x]) >= 128)
                    dst[x] = rgb;
        }
        return s;
    };
    // The light copy goes down first, one unit right and down. The dark one then covers most of it
    // and leaves a light rim, which gives the engraved look.
    painter.drawImage(at + QPoint(1, 1),
                      silhouette(palette.color(QPalette::Active, QPalette::Light)));
    painter.drawImage(at, silhouette(palette.color(QPalette::Active, QPalette::Dark)));
}

QColor disabledCaptionColour(QColor background, const QPalette& palette) {
    const QColor grey = palette.color(QPalette::Active, QPalette::Dark);
    // The palette's Dark is offered as the grey, and disabledTextColour settles the colour from it
    // and the background. It works on design values, hence the conversion both ways.
    const ColourValue c = disabledTextColour(designColour(background), designColour(grey));
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}

QColor meanColour(const QImage& image, const QRect& area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels = ratio == 1 ? area
                                    : QRect(int(std::lround(area.left() * ratio)),
                                            int(std::lround(area.top() * ratio)),
                                            int(std::lround(area.width() * ratio)),
                                            int(std::lround(area.height() * ratio)));
    // Only the part of the area inside the image counts, and the divisor below is taken from that
    // same part. If nothing is left the result is an invalid colour, which drawCaption as a
    // background replaces with the button face.
    const QRect r = pixels.intersected(image.rect());
    if (r.isEmpty())
        return QColor();
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb px = image.pixel(x, y);
            red += qRed(px);
            green += qGreen(px);
            blue += qBlue(px);
        }
    const double n = double(r.width()) * r.height();
    // Each channel is averaged separately and rounded to the nearest whole: reds of 10 and 21 give
    // 15.5, stored as 16. Alpha is not weighed in.
    return QColor(int(std::lround(red / n)), int(std::lround(green / n)),
                  int(std::lround(blue / n)));
}

void drawCaption(QPainter& painter, QPoint topLeft, const QString& text, QColor colour,
                 const QPalette& palette, QColor background) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    // The area is far larger than a caption needs, so the text is placed by its top left corner
    // alone and is not cut at a right edge.
    const QRect area(topLeft, QSize(100000, 100000));
    painter.save();
    // A valid colour means a normal caption. An invalid one asks for the disabled look, and only
    // then is `background` used.
    if (colour.isValid()) {
        painter.setPen(colour);
        painter.drawText(area, flags, text);
    } else {
        if (!background.isValid())
            background = palette.color(QPalette::Active, QPalette::Button);
        const QColor grey = disabledCaptionColour(background, palette);
        // The embossed highlight is the desktop's greyed look on its own grey
        // faces; on a coloured or dark field it only blurs the letters.
        if (relativeLuminance(designColour(background)) > 0.179 &&
            background.hsvSaturation() < 40) {
            // The highlight is drawn before the grey text so that the letters lie on top. A face
            // of 212,208,200 has a saturation of about 14 and is light enough, so it gets the
            // highlight; navy 0,0,128 is fully saturated and does not.
            painter.setPen(palette.color(QPalette::Active, QPalette::Light));
            painter.drawText(area.translated(1, 1), flags, text);
        }
        painter.setPen(grey);
        painter.drawText(area, flags, text);
    }
    painter.restore();
}

} // namespace kickdeck
