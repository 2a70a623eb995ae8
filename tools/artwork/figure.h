#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace kickdeck::artwork {

// The colours of one player.
struct Kit {
    QColor shirt;
    QColor shorts;
    QColor socks;
    QColor skin{226, 178, 140};
    QColor hair{60, 40, 28};
    QColor outline{20, 24, 20};
    QColor boots{25, 25, 25};
};

// A player's joints in figure units: a standing player is 40 units tall with
// his feet at y = 0 and his middle at x = 0, facing right. "Near" limbs are
// drawn in front of the body, "far" limbs behind it.
struct Pose {
    QPointF head, neck, hip;
    QPointF farElbow, farHand, nearElbow, nearHand;
    QPointF farKnee, farFoot, nearKnee, nearFoot;
};

// A few ready poses; each scene moves and mirrors them as it needs.
namespace poses {
Pose standing();
Pose running();
Pose shooting();
Pose passing();
Pose heading();
Pose volley();
Pose sliding();
Pose hurdling();
Pose keeperReady();
Pose keeperDiving();
Pose lyingHurt();
Pose celebrating();
Pose referee();
Pose flagUp();
Pose wallStand();
} // namespace poses

// Draws the player with his feet point at `base`, `scale` pixels per unit,
// facing left when `mirror` is set; `angle` (degrees) tilts the whole body.
void drawFigure(QPainter& p, const Pose& pose, const Kit& kit, QPointF base, double scale,
                bool mirror = false, double angle = 0);

// The near hand's position in picture coordinates, for props (cards, flags).
QPointF nearHandAt(const Pose& pose, QPointF base, double scale, bool mirror = false,
                   double angle = 0);

} // namespace kickdeck::artwork
