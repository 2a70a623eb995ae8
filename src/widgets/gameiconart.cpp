#include "widgets/gameicon.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kickdeck {

namespace {

const QColor kGold(236, 204, 96);
const QColor kInk(20, 30, 22);

// A shaded football: one pentagon in the middle, five cut by the rim, and a
// highlight that keeps it round at the smallest sizes.
void drawBall(QPainter& p, QPointF c, qreal r) {
    constexpr qreal spin = 0.2;
    p.save();
    if (r < 3) {
        // A few pixels across the patches would turn the ball grey: white,
        // with one dark patch in the middle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(28, 28, 34));
        p.drawEllipse(c, r * 0.4, r * 0.4);
        p.restore();
        return;
    }
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(0.6, QColor(232, 234, 236));
    body.setColorAt(1, QColor(150, 156, 164));
    p.setPen(QPen(QColor(40, 40, 45), std::max<qreal>(0.6, r * 0.08)));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QPainterPath clip;
    clip.addEllipse(c, r * 0.97, r * 0.97);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 34));
    auto pentagon = [&](QPointF centre, qreal size, qreal turn) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const qreal a = turn + i * 2 * M_PI / 5 - M_PI / 2;
            poly << centre + QPointF(std::cos(a) * size, std::sin(a) * size);
        }
        p.drawPolygon(poly);
    };
    pentagon(c + QPointF(r * 0.08, r * 0.05), r * 0.36, spin);
    for (int i = 0; i < 5; ++i) {
        const qreal a = spin + i * 2 * M_PI / 5 - M_PI / 2 + M_PI / 5;
        pentagon(c + QPointF(std::cos(a) * r * 0.98, std::sin(a) * r * 0.98), r * 0.3, a + M_PI);
    }
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(c.x() - r * 0.6, c.y() - r * 0.7, r * 0.45, r * 0.3));
    p.restore();
}

// The card back of the match, reduced to what still reads at icon size:
// white rim, green field, gold ring round a ball. `u` is one unit of the
// 100-unit card height; below 48 pixels the lattice and inner line would
// only blur, so small cards leave them out.
void drawCard(QPainter& p, const QRectF& card, bool detailed) {
    const qreal u = card.height() / 100.0;
    const qreal radius = std::max<qreal>(1.0, 5.5 * u);
    p.save();
    p.setPen(QPen(kInk, std::max<qreal>(1.0, 1.4 * u)));
    p.setBrush(QColor(250, 250, 244));
    p.drawRoundedRect(card, radius, radius);
    // At least a pixel and a half, so the smallest card keeps a white rim
    // inside its outline rather than a grey blur.
    const qreal rim = std::max<qreal>(5 * u, 1.5);
    const QRectF inner = card.adjusted(rim, rim, -rim, -rim);
    QLinearGradient field(inner.topLeft(), inner.bottomRight());
    field.setColorAt(0, QColor(30, 130, 64));
    field.setColorAt(1, QColor(8, 62, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    if (detailed) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(inner, radius * 0.6, radius * 0.6);
        p.setClipPath(clip, Qt::IntersectClip);
        p.setPen(QPen(QColor(255, 255, 255, 38), std::max<qreal>(0.8, 0.9 * u)));
        const qreal step = 9 * u;
        for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
            p.drawLine(QPointF(inner.left() + d, inner.top()),
                       QPointF(inner.left() + d - inner.height(), inner.bottom()));
            p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()),
                       QPointF(inner.left() + d, inner.bottom()));
        }
        p.restore();
        p.setPen(QPen(kGold, std::max<qreal>(0.8, 1.2 * u)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inner.adjusted(3.5 * u, 3.5 * u, -3.5 * u, -3.5 * u), radius * 0.4,
                          radius * 0.4);
    }
    const QPointF c = inner.center();
    const qreal ring = inner.width() * (detailed ? 0.40 : 0.46);
    QRadialGradient disc(c, ring);
    disc.setColorAt(0, QColor(22, 78, 40));
    disc.setColorAt(1, QColor(6, 40, 18));
    p.setPen(QPen(kGold, std::max<qreal>(1.0, 2.6 * u)));
    p.setBrush(disc);
    p.drawEllipse(c, ring, ring);
    drawBall(p, c, ring * 0.74);
    p.restore();
}

// A yellow pencil lying across the lower right, point down to the left:
// the editor writes the teams the game plays with.
void drawPencil(QPainter& p, qreal size) {
    const qreal len = size * 0.62;
    const qreal w = std::max<qreal>(3.0, size * 0.13);
    p.save();
    p.translate(size * 0.80, size * 0.50);
    p.rotate(135);
    p.setPen(QPen(kInk, std::max<qreal>(1.0, size / 64.0)));
    QLinearGradient body(0, -w / 2, 0, w / 2);
    body.setColorAt(0, QColor(255, 214, 72));
    body.setColorAt(1, QColor(224, 150, 20));
    p.setBrush(body);
    const qreal tip = w * 1.3;
    p.drawRect(QRectF(0, -w / 2, len - tip, w));
    // Rubber and its metal band at the far end.
    p.setBrush(QColor(236, 120, 130));
    p.drawRoundedRect(QRectF(-w * 0.55, -w / 2, w * 0.55, w), w * 0.2, w * 0.2);
    p.setBrush(QColor(190, 196, 204));
    p.drawRect(QRectF(-w * 0.1, -w / 2, w * 0.35, w));
    // Sharpened wood and the lead.
    QPolygonF wood;
    wood << QPointF(len - tip, -w / 2) << QPointF(len, 0) << QPointF(len - tip, w / 2);
    p.setBrush(QColor(242, 208, 160));
    p.drawPolygon(wood);
    QPolygonF lead;
    lead << QPointF(len - tip * 0.35, -w * 0.175) << QPointF(len, 0)
         << QPointF(len - tip * 0.35, w * 0.175);
    p.setBrush(kInk);
    p.drawPolygon(lead);
    p.restore();
}

} // namespace

QImage drawGameIcon(GameIcon which, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal s = size;
    const qreal margin = std::max<qreal>(1.0, s / 32.0);
    const qreal h = s - 2 * margin;
    const qreal w = h * 0.69;
    if (size >= 32) {
        // A fanned pair: a second card peeps out behind the first.
        for (int i = 0; i < 2; ++i) {
            p.save();
            p.translate(s / 2, s / 2);
            p.rotate(i == 0 ? 14 : -8);
            constexpr qreal scale = 0.86;
            const QRectF card(-w * scale / 2 + (i == 0 ? s * 0.08 : -s * 0.05), -h * scale / 2,
                              w * scale, h * scale);
            drawCard(p, card, size >= 48 && i == 1);
            p.restore();
        }
    } else {
        // One upright card on whole pixels: its one-pixel outline then
        // falls on a pixel column instead of smearing over two.
        const qreal left = std::round((s - w) / 2);
        drawCard(p, QRectF(left + 0.5, margin + 0.5, std::round(w) - 1, h - 1), false);
    }
    if (which == GameIcon::Editor)
        drawPencil(p, s);
    p.end();
    return image;
}

} // namespace kickdeck
