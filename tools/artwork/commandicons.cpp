/*
 * Paints the small command pictures as outlined shapes on a transparent image 25 units square,
 * then turns that into a hard-edged picture on yellow. drawCommandIcon is the way in: it picks one
 * painting function by command and hands it colours from the card style. If the style has a glow
 * colour, the shape is painted a little smaller and withGlow adds a rim afterwards. The order
 * matters, because the rim is found from alpha and so has to be added before the transparent
 * ground gives way to yellow.
 */
#include "commandicons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "canvas.h"

namespace kickdeck::artwork {
namespace {

const QColor kOutline(16, 16, 22);

void chevrons(QPainter& p, QColor fill) {
    // Three arrows charging forward.
    for (int i = 0; i < 3; ++i) {
        // Each arrow is a band 4 units thick and the step is 6.2, so 2.2 units stay between
        // neighbours for their outlines.
        const double x = 3 + i * 6.2;
        QPolygonF arrow;
        arrow << QPointF(x, 4) << QPointF(x + 7, 12.5) << QPointF(x, 21) << QPointF(x + 4, 21)
              << QPointF(x + 11, 12.5) << QPointF(x + 4, 4);
        p.setPen(QPen(kOutline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The front arrow keeps the plain colour and those behind it get darker: i = 0 gives
        // darker(144), i = 1 gives darker(122).
        p.setBrush(i == 2 ? fill : fill.darker(100 + (2 - i) * 22));
        p.drawPolygon(arrow);
    }
}

void keepBall(QPainter& p, QColor arrowColour) {
    drawBall(p, QPointF(12.5, 12.5), 6.2, 0.2, false);
    // A ring arrow round the ball: the ball stays ours.
    QPainterPath ring;
    ring.arcMoveTo(QRectF(2.5, 2.5, 20, 20), 110);
    // Qt counts angles counter-clockwise from three o'clock, so the arc runs from 110 through 290
    // degrees to 400, which is 40. That leaves a gap of 70 degrees at the top.
    ring.arcTo(QRectF(2.5, 2.5, 20, 20), 110, 290);
    p.setBrush(Qt::NoBrush);
    // The path is stroked twice: the dark 4.6 stroke shows 1 unit on each side of the coloured 2.6
    // one.
    p.setPen(QPen(kOutline, 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ring);
    p.setPen(QPen(arrowColour, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ring);
    QPolygonF head;
    // The arc starts near (9.1, 3.1); the head covers that flat end and its tip points clockwise
    // into the gap.
    head << QPointF(5.5, 0.8) << QPointF(12.5, 3.2) << QPointF(6.2, 8.6);
    p.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(arrowColour);
    p.drawPolygon(head);
}

void flag(QPainter& p, QColor a, QColor b) {
    p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(60, 60, 64));
    p.drawRoundedRect(QRectF(4, 2, 2.6, 21), 1, 1);
    const QRectF cloth(6.6, 3, 15, 11);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setPen(Qt::NoPen);
            p.setBrush((r + c) % 2 ? b : a);
            p.drawRect(QRectF(cloth.left() + c * 5, cloth.top() + r * 5.5, 5, 5.5));
        }
    // The cells are filled right up to the edge and would paint over a border, so the border comes
    // last.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cloth);
}

void swapArrows(QPainter& p, QColor in, QColor out) {
    // x is the middle of the shaft and the head reaches 5.5 to each side. At 7 and 18 the heads
    // span 1.5 to 12.5 and 12.5 to 23.5, so they meet without overlapping.
    auto arrow = [&](double x, bool up, QColor c) {
        QPolygonF a;
        if (up)
            a << QPointF(x, 2) << QPointF(x + 5.5, 9) << QPointF(x + 2.5, 9) << QPointF(x + 2.5, 22)
              << QPointF(x - 2.5, 22) << QPointF(x - 2.5, 9) << QPointF(x - 5.5, 9);
        else
            a << QPointF(x, 23) << QPointF(x + 5.5, 16) << QPointF(x + 2.5, 16)
              << QPointF(x + 2.5, 3) << QPointF(x - 2.5, 3) << QPointF(x - 2.5, 16)
              << QPointF(x - 5.5, 16);
        p.setPen(QPen(kOutline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPolygon(a);
    };
    arrow(7, true, in);
    arrow(18, false, out);
}

void stopwatch(QPainter& p, QColor face, QColor hand) {
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(120, 124, 134));
    // The two buttons are drawn before the rim so that the rim covers their lower edges.
    p.drawRect(QRectF(10.5, 0.8, 4, 3.4));
    p.drawRect(QRectF(18.2, 3.2, 3, 3));
    QLinearGradient rim(0, 3, 0, 24);
    rim.setColorAt(0, QColor(210, 214, 224));
    rim.setColorAt(1, QColor(110, 114, 126));
    p.setBrush(rim);
    p.drawEllipse(QPointF(12.5, 14), 10, 10);
    p.setBrush(face);
    p.drawEllipse(QPointF(12.5, 14), 7.6, 7.6);
    p.setPen(QPen(kOutline, 0.9));
    // Stepping by 3 of 12 hours leaves four ticks, a quarter turn apart.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(12.5 + std::cos(a) * 6, 14 + std::sin(a) * 6),
                   QPointF(12.5 + std::cos(a) * 7.3, 14 + std::sin(a) * 7.3));
    }
    p.setPen(QPen(hand, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 14), QPointF(17, 10));
    p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 14), QPointF(12.5, 8));
}

// A bright rim hugging the icon's outline, like a sign lit at night. It
// follows the icon's own shape, so a greyed-out button still shows which
// command it is. The rim is as wide as one pixel of the picture's size.
QImage withGlow(const QImage& icon, QColor glow) {
    const QImage src = icon.convertToFormat(QImage::Format_ARGB32);
    // Pixels are tested in src and changed in out. Testing out would let new rim pixels count as
    // icon, and the rim would spread along the scan.
    QImage out = src;
    const int reach = std::max(1, int(std::lround(icon.devicePixelRatio())));
    auto solid = [&](int x, int y) {
        // Places outside the picture count as empty, so the search below may probe past the
        // border.
        return x >= 0 && y >= 0 && x < src.width() && y < src.height() &&
               qAlpha(src.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (solid(x, y))
                continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = solid(x + dx, y + dy);
            // rgb() is fully opaque, so a faint edge pixel beside the icon is replaced, not
            // blended.
            if (near)
                out.setPixel(x, y, glow.rgb());
        }
    return out;
}

} // namespace

QImage drawCommandIcon(Command command, const CardStyle& style, double scale) {
    QImage soft = blankImage(CommandSize, CommandSize, Qt::transparent, scale);
    const CommandColours& c = style.commands;
    const bool glows = c.glow.isValid();
    {
        // The painter has its own block so that it has let go of the image before soft is read and
        // replaced.
        QPainter p(&soft);
        prepare(p);
        if (glows) {
            // Room for the glow drawn round the icon afterwards.
            p.translate(12.5, 12.5);
            // Shrinking about the centre frees 12.5 * 0.14 = 1.75 units on each side.
            p.scale(0.86, 0.86);
            p.translate(-12.5, -12.5);
        }
        switch (command) {
        case Command::AllOutAttack:
            chevrons(p, c.attack);
            break;
        case Command::Possession:
            keepBall(p, c.keep);
            break;
        case Command::Offside:
            flag(p, c.flagA, c.flagB);
            break;
        case Command::Sub:
            swapArrows(p, c.subIn, c.subOut);
            break;
        case Command::Time:
            stopwatch(p, c.watchFace, c.watchHand);
            break;
        }
    }
    if (glows)
        soft = withGlow(soft, c.glow);
    return hardenOnKey(soft, QColor(255, 255, 0));
}

} // namespace kickdeck::artwork
