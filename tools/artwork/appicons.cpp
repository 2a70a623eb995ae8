#include "appicons.h"

#include <QPainterPath>
#include <cmath>

#include "base/fileerror.h"
#include "canvas.h"

namespace kickdeck::artwork {

namespace {

const QColor kGold(236, 204, 96);
const QColor kInk(20, 30, 22);

// The card back of the match, reduced to what still reads at icon size:
// white rim, green field, gold ring round a ball. `u` is one unit of the
// 100-unit card height; below 24 pixels the lattice and inner line would
// only blur, so small cards leave them out.
void drawCard(QPainter& p, const QRectF& card, bool detailed) {
    const double u = card.height() / 100.0;
    const double radius = std::max(1.0, 5.5 * u);
    p.save();
    p.setPen(QPen(kInk, std::max(1.0, 1.4 * u)));
    p.setBrush(QColor(250, 250, 244));
    p.drawRoundedRect(card, radius, radius);
    const QRectF inner = card.adjusted(5 * u, 5 * u, -5 * u, -5 * u);
    QLinearGradient field(inner.topLeft(), inner.bottomRight());
    field.setColorAt(0, QColor(30, 130, 64));
    field.setColorAt(1, QColor(8, 62, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    if (detailed) {
        QPainterPath clip;
        clip.addRoundedRect(inner, radius * 0.6, radius * 0.6);
        p.setClipPath(clip);
        p.setPen(QPen(QColor(255, 255, 255, 38), std::max(0.8, 0.9 * u)));
        const double step = 9 * u;
        for (double d = -inner.height(); d < inner.width() + inner.height(); d += step) {
            p.drawLine(QPointF(inner.left() + d, inner.top()),
                       QPointF(inner.left() + d - inner.height(), inner.bottom()));
            p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()),
                       QPointF(inner.left() + d, inner.bottom()));
        }
        p.setClipping(false);
        p.setPen(QPen(kGold, std::max(0.8, 1.2 * u)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inner.adjusted(3.5 * u, 3.5 * u, -3.5 * u, -3.5 * u), radius * 0.4,
                          radius * 0.4);
    }
    const QPointF c = inner.center();
    const double ring = inner.width() * (detailed ? 0.40 : 0.46);
    QRadialGradient disc(c, ring);
    disc.setColorAt(0, QColor(22, 78, 40));
    disc.setColorAt(1, QColor(6, 40, 18));
    p.setPen(QPen(kGold, std::max(1.0, 2.6 * u)));
    p.setBrush(disc);
    p.drawEllipse(c, ring, ring);
    drawBall(p, c, ring * 0.74, 0.2, false);
    p.restore();
}

// A yellow pencil lying across the lower right, point down to the left:
// the editor writes the teams the game plays with.
void drawPencil(QPainter& p, double size) {
    const double len = size * 0.62;
    const double w = std::max(3.0, size * 0.13);
    p.save();
    p.translate(size * 0.80, size * 0.50);
    p.rotate(135);
    const double line = std::max(1.0, size / 64.0);
    p.setPen(QPen(kInk, line));
    // Body, then the painted stripes down its length.
    QLinearGradient body(0, -w / 2, 0, w / 2);
    body.setColorAt(0, QColor(255, 214, 72));
    body.setColorAt(1, QColor(224, 150, 20));
    p.setBrush(body);
    const double tip = w * 1.3;
    const QRectF shaft(0, -w / 2, len - tip, w);
    p.drawRect(shaft);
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

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

QImage drawAppIcon(AppIcon which, int size) {
    QImage img = blankImage(size, size);
    QPainter p(&img);
    prepare(p);
    const double s = size;
    const bool detailed = size >= 48;
    const double margin = std::max(1.0, s / 32.0);
    const double h = s - 2 * margin;
    const double w = h * 0.69;
    if (size >= 32) {
        // A fanned pair: a second card peeps out behind the first.
        for (int i = 0; i < 2; ++i) {
            p.save();
            p.translate(s / 2, s / 2);
            p.rotate(i == 0 ? 14 : -8);
            const double scale = 0.86;
            const QRectF card(-w * scale / 2 + (i == 0 ? s * 0.08 : -s * 0.05), -h * scale / 2,
                              w * scale, h * scale);
            drawCard(p, card, detailed && i == 1);
            p.restore();
        }
    } else {
        drawCard(p, QRectF((s - w) / 2, margin, w, h), false);
    }
    if (which == AppIcon::Editor)
        drawPencil(p, s);
    return img;
}

std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& out) {
    std::vector<std::filesystem::path> written;
    for (const int size : appIconSizes()) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const auto folder = out / "hicolor" / dim / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (const auto& [which, name] : {std::pair{AppIcon::Game, "kickdeck.png"},
                                          std::pair{AppIcon::Editor, "kickdeckedit.png"}}) {
            const auto path = folder / name;
            if (ec || !drawAppIcon(which, size).save(QString::fromStdString(path.string()), "PNG"))
                throw FileError(path.string(), 0, "the icon could not be written");
            written.push_back(path);
        }
    }
    return written;
}

} // namespace kickdeck::artwork
