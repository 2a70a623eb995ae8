/*
 * Provides the drawing tools the card painters share: fonts, scaled blank pictures, lettering,
 * colour mixing, a football, grass and a hard-edged conversion. The functions that paint save and
 * restore the painter's state, while prepare leaves its hints switched on. Pictures carry their
 * scale as a device pixel ratio, so drawing code works in unscaled coordinates. The grass takes
 * its randomness from Speckle, which makes it repeat exactly for the same seed.
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace kickdeck::artwork {
namespace {

// The order of wanted decides, not the order of the installed fonts. The installed spelling is
// returned, or an empty string when nothing matches, which artFont takes as the cue to set a style
// hint instead.
QString pickFamily(const QStringList& wanted) {
    const QStringList families = QFontDatabase::families();
    for (const QString& w : wanted)
        for (const QString& f : families)
            if (f.compare(w, Qt::CaseInsensitive) == 0)
                return f;
    return QString();
}

// The statics search the font database once, on the first call, so a QGuiApplication must exist by
// then and fonts installed later are not noticed.
const QString& family(Face face) {
    static const QString sans = pickFamily({"Liberation Sans", "DejaVu Sans", "Arial"});
    static const QString narrow = pickFamily(
        {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
    static const QString serif = pickFamily({"Liberation Serif", "DejaVu Serif"});
    switch (face) {
    case Face::Narrow:
        return narrow;
    case Face::Serif:
        return serif;
    default:
        return sans;
    }
}

} // namespace

QFont artFont(Face face, double pixelSize, int weight, bool italic) {
    QFont f;
    const QString& fam = family(face);
    if (!fam.isEmpty())
        f.setFamily(fam);
    else
        f.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
    // Qt ignores pixel sizes of zero or less, so tiny requests are raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage blankImage(int width, int height, QColor fill, double scale) {
    // A size of 83 by 121 at scale 2 gives 166 by 242 pixels, and drawingRect still reports 83 by
    // 121.
    QImage img(int(std::lround(width * scale)), int(std::lround(height * scale)),
               QImage::Format_ARGB32_Premultiplied);
    if (scale != 1)
        img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

QRect drawingRect(const QImage& image) {
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// Places the baseline by the font's metrics rather than by the ink of the letters, so words in one
// font line up. Centred in a box from 0 to 20 with ascent 12 and descent 4, the baseline is at 10
// + 4 = 14 and the line spans 2 to 18.
QPainterPath textPath(const QRectF& box, const QString& text, const QFont& font, int flags) {
    QPainterPath path;
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double ascent = fm.ascent(), descent = fm.descent();
    double x = box.left();
    if (flags & Qt::AlignHCenter)
        x = box.center().x() - w / 2;
    else if (flags & Qt::AlignRight)
        x = box.right() - w;
    double y = box.top() + ascent;
    if (flags & Qt::AlignVCenter)
        y = box.center().y() + (ascent - descent) / 2;
    else if (flags & Qt::AlignBottom)
        y = box.bottom() - descent;
    path.addText(QPointF(x, y), font, text);
    return path;
}

void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  QColor fill, QColor outline, double rim, int flags) {
    const QPainterPath path = textPath(box, text, font, flags);
    p.save();
    // A stroke lies half inside its path, so the pen is twice the rim; an opaque fill painted
    // afterwards covers the inner half.
    if (rim > 0) {
        p.setPen(QPen(outline, rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QColor mix(QColor a, QColor b, double t) {
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

unsigned Speckle::next() {
    // xorshift32: tiny, fast and the same everywhere.
    unsigned x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

void drawBall(QPainter& p, QPointF c, double r, double spin, bool shadow) {
    p.save();
    if (shadow) {
        QRadialGradient sh(c + QPointF(r * 0.15, r * 1.05), r * 1.1);
        sh.setColorAt(0, QColor(0, 0, 0, 90));
        sh.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(QRectF(c.x() - r * 1.0, c.y() + r * 0.75, r * 2.2, r * 0.6));
    }
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(0.6, QColor(232, 234, 236));
    body.setColorAt(1, QColor(150, 156, 164));
    p.setPen(QPen(QColor(40, 40, 45), std::max(0.6, r * 0.08)));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Patches: one pentagon in the middle, five cut by the rim.
    QPainterPath clip;
    // The outer patches are centred almost on the rim, so this clip cuts them off just inside the
    // ball's outline.
    clip.addEllipse(c, r * 0.97, r * 0.97);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 34));
    auto pentagon = [&](QPointF centre, double size, double turn) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
            poly << centre + QPointF(std::cos(a) * size, std::sin(a) * size);
        }
        p.drawPolygon(poly);
    };
    const QPointF mid = c + QPointF(r * 0.08, r * 0.05);
    pentagon(mid, r * 0.36, spin);
    for (int i = 0; i < 5; ++i) {
        // The extra M_PI / 5 is half the 72 degree step between patches, so the rim patches face
        // the sides of the middle pentagon and not its corners.
        const double a = spin + i * 2 * M_PI / 5 - M_PI / 2 + M_PI / 5;
        pentagon(c + QPointF(std::cos(a) * r * 0.98, std::sin(a) * r * 0.98), r * 0.3, a + M_PI);
    }
    p.setClipping(false);
    // A small highlight keeps the ball round at tiny sizes.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(c.x() - r * 0.6, c.y() - r * 0.7, r * 0.45, r * 0.3));
    p.restore();
}

void drawGrass(QPainter& p, const QRectF& area, QColor light, QColor dark, int stripes,
               unsigned seed) {
    p.save();
    p.setClipRect(area);
    const double h = area.height() / std::max(1, stripes);
    for (int i = 0; i < stripes; ++i) {
        // The extra 0.5 overlaps the next band, so no seam shows between antialiased stripes.
        QRectF band(area.left(), area.top() + i * h, area.width(), h + 0.5);
        p.fillRect(band, i % 2 ? dark : light);
    }
    // Grain, so the grass does not look like flat paint.
    Speckle s(seed);
    // One dot for about 18 square units: an area of 90 by 40 gets 200.
    const int dots = int(area.width() * area.height() / 18);
    p.setPen(Qt::NoPen);
    // Four numbers are taken for each dot, in the order x, y, strength, shade. Adding or
    // reordering a draw changes the grain for a given seed.
    for (int i = 0; i < dots; ++i) {
        const double x = area.left() + s.unit() * area.width();
        const double y = area.top() + s.unit() * area.height();
        const int a = 10 + int(s.unit() * 22);
        p.setBrush(s.unit() < 0.5 ? QColor(0, 0, 0, a) : QColor(255, 255, 255, a / 2));
        p.drawRect(QRectF(x, y, 1, 1));
    }
    // Light from above, falling off towards the bottom.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(255, 255, 230, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(area, shade);
    p.restore();
}

QImage hardenOnKey(const QImage& soft, QColor key) {
    // Unpremultiplied colour lets a half-covered edge pixel keep its full strength when its alpha
    // is raised to 255.
    const QImage src = soft.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(soft.devicePixelRatio());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = src.pixel(x, y);
            if (qAlpha(px) < 128) {
                out.setPixel(x, y, key.rgb());
                continue;
            }
            QColor c = QColor::fromRgba(px);
            c.setAlpha(255);
            // A kept pixel must never equal the key by accident.
            if (c.rgb() == key.rgb())
                c = QColor(250, 240, 0);
            out.setPixel(x, y, c.rgb());
        }
    return out;
}

} // namespace kickdeck::artwork
