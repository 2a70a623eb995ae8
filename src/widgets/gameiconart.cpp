#include "widgets/gameicon.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace kickdeck {

namespace {

// A football: white, with a dark pentagon in the middle and the five seams
// that run from its corners towards the rim.
void drawBall(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(QColor(20, 28, 24), std::max<qreal>(1.0, radius / 9)));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(centre, radius, radius);
    if (radius < 4)
        return;
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (-90 + 72 * i) * M_PI / 180;
        pentagon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.42;
    }
    p.setBrush(QColor(20, 28, 24));
    p.drawPolygon(pentagon);
    for (const QPointF& corner : pentagon) {
        const QPointF out = centre + (corner - centre) * 2.05;
        p.drawLine(corner, out);
    }
}

} // namespace

QImage drawGameIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // The card, upright, with a little room on either side.
    const QRectF card(s * 0.14, s * 0.03, s * 0.72, s * 0.94);
    const qreal corner = s * 0.09;
    QLinearGradient turf(card.topLeft(), card.bottomRight());
    turf.setColorAt(0, QColor(52, 160, 74));
    turf.setColorAt(1, QColor(18, 98, 44));
    p.setPen(QPen(QColor(250, 214, 64), std::max<qreal>(1.0, s / 24)));
    p.setBrush(turf);
    p.drawRoundedRect(card, corner, corner);

    // Mown stripes and the halfway line, only where there is room for them.
    if (size >= 32) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(card.adjusted(s / 24, s / 24, -s / 24, -s / 24), corner, corner);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 22));
        for (int band = 0; band < 6; band += 2)
            p.drawRect(QRectF(card.left(), card.top() + card.height() * band / 6, card.width(),
                              card.height() / 6));
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 200), std::max<qreal>(1.0, s / 40)));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(card.left() + s / 24, card.center().y()),
                   QPointF(card.right() - s / 24, card.center().y()));
        p.drawEllipse(card.center(), s * 0.25, s * 0.25);
    }
    drawBall(p, card.center(), s * (size >= 32 ? 0.17 : 0.22));
    p.end();
    return image;
}

} // namespace kickdeck
