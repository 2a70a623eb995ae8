/*
 * Paints the game's backdrops, title strip, button textures, card back, icons and markers, each
 * with its own function. Each of these gets its image from blankImage or the shared button helper,
 * and paints from back to front in fixed coordinates, so the order of the statements decides what
 * covers what. The scale is handed on to blankImage, and for the championship icons to drawTrophy
 * as well, and does not enter the coordinates. The functions share no changing state and can be
 * called in any order; where grain or crowds need scatter, a Speckle with a constant seed is
 * created for the purpose.
 */
#include "pictureset.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "trophies.h"

namespace kickdeck::artwork {
namespace {

constexpr int kScreenW = 812, kScreenH = 568;

// The lamps are centred on (x, topY), and size is half the width of their bank. The mast starts at
// topY + size * 0.5, just under the bank, whose lower edge is at 0.45 * size. The glow is painted
// before the lamps so that it doesn't wash over them.
void floodlightTower(QPainter& p, double x, double baseY, double topY, double size) {
    p.save();
    p.setPen(QPen(QColor(30, 34, 48), 3));
    p.drawLine(QPointF(x, baseY), QPointF(x, topY + size * 0.5));
    p.setPen(QPen(QColor(30, 34, 48), 1.2));
    for (double y = topY + size; y < baseY; y += 14) {
        p.drawLine(QPointF(x - 5, y), QPointF(x + 5, y + 7));
        p.drawLine(QPointF(x + 5, y), QPointF(x - 5, y + 7));
    }
    QRadialGradient glow(QPointF(x, topY), size * 4);
    glow.setColorAt(0, QColor(255, 252, 230, 200));
    glow.setColorAt(0.15, QColor(230, 235, 255, 90));
    glow.setColorAt(1, QColor(120, 140, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, topY), size * 4, size * 4);
    // The bank of lamps.
    const QRectF bank(x - size, topY - size * 0.45, size * 2, size * 0.9);
    p.setBrush(QColor(40, 44, 60));
    p.drawRect(bank.adjusted(-1.5, -1.5, 1.5, 1.5));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            // Each lamp is its cell less one unit on every side: for size 18 a cell of 9 x 8.1
            // leaves 7 x 6.1. Below a size of about 4.5 nothing would be left of the height.
            const QRectF lamp(bank.left() + c * bank.width() / 4 + 1,
                              bank.top() + r * bank.height() / 2 + 1, bank.width() / 4 - 2,
                              bank.height() / 2 - 2);
            p.setBrush(QColor(255, 255, 235));
            p.drawRect(lamp);
        }
    p.restore();
}

// Fills the bounding box of area with rows of shirts and heads and lets the clip cut them to
// shape. rowH and seatW set the spacing and the size of the figures, and a higher dim gives a
// darker stand. Save and restore keep the clip from reaching whatever the caller paints next.
void crowd(QPainter& p, const QPolygonF& area, double rowH, double seatW, unsigned seed,
           double dim) {
    p.save();
    QPainterPath clip;
    clip.addPolygon(area);
    p.setClipPath(clip);
    const QRectF b = area.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, mix(QColor(28, 30, 46), Qt::black, dim));
    g.setColorAt(1, mix(QColor(52, 56, 76), Qt::black, dim));
    p.fillRect(b, g);
    Speckle s(seed);
    static const QColor shirts[7] = {{200, 40, 40}, {235, 235, 235}, {40, 90, 190}, {230, 200, 60},
                                     {70, 70, 80},  {210, 120, 50},  {40, 150, 80}};
    p.setPen(Qt::NoPen);
    int row = 0;
    for (double y = b.top() + 2; y < b.bottom(); y += rowH, ++row) {
        // The lower limit of 1 avoids a division by zero for an area without height.
        const double light = (y - b.top()) / std::max(1.0, b.height());
        // For dim 0.42 this falls from 0.87 in the top row towards 0.52 at the bottom. The cap of
        // 0.9 leaves room for the 0.05 added for the faces, so the amount given to mix stays below
        // 1.
        const double fade = std::clamp(dim + 0.45 - light * 0.35, 0.0, 0.9);
        // Odd rows start half a seat further right, so heads appear between those of the row
        // behind. Starting two units outside the box avoids a bare strip on the left.
        for (double x = b.left() - 2 + (row % 2) * seatW / 2; x < b.right(); x += seatW) {
            const double jx = x + s.between(-seatW * 0.2, seatW * 0.2);
            const QColor c = mix(shirts[s.next() % 7], QColor(18, 20, 32), fade);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(jx, y + rowH * 0.35, seatW * 0.78, rowH * 0.62), 1, 1);
            p.setBrush(mix(QColor(214, 176, 146), QColor(18, 20, 32), fade + 0.05));
            p.drawEllipse(QRectF(jx + seatW * 0.17, y, seatW * 0.46, seatW * 0.46));
        }
    }
    p.restore();
}

// A pitch seen from the stands: a trapezoid with mown bands and markings.
void perspectivePitch(QPainter& p, double top, double bottom, double topHalfWidth,
                      double bottomHalfWidth, double cx) {
    p.save();
    QPolygonF field;
    // The grass reaches past the touchlines, by 60 units at the far end and 200 at the near end.
    // The fills below are plain rectangles as wide as the screen and get this shape from the clip.
    field << QPointF(cx - topHalfWidth - 60, top) << QPointF(cx + topHalfWidth + 60, top)
          << QPointF(cx + bottomHalfWidth + 200, bottom)
          << QPointF(cx - bottomHalfWidth - 200, bottom);
    QPainterPath clip;
    clip.addPolygon(field);
    p.setClipPath(clip);
    p.fillRect(QRectF(0, top, kScreenW, bottom - top), QColor(44, 118, 48));
    // Bands across the pitch, widening towards us.
    double y = top, h = 10;
    int i = 0;
    // Each band is 1.22 times as high as the one before. From 262 to 568 that makes eleven bands,
    // and the last one runs past the bottom, where the clip cuts it.
    while (y < bottom) {
        p.fillRect(QRectF(0, y, kScreenW, h), i % 2 ? QColor(38, 104, 42) : QColor(50, 128, 52));
        y += h;
        h *= 1.22;
        ++i;
    }
    Speckle s(9);
    for (int k = 0; k < 9000; ++k) {
        const double x = s.unit() * kScreenW, yy = top + s.unit() * (bottom - top);
        p.fillRect(QRectF(x, yy, 1, 1),
                   s.unit() < 0.5 ? QColor(0, 0, 0, 22) : QColor(255, 255, 255, 12));
    }
    // Pool of light from the towers.
    QRadialGradient pool(QPointF(cx, top + (bottom - top) * 0.35), kScreenW * 0.6);
    // One gradient does both jobs: it lays a warm light over the middle and, further out, turns
    // into a black that darkens the edges.
    pool.setColorAt(0, QColor(255, 255, 220, 60));
    pool.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, top, kScreenW, bottom - top), pool);

    const QColor line(240, 244, 236, 200);
    // Maps pitch coordinates to the picture. The square term makes equal steps of v grow towards
    // the viewer, and the half width grows evenly with yy, so the touchlines stay straight. With
    // the values drawBack1 passes, v = 0.42 gives yy = 262 + 306 * 0.335 = 364.4 and a half width
    // of 440.6.
    auto at = [&](double u, double v) { // u -1..1 across, v 0..1 from far to near
        const double yy = top + (bottom - top) * (v * v * 0.35 + v * 0.65);
        const double hw =
            topHalfWidth + (bottomHalfWidth - topHalfWidth) * ((yy - top) / (bottom - top));
        return QPointF(cx + u * hw, yy);
    };
    p.setPen(QPen(line, 2.2));
    p.setBrush(Qt::NoBrush);
    QPolygonF touch;
    // v = 1.2 lands at about y 655 for a bottom of 568, so the near end of the outline falls
    // outside the clip and the touchlines simply run out of the picture.
    touch << at(-1, 0.02) << at(1, 0.02) << at(1, 1.2) << at(-1, 1.2);
    p.drawPolygon(touch);
    // Halfway line and centre circle.
    p.drawLine(at(-1, 0.42), at(1, 0.42));
    QPolygonF circle;
    // Going up to and including 64 repeats the first point, which closes the polyline. Each point
    // passes through at(), so the circle is flattened by the same perspective as the lines.
    for (int k = 0; k <= 64; ++k) {
        const double a = k * 2 * M_PI / 64;
        circle << at(std::cos(a) * 0.25, 0.42 + std::sin(a) * 0.16);
    }
    p.drawPolyline(circle);
    p.setBrush(line);
    p.drawEllipse(at(0, 0.42), 3, 1.6);
    // The far penalty area.
    p.setBrush(Qt::NoBrush);
    QPolygonF box;
    // Left open on the far side, where the outline of the pitch already supplies the line at v =
    // 0.02.
    box << at(-0.42, 0.02) << at(-0.42, 0.12) << at(0.42, 0.12) << at(0.42, 0.02);
    p.drawPolyline(box);
    p.restore();
}

} // namespace

// Paints the night stadium from the sky forwards: stars, two tiers of crowd, roof edge, rim and
// boards, then the towers in front of the stands, the pitch, and a vignette over everything. The
// curves are parabolas in x, lowest on the screen at its sides, and the strips that belong
// together repeat the same factor, so a change to one of them needs the same change in its
// neighbours.
QImage drawBack1(double scale) {
    QImage img = blankImage(kScreenW, kScreenH, Qt::black, scale);
    QPainter p(&img);
    prepare(p);
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(4, 8, 26));
    sky.setColorAt(0.7, QColor(22, 30, 72));
    sky.setColorAt(1, QColor(48, 50, 96));
    p.fillRect(QRectF(0, 0, kScreenW, 170), sky);
    Speckle stars(3);
    for (int i = 0; i < 90; ++i) {
        const double x = stars.unit() * kScreenW, y = stars.unit() * 110;
        // The alpha runs from 40 to 159, which gives the stars different brightness.
        p.fillRect(QRectF(x, y, 1, 1), QColor(255, 255, 255, 40 + int(stars.unit() * 120)));
    }
    // Stands: an upper and a lower tier curving round the pitch.
    QPolygonF upper;
    upper << QPointF(0, 150) << QPointF(0, 112);
    for (int x = 0; x <= kScreenW + 7; x += 8)
        upper << QPointF(x, 112 + 26 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2) - 10);
    upper << QPointF(kScreenW, 112) << QPointF(kScreenW, 150);
    // The outline goes along the top edge from left to right and back along the bottom edge from
    // right to left, so that it doesn't cross itself. Both passes meet at x = 816, just beyond the
    // width of 812. The top edge is at y 100 in the middle and 134 at the sides.
    QPolygonF upperArea;
    for (int x = 0; x <= kScreenW + 7; x += 8)
        upperArea << QPointF(x, 100 + 34 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2));
    for (int x = kScreenW + 4; x >= -4; x -= 8)
        upperArea << QPointF(x, 178 + 46 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2));
    crowd(p, upperArea, 6.5, 5.6, 11, 0.42);
    QPolygonF lowerArea;
    for (int x = 0; x <= kScreenW + 7; x += 8)
        lowerArea << QPointF(x, 184 + 46 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2));
    for (int x = kScreenW + 4; x >= -4; x -= 8)
        lowerArea << QPointF(x, 254 + 70 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2));
    // The nearer tier has larger rows and seats and a lower dim than the upper one, so it looks
    // closer and brighter.
    crowd(p, lowerArea, 7.5, 6.4, 12, 0.28);
    // Roof edge and the rim between the tiers.
    p.setPen(QPen(QColor(90, 96, 120), 5));
    p.setBrush(Qt::NoBrush);
    QPolygonF roof, rim, boards;
    for (int x = 0; x <= kScreenW + 7; x += 8) {
        // The squared distance from the middle: 0 at x = 406 and 1 at the sides. The rim at 181
        // lies halfway between the upper tier's end at 178 and the lower tier's start at 184, and
        // its 5-unit pen covers most of that gap.
        const double u = std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2);
        roof << QPointF(x, 99 + 34 * u);
        rim << QPointF(x, 181 + 46 * u);
        boards << QPointF(x, 256 + 70 * u);
    }
    p.drawPolyline(roof);
    p.setPen(QPen(QColor(70, 76, 96), 5));
    p.drawPolyline(rim);
    // Advertising boards round the pitch.
    p.setPen(QPen(QColor(30, 90, 170), 8));
    p.drawPolyline(boards);
    p.setPen(QPen(QColor(120, 180, 255, 160), 1.2));
    p.drawPolyline(boards.translated(0, -3));

    // The towers stand in mirrored pairs. The inner pair is smaller and has shorter masts, so it
    // seems further away.
    floodlightTower(p, 60, 250, 48, 18);
    floodlightTower(p, kScreenW - 60, 250, 48, 18);
    floodlightTower(p, 250, 120, 40, 11);
    floodlightTower(p, kScreenW - 250, 120, 40, 11);

    QPainterPath pitchClip;
    QPolygonF below;
    below << QPointF(0, kScreenH);
    for (int x = 0; x <= kScreenW + 7; x += 8)
        below << QPointF(x, 259 + 70 * std::pow((x - kScreenW / 2.0) / (kScreenW / 2.0), 2));
    below << QPointF(kScreenW, kScreenH);
    pitchClip.addPolygon(below);
    p.save();
    p.setClipPath(pitchClip);
    // The near half width of 720 is wider than the screen's own 406, so the touchlines leave the
    // picture at the sides at about y 339.
    perspectivePitch(p, 262, kScreenH, 300, 720, kScreenW / 2.0);
    p.restore();
    // A soft vignette keeps the eye on the middle and the edges calm.
    QRadialGradient vignette(QPointF(kScreenW / 2.0, kScreenH * 0.45), kScreenW * 0.75);
    // Everything up to 0.6 of the radius of 609, about 365 units from the centre, stays untouched;
    // the darkening begins only beyond that.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(drawingRect(img), vignette);
    return img;
}

// Each of the eight bands is 101.5 wide but painted one unit wider. The next band covers the
// excess, so no black of the blank image shows at the fractional edges.
QImage drawBack2(double scale) {
    QImage img = blankImage(kScreenW, kScreenH, Qt::black, scale);
    QPainter p(&img);
    prepare(p);
    // Straight down on the grass: broad, quiet mown bands and faint lines.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(i * kScreenW / 8.0, 0, kScreenW / 8.0 + 1, kScreenH),
                   i % 2 ? QColor(30, 88, 40) : QColor(34, 98, 44));
    Speckle s(21);
    for (int k = 0; k < 26000; ++k) {
        const double x = s.unit() * kScreenW, y = s.unit() * kScreenH;
        p.fillRect(QRectF(x, y, 1, 1.6),
                   s.unit() < 0.55 ? QColor(0, 0, 0, 20) : QColor(255, 255, 255, 10));
    }
    p.setPen(QPen(QColor(230, 240, 230, 40), 5));
    p.setBrush(Qt::NoBrush);
    // The line starts and ends ten units outside the picture, so its ends are not visible.
    p.drawLine(QPointF(kScreenW / 2.0, -10), QPointF(kScreenW / 2.0, kScreenH + 10));
    p.drawEllipse(QPointF(kScreenW / 2.0, kScreenH / 2.0), 150, 150);
    p.drawRect(QRectF(14, 14, kScreenW - 28, kScreenH - 28));
    QRadialGradient light(QPointF(kScreenW / 2.0, kScreenH * 0.4), kScreenW * 0.7);
    // Turns from a faint warm light in the middle into black, weak up to 0.65 of the radius and
    // then rising steeply to alpha 140 in the corners.
    light.setColorAt(0, QColor(255, 255, 230, 28));
    light.setColorAt(0.65, QColor(0, 0, 0, 20));
    light.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(drawingRect(img), light);
    return img;
}

// Paints the words as a path in layers: a soft shadow, a dark outline, the gold filling and a
// shine. The filling covers the inner half of the outline, so 1.6 of its 3.2 units remain visible.
QImage drawTitle(double scale) {
    QImage img = blankImage(401, 40, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // As large as the strip allows: the caps fill its height, the words its width.
    const QString words = "KICKDECK 2004";
    QFont font = artFont(Face::Sans, 40, QFont::Black, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // Takes a pixel off the font size until the words are at most 388 wide and the caps at most 30
    // high. The metrics are built anew on each pass because they belong to one size. The loop
    // gives up at 10 pixels, whether or not the words fit by then.
    while (font.pixelSize() > 10 && (QFontMetricsF(font).horizontalAdvance(words) > 388 ||
                                     QFontMetricsF(font).capHeight() > 30))
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF fm(font);
    const double x = (401 - fm.horizontalAdvance(words)) / 2;
    // Centres the caps in the height of 40. With caps of 30 the baseline is at 35, and the shadow,
    // moved down by 2 with a pen reaching 3 further, ends exactly at the bottom edge.
    const double baseline = 20 + fm.capHeight() / 2;
    QPainterPath text;
    text.addText(QPointF(x, baseline), font, words);
    p.setPen(QPen(QColor(6, 10, 24, 220), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(1.5, 2));
    p.setPen(QPen(QColor(24, 20, 12), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // Spans just the height of the caps. The quick change from light to dark between 0.42 and 0.5
    // makes the letters look like polished metal.
    QLinearGradient gold(0, baseline - fm.capHeight(), 0, baseline);
    gold.setColorAt(0, QColor(255, 252, 214));
    gold.setColorAt(0.42, QColor(255, 216, 74));
    gold.setColorAt(0.5, QColor(226, 152, 18));
    gold.setColorAt(1, QColor(255, 206, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(text);
    // A thin shine along the top of the letters.
    p.setClipPath(text);
    p.fillRect(QRectF(0, baseline - fm.capHeight(), 401, 2.2), QColor(255, 255, 255, 150));
    return img;
}

namespace {
// Shared by the two button backgrounds, which differ only in colours and seed. The bright top row
// and the dark bottom row make the strip look raised.
QImage buttonTexture(QColor top, QColor mid, QColor bottom, unsigned seed, double scale) {
    QImage img = blankImage(160, 32, Qt::black, scale);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, top);
    g.setColorAt(0.48, mid);
    // The stops at 0.48 and 0.52 are only 1.3 units apart on a height of 32, which gives a visible
    // crease across the middle instead of a smooth run.
    g.setColorAt(0.52, mix(mid, bottom, 0.35));
    g.setColorAt(1, bottom);
    p.fillRect(drawingRect(img), g);
    // Brushed grain, faint enough to keep captions clean.
    Speckle s(seed);
    for (int y = 0; y < 32; ++y)
        p.fillRect(QRectF(0, y, 160, 1), QColor(255, 255, 255, int(s.unit() * 10)));
    p.fillRect(QRectF(0, 0, 160, 1), QColor(255, 255, 255, 90));
    p.fillRect(QRectF(0, 31, 160, 1), QColor(0, 0, 0, 110));
    return img;
}
} // namespace

QImage drawOptionBack(double scale) {
    return buttonTexture(QColor(64, 132, 84), QColor(22, 84, 44), QColor(8, 48, 24), 31, scale);
}

QImage drawPinkBack(double scale) {
    return buttonTexture(QColor(214, 92, 150), QColor(164, 36, 98), QColor(96, 14, 56), 32, scale);
}

QImage drawCpuIcon(double scale) {
    QImage img = blankImage(17, 15, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // A small monitor on a stand.
    p.setPen(QPen(QColor(20, 20, 26), 1));
    p.setBrush(QColor(190, 196, 206));
    // The half-unit offsets put the one-unit outline on whole pixels at scale 1: the left edge at
    // 1.5 covers 1 to 2.
    p.drawRoundedRect(QRectF(1.5, 0.5, 14, 10.5), 1.5, 1.5);
    QLinearGradient screen(0, 2, 0, 9);
    screen.setColorAt(0, QColor(90, 200, 255));
    screen.setColorAt(1, QColor(20, 80, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(3, 2, 11, 7.5));
    p.setBrush(QColor(20, 20, 26));
    p.drawRect(QRectF(7, 11, 3, 2));
    p.drawRect(QRectF(4, 13, 9, 2));
    return img;
}

QImage drawHumanIcon(double scale) {
    QImage img = blankImage(17, 15, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // Head and shoulders.
    p.setPen(QPen(QColor(20, 20, 26), 1));
    p.setBrush(QColor(230, 60, 50));
    QPainterPath body;
    body.moveTo(1.5, 14.5);
    body.cubicTo(1.5, 9, 4.5, 8.5, 8.5, 8.5);
    body.cubicTo(12.5, 8.5, 15.5, 9, 15.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(240, 196, 156));
    // Drawn after the body, so the outline of the head lies over the shoulders. It ends at y 8.5,
    // just where they begin.
    p.drawEllipse(QPointF(8.5, 4.6), 3.8, 3.9);
    return img;
}

QImage drawCardBack(double scale) {
    // Clear corners, so the card lies on the pitch rather than on a square.
    QImage img = blankImage(83, 121, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // The half-unit inset keeps the whole outline inside the image: the right edge at 82.5 plus
    // half the pen makes 83.
    const QRectF outer(0.5, 0.5, 82, 120);
    p.setPen(QPen(QColor(30, 40, 30), 1));
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(outer, 5, 5);
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    QLinearGradient g(inner.topLeft(), inner.bottomRight());
    g.setColorAt(0, QColor(24, 112, 56));
    g.setColorAt(1, QColor(8, 62, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(inner, 3, 3);
    // Lattice of thin diagonals.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, 3, 3);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 34), 1));
    // The lines are 120 units high against an inner height of 112, and d starts far enough left
    // for both directions to fill the panel. The clip trims the excess and is lifted again before
    // the frame and the emblem are drawn.
    for (double d = -130; d < 130; d += 8) {
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d + 120, inner.top() + 120));
        p.drawLine(QPointF(inner.right() - d, inner.top()),
                   QPointF(inner.right() - d - 120, inner.top() + 120));
    }
    p.restore();
    p.setPen(QPen(QColor(230, 200, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 2, 2);
    // The emblem: a ball in a gold ring.
    const QPointF c = inner.center();
    QRadialGradient ring(c, 22);
    ring.setColorAt(0, QColor(20, 70, 36));
    ring.setColorAt(1, QColor(6, 40, 18));
    p.setPen(QPen(QColor(236, 204, 96), 2));
    p.setBrush(ring);
    p.drawEllipse(c, 21, 21);
    drawBall(p, c, 14, 0.2, false);
    p.setFont(artFont(Face::Sans, 8, QFont::Bold));
    p.setPen(QColor(236, 204, 96));
    // The two captions mirror each other, each with its box 8 units from the panel's edge, and
    // stay clear of the ring, which reaches from y 39.5 to 81.5.
    p.drawText(QRectF(inner.left(), inner.top() + 8, inner.width(), 12), Qt::AlignCenter,
               "KICKDECK");
    p.drawText(QRectF(inner.left(), inner.bottom() - 20, inner.width(), 12), Qt::AlignCenter,
               "2004");
    return img;
}

QImage drawFixtureMarker(double scale) {
    QImage img = blankImage(31, 25, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // Speed lines behind a ball rolling right, towards the fixture.
    p.setPen(QPen(QColor(255, 255, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 8), QPointF(8, 8));
    p.drawLine(QPointF(0.5, 12.5), QPointF(7, 12.5));
    p.drawLine(QPointF(1.5, 17), QPointF(8, 17));
    // The ball begins at x 8.5, so it covers the tips of the speed lines, whose round caps reach
    // 8.9.
    drawBall(p, QPointF(19, 12.5), 10.5, 0.3, false);
    return img;
}

QImage drawHumanMarker(double scale) {
    QImage img = blankImage(16, 16, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // A gold roundel with a dark rim reads on any team's colours; inside
    // it, in the rim's colour, the head and shoulders of a player: the
    // team a person plays. Solid shapes, so it stays clear at 16 pixels.
    const QColor rim(16, 22, 52);
    QRadialGradient gold(QPointF(5.5, 4.5), 11);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(0.55, QColor(250, 196, 44));
    gold.setColorAt(1, QColor(206, 132, 8));
    // The 1.2-unit rim, centred on this ellipse, reaches exactly from 0 to 16 and so fills the
    // image without being cut off.
    const QRectF badge(0.6, 0.6, 14.8, 14.8);
    p.setPen(QPen(rim, 1.2));
    p.setBrush(gold);
    p.drawEllipse(badge);
    p.save();
    QPainterPath inside;
    // The inner edge of the rim. The shoulders run down to y 16 and are trimmed to this circle.
    inside.addEllipse(badge.adjusted(0.6, 0.6, -0.6, -0.6));
    p.setClipPath(inside);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    QPainterPath body;
    body.moveTo(2.6, 16);
    body.cubicTo(2.6, 11.2, 5, 9.6, 8, 9.6);
    body.cubicTo(11, 9.6, 13.4, 11.2, 13.4, 16);
    body.closeSubpath();
    p.drawPath(body);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    // The head ends at y 8.9 and the shoulders start at 9.6; the gold between them keeps the two
    // shapes apart.
    p.drawEllipse(QPointF(8, 6), 2.9, 2.9);
    return img;
}

// A value of 2 gives the red picture for qualifying and finals; every other value gives the blue
// one for the finals alone.
QImage drawChampionshipIcon(int which, double scale) {
    const bool full = which == 2;
    QImage img = blankImage(150, 185, Qt::black, scale);
    QPainter p(&img);
    prepare(p);
    const QColor top = full ? QColor(120, 20, 30) : QColor(18, 40, 110);
    const QColor bottom = full ? QColor(40, 6, 12) : QColor(6, 14, 44);
    QLinearGradient g(0, 0, 0, 185);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(drawingRect(img), g);
    // Rays behind the trophy.
    p.save();
    // The rays start from the centre of the square the cup is drawn into. Their radius of 140 is
    // more than the 126 units to the furthest corner, so their round ends lie outside the picture.
    p.translate(75, 84);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        p.setBrush(QColor(255, 255, 255, i % 2 ? 14 : 28));
        p.drawPie(QRectF(-140, -140, 280, 280), i * 360 / 16 * 16, 360 / 16 * 16);
    }
    p.restore();
    const QColor frame = full ? QColor(220, 224, 232) : QColor(240, 200, 80);
    p.setPen(QPen(frame, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, 145, 180));
    outlinedText(p, QRectF(0, 8, 150, 22), "VALO 2004", artFont(Face::Sans, 19, QFont::Black, true),
                 frame, QColor(0, 0, 0, 200), 2);
    const QImage cup = drawTrophy(full, scale);
    // The target rectangle fixes the cup's place at 100 x 100 units, whatever size the trophy
    // image has.
    p.drawImage(QRectF(25, 34, 100, 100), cup);
    if (full) {
        // Qualifying and finals: many small flags feed into the trophy.
        Speckle s(51);
        // Two rows of seven, starting at y 132 and 139. They are drawn after the cup, whose square
        // ends at 134, and finish above the caption at 146.
        for (int i = 0; i < 14; ++i) {
            const double x = 10 + (i % 7) * 20.5, y = i < 7 ? 132 : 139;
            static const QColor flags[6] = {{230, 40, 40},  {250, 250, 250}, {30, 90, 200},
                                            {250, 200, 30}, {30, 150, 70},   {20, 20, 20}};
            p.setPen(QPen(QColor(0, 0, 0), 0.6));
            p.setBrush(flags[s.next() % 6]);
            p.drawRect(QRectF(x, y, 7, 5));
        }
    }
    outlinedText(p, QRectF(0, 146, 150, 18), full ? "QUALIFYING" : "THE FINALS",
                 artFont(Face::Sans, 15, QFont::Black), Qt::white, QColor(0, 0, 0, 210), 2);
    outlinedText(p, QRectF(0, 164, 150, 16), full ? "& FINALS - 51 TEAMS" : "16 TEAMS",
                 artFont(Face::Narrow, 12.5, QFont::Bold), frame, QColor(0, 0, 0, 210), 1.5);
    return img;
}

// The image is 45 units square, as large as the rectangle that ballSpot in penaltygoal.cpp gives
// for the ball.
QImage drawPenBall(double scale) {
    QImage img = blankImage(45, 45, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    drawBall(p, QPointF(22.5, 22), 17.5, 0.1, false);
    return img;
}

namespace {
// Draws a glove in its own units around c, enlarged by s and turned by turn degrees. The pen is
// scaled as well, so an outline of 1.4 becomes about 1.85 at s = 1.32.
void glove(QPainter& p, QPointF c, double s, double turn) {
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.scale(s, s);
    const QColor outline(16, 20, 30);
    QPainterPath hand;
    // Palm and four fingers spread wide, thumb out to the side.
    hand.addRoundedRect(QRectF(-9, -4, 18, 16), 5, 5);
    // The distance from 1.5 sets the fingertips: the middle two reach y -14.2, the outer two only
    // -12.6. All of them extend down into the palm, which begins at -4.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(-9 + i * 4.7, -15 + std::abs(i - 1.5) * 1.6, 4.4, 14), 2.2, 2.2);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-4, -3, 4.6, 12), 2.3, 2.3);
    QTransform t;
    t.translate(-9, 4);
    // The calls act on the thumb in reverse order: it is first turned by -50 degrees about the
    // origin and then moved to the side of the palm.
    t.rotate(-50);
    hand.addPath(t.map(thumb));
    // Merges palm, fingers and thumb into one shape. Without this the pen would also trace the
    // edges where they overlap.
    hand = hand.simplified();
    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(-10, -15, 10, 12);
    g.setColorAt(0, QColor(140, 255, 120));
    g.setColorAt(1, QColor(20, 150, 60));
    p.setBrush(g);
    p.drawPath(hand);
    // Wrist strap.
    p.setBrush(QColor(30, 40, 60));
    p.drawRoundedRect(QRectF(-9.5, 10, 19, 6), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.drawLine(QPointF(-6, 13), QPointF(6, 13));
    p.restore();
}
} // namespace

QImage drawPenGlove(double scale) {
    QImage img = blankImage(45, 45, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    glove(p, QPointF(22.5, 23.5), 1.32, 0);
    return img;
}

QImage drawPenSave(double scale) {
    QImage img = blankImage(45, 45, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    // A burst behind a glove that has the ball.
    QPainterPath star;
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        // Alternating radii over 24 points make twelve spikes. The longer one, 22 around 22.5,
        // ends at 44.5, inside the image of 45.
        const double r = i % 2 ? 13.5 : 22;
        const QPointF pt(22.5 + std::cos(a) * r, 22.5 + std::sin(a) * r);
        // The first point has to open the path with moveTo; a lineTo there would start the star
        // from (0, 0).
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(120, 40, 0), 1.2));
    p.setBrush(QColor(255, 210, 40));
    p.drawPath(star);
    drawBall(p, QPointF(26, 18.5), 12.5, 0.5, false);
    // Drawn over the ball, so that the glove seems to hold it.
    glove(p, QPointF(17, 28.5), 1.08, -28);
    return img;
}

} // namespace kickdeck::artwork
