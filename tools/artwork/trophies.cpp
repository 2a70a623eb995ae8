/*
 * Paints a cup from vector shapes on a square of 100 by 100 units, with `scale` setting the pixels
 * per unit. `full` picks one of two separate drawings, and the gold one returns early. Each goes
 * from back to front, first base, then handles, then body and details, because later shapes cover
 * the ends and seams of earlier ones. The two helpers supply the shaded brushes and stroke the
 * handles on the caller's painter.
 */
#include "trophies.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "canvas.h"

namespace kickdeck::artwork {
namespace {

// The gradient runs only across, in picture units, so `left` and `right` should be the edges of
// the shape being filled. The bright stop lies at 30 percent: for 24 to 76 that is 24 + 0.3 * 52,
// about 40.
QLinearGradient metal(double left, double right, bool silver) {
    QLinearGradient g(left, 0, right, 0);
    if (silver) {
        g.setColorAt(0, QColor(110, 116, 130));
        g.setColorAt(0.3, QColor(250, 252, 255));
        g.setColorAt(0.55, QColor(190, 196, 210));
        g.setColorAt(1, QColor(90, 96, 110));
    } else {
        g.setColorAt(0, QColor(140, 90, 10));
        g.setColorAt(0.3, QColor(255, 240, 150));
        g.setColorAt(0.55, QColor(240, 180, 40));
        g.setColorAt(1, QColor(130, 80, 10));
    }
    return g;
}

// Draws one curve for each side, mirrored about `cx` by the sign of `side`. Both ends lie inside
// the bowl's outline, so the body must be painted afterwards to hide them. The painter's pen and
// brush are left changed.
void handles(QPainter& p, double cx, double y, double spread, double h, bool silver) {
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath path;
        path.moveTo(cx + side * spread * 0.55, y);
        path.cubicTo(cx + side * (spread + 12), y - 4, cx + side * (spread + 14), y + h,
                     cx + side * spread * 0.45, y + h + 6);
        // The same path is stroked three times, each thinner. 6.5 under 4.2 leaves a dark rim of
        // 1.15 on either side.
        p.setPen(QPen(QColor(40, 26, 6), 6.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(silver ? QColor(214, 218, 228) : QColor(236, 176, 40), 4.2, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 230, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path.translated(-side * 0.8, -0.8));
    }
}

} // namespace

QImage drawTrophy(bool full, double scale) {
    QImage img = blankImage(100, 100, Qt::transparent, scale);
    QPainter p(&img);
    prepare(p);
    const QColor outline(40, 26, 6);
    const double cx = 50;
    if (!full) {
        // Base: two black plinths with a gold band.
        p.setPen(QPen(Qt::black, 1));
        QLinearGradient plinth(30, 0, 70, 0);
        plinth.setColorAt(0, QColor(20, 20, 24));
        plinth.setColorAt(0.4, QColor(70, 70, 80));
        plinth.setColorAt(1, QColor(10, 10, 12));
        p.setBrush(plinth);
        // The plinths overlap by one unit, 84 to 85, so no gap shows between them at any scale.
        p.drawRect(QRectF(28, 84, 44, 13));
        p.drawRect(QRectF(32, 76, 36, 9));
        p.setBrush(metal(28, 72, false));
        p.drawRect(QRectF(28, 87, 44, 3));
        handles(p, cx, 16, 22, 26, false);
        // Bowl, stem and foot.
        QPainterPath cup;
        // The outline goes down the right side and back up the left. Each point has its mirror
        // about x = 50, such as 76 and 24, so move them in pairs. The foot ends at 76, the top of
        // the plinth.
        cup.moveTo(24, 10);
        cup.lineTo(76, 10);
        cup.cubicTo(76, 38, 64, 50, 55, 54);
        cup.lineTo(55, 64);
        cup.cubicTo(55, 68, 64, 70, 64, 76);
        cup.lineTo(36, 76);
        cup.cubicTo(36, 70, 45, 68, 45, 64);
        cup.lineTo(45, 54);
        cup.cubicTo(36, 50, 24, 38, 24, 10);
        cup.closeSubpath();
        p.setPen(QPen(outline, 1.4));
        p.setBrush(metal(24, 76, false));
        p.drawPath(cup);
        p.setBrush(QColor(120, 70, 8));
        p.drawEllipse(QRectF(24, 7, 52, 7));
        p.setBrush(QColor(255, 240, 170, 160));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(33, 16, 4, 26), 2, 2);
        // A star on the bowl.
        QPainterPath star;
        // Ten points 36 degrees apart, with radii 7 and 3 in turn. As y grows downwards, -M_PI / 2
        // points up: i = 0 gives (50, 21) and i = 1 about (51.8, 25.6).
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3 : 7;
            const QPointF pt(cx + std::cos(a) * r, 28 + std::sin(a) * r);
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(120, 70, 8), 0.8));
        p.setBrush(QColor(255, 250, 210));
        p.drawPath(star);
        return img;
    }
    // Qualifying and finals: a taller silver cup with gold trim and a ball on
    // the lid, on a wider base.
    p.setPen(QPen(Qt::black, 1));
    QLinearGradient wood(24, 0, 76, 0);
    wood.setColorAt(0, QColor(60, 30, 16));
    wood.setColorAt(0.4, QColor(130, 70, 36));
    wood.setColorAt(1, QColor(50, 24, 12));
    p.setBrush(wood);
    p.drawRect(QRectF(24, 86, 52, 12));
    p.setBrush(metal(24, 76, false));
    p.drawRect(QRectF(30, 80, 40, 7));
    handles(p, cx, 30, 18, 22, true);
    QPainterPath cup;
    cup.moveTo(30, 26);
    cup.lineTo(70, 26);
    cup.cubicTo(70, 50, 62, 58, 54, 61);
    cup.lineTo(54, 70);
    cup.cubicTo(54, 74, 62, 75, 62, 80);
    cup.lineTo(38, 80);
    cup.cubicTo(38, 75, 46, 74, 46, 70);
    cup.lineTo(46, 61);
    cup.cubicTo(38, 58, 30, 50, 30, 26);
    cup.closeSubpath();
    p.setPen(QPen(QColor(40, 44, 56), 1.4));
    p.setBrush(metal(30, 70, true));
    p.drawPath(cup);
    p.setBrush(metal(30, 70, false));
    // The band is as wide as the rim while the bowl already narrows here, so it stands out by one
    // to two units at each end.
    p.drawRect(QRectF(30, 40, 40, 4));
    // Lid and the gold ball on it.
    QPainterPath lid;
    lid.moveTo(28, 26);
    lid.cubicTo(30, 16, 70, 16, 72, 26);
    lid.closeSubpath();
    p.setBrush(metal(28, 72, true));
    p.drawPath(lid);
    p.setBrush(metal(44, 56, false));
    p.drawRect(QRectF(47, 14, 6, 5));
    // The centre is up and left of the ball's, for light from that side. The ball's farthest point
    // is about 11.4 away, within the radius of 12.
    QRadialGradient ball(QPointF(47, 6), 12);
    ball.setColorAt(0, QColor(255, 248, 190));
    ball.setColorAt(0.5, QColor(240, 180, 40));
    ball.setColorAt(1, QColor(140, 86, 10));
    p.setPen(QPen(outline, 1.2));
    p.setBrush(ball);
    p.drawEllipse(QPointF(cx, 8.5), 7.5, 7.5);
    p.setPen(QPen(QColor(120, 70, 8), 0.9));
    p.drawLine(QPointF(cx - 7, 8.5), QPointF(cx + 7, 8.5));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this is the
    // left half of the ellipse, from top to bottom.
    p.drawArc(QRectF(cx - 3.5, 1, 7, 15), 90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // Painted last so that the shine also crosses the gold band at 40 to 44.
    p.drawRoundedRect(QRectF(37, 30, 3.5, 20), 1.7, 1.7);
    return img;
}

} // namespace kickdeck::artwork
