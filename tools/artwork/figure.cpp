/*
 * Draws a jointed player from a table of joint positions and a set of kit colours. The poses are
 * plain data in figure units, with y growing downwards, so heights above the feet line are
 * negative. placement turns those units into picture coordinates, and both drawFigure and
 * nearHandAt go through it, which keeps props on the hand. drawFigure works from back to front:
 * far limbs, body, near limbs, head. Each part is drawn over the earlier ones, so changing the
 * order changes what hides what.
 */
#include "figure.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "canvas.h"

namespace kickdeck::artwork {
namespace poses {

// Joint tables, written by eye: head, neck, hip, then the far arm (elbow,
// hand), the near arm, the far leg (knee, foot) and the near leg.
Pose standing() {
    return {{0, -36}, {0, -31}, {0, -18}, {-3, -24}, {-4, -17}, {3, -24},
            {4, -17}, {-2, -9}, {-2, 0},  {2, -9},   {2, 0}};
}
Pose running() {
    return {{3, -36}, {2, -31},  {0, -18},  {-5, -26}, {-8, -21}, {6, -25},
            {9, -29}, {-6, -11}, {-12, -6}, {6, -11},  {7, 0}};
}
Pose shooting() {
    return {{-2, -36}, {-1, -31}, {0, -18}, {-8, -28}, {-13, -26}, {5, -27},
            {10, -31}, {-1, -9},  {-2, 0},  {8, -13},  {16, -13}};
}
Pose passing() {
    return {{1, -36}, {1, -31}, {0, -18}, {-5, -25}, {-9, -21}, {5, -25},
            {9, -21}, {-1, -9}, {-1, 0},  {5, -9},   {8, -3}};
}
// The lowest foot is 5 units up, so `base` is the ground below the jump and not a foot.
Pose heading() {
    return {{9, -35}, {5, -31},  {-2, -21},  {-3, -29}, {-7, -33}, {7, -29},
            {6, -34}, {-8, -15}, {-14, -12}, {-5, -11}, {-9, -5}};
}
Pose volley() {
    return {{-5, -35}, {-3, -30}, {0, -18}, {-11, -27}, {-15, -24}, {4, -28},
            {9, -30},  {-2, -9},  {-3, 0},  {8, -18},   {15, -20}};
}
Pose sliding() {
    return {{-16, -13}, {-12, -11}, {0, -5}, {-14, -6}, {-18, -1}, {-9, -5},
            {-6, -1},   {6, -6},    {9, -1}, {9, -3},   {19, -2}};
}
// Both feet are at least 12 units above the base line, leaving room for something to pass
// underneath.
Pose hurdling() {
    return {{3, -40},  {2, -35},  {0, -23},   {-5, -31}, {-10, -34}, {6, -31},
            {10, -35}, {-7, -19}, {-12, -13}, {7, -19},  {5, -12}};
}
Pose keeperReady() {
    return {{0, -32},  {0, -28}, {0, -16}, {-7, -26}, {-12, -30}, {7, -26},
            {12, -30}, {-6, -8}, {-7, 0},  {6, -8},   {7, 0}};
}
// The body already lies flat in the joints, between 14 and 25 units up, so the dive needs no tilt
// from the caller.
Pose keeperDiving() {
    return {{16, -20}, {11, -19}, {-2, -16},  {17, -24}, {23, -25}, {17, -22},
            {24, -21}, {-9, -19}, {-16, -21}, {-9, -15}, {-17, -14}};
}
Pose lyingHurt() {
    return {{-16, -4}, {-12, -4}, {0, -4},  {-6, -8}, {3, -9}, {-6, -6},
            {4, -10},  {5, -9},   {12, -3}, {6, -12}, {10, -4}};
}
Pose celebrating() {
    return {{0, -36}, {0, -31}, {0, -18}, {-5, -35}, {-8, -41}, {5, -35},
            {8, -41}, {-3, -9}, {-4, 0},  {3, -9},   {5, 0}};
}
// The near hand is raised to 43 units, above the head, where nearHandAt can find it for a prop.
Pose referee() {
    return {{0, -36}, {0, -31}, {0, -18}, {-3, -24}, {-4, -17}, {4, -37},
            {6, -43}, {-2, -9}, {-2, 0},  {2, -9},   {2, 0}};
}
Pose flagUp() {
    return {{0, -36}, {0, -31}, {0, -18}, {-3, -24}, {-4, -17}, {4, -36},
            {5, -42}, {-1, -9}, {-2, 0},  {3, -9},   {4, 0}};
}
// The forearms cross: the far hand ends at x = 1 and the near hand at x = -1, both at hip height.
Pose wallStand() {
    return {{0, -36},  {0, -31}, {0, -18}, {-2, -23}, {1, -18}, {2, -23},
            {-1, -18}, {-1, -9}, {-1, 0},  {1, -9},   {1, 0}};
}

} // namespace poses

namespace {

// The calls act on a point in reverse order: it is scaled and mirrored, then turned, then moved to
// the base. The turn is therefore about the base point, and a positive angle is clockwise on
// screen even for a mirrored figure. With base (50, 70), scale 1, mirror set and no tilt, a hand
// at (6, -43) lands at (44, 27).
QTransform placement(QPointF base, double scale, bool mirror, double angle) {
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angle);
    t.scale(mirror ? -scale : scale, scale);
    return t;
}

void limb(QPainter& p, const QTransform& t, QPointF a, QPointF b, QColor c, double width,
          QColor outline, double scale) {
    // The end points are mapped here and the painter itself stays unscaled, so pen widths have to
    // be multiplied by the scale by hand.
    const QPointF pa = t.map(a), pb = t.map(b);
    // The lower stroke is 1.1 units wider, which leaves an outline of 0.55 on each side. Round
    // caps let two limbs meet at a joint without a notch.
    p.setPen(QPen(outline, (width + 1.1) * scale, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pa, pb);
    p.setPen(QPen(c, width * scale, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pa, pb);
}

QPointF along(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

void leg(QPainter& p, const QTransform& t, const Pose& pose, QPointF knee, QPointF foot,
         const Kit& kit, double scale, bool far) {
    // Far limbs are mixed with black so that they can be told from the near ones where they cross.
    const QColor dim = far ? mix(kit.skin, Qt::black, 0.18) : kit.skin;
    const QColor sock = far ? mix(kit.socks, Qt::black, 0.18) : kit.socks;
    limb(p, t, pose.hip, knee, dim, 4.0, kit.outline, scale);
    // Shorts cover the top of the thigh.
    limb(p, t, pose.hip, along(pose.hip, knee, 0.55),
         far ? mix(kit.shorts, Qt::black, 0.18) : kit.shorts, 4.6, kit.outline, scale);
    // The sock starts a quarter of the way down the shin, leaving skin bare below the knee.
    limb(p, t, along(knee, foot, 0.25), foot, sock, 3.6, kit.outline, scale);
    // The boot points the way the shin does, a little forward.
    const QPointF dir = foot - knee;
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF toe = foot + QPointF(dir.y(), -dir.x()) / (len > 0 ? len : 1) * -2.6 +
                        dir / (len > 0 ? len : 1) * 0.4;
    limb(p, t, foot, toe, kit.boots, 2.8, kit.outline, scale);
}

void arm(QPainter& p, const QTransform& t, const Pose& pose, QPointF elbow, QPointF hand,
         const Kit& kit, double scale, bool far) {
    // The shoulder sits a little below the neck: for a standing figure 12% of the way from -31 to
    // -18 is about -29.4.
    const QPointF shoulder = along(pose.neck, pose.hip, 0.12);
    const QColor shirt = far ? mix(kit.shirt, Qt::black, 0.2) : kit.shirt;
    const QColor skin = far ? mix(kit.skin, Qt::black, 0.18) : kit.skin;
    // The forearm goes first so that the sleeve covers its end at the elbow.
    limb(p, t, elbow, hand, skin, 2.6, kit.outline, scale);
    limb(p, t, shoulder, elbow, shirt, 3.3, kit.outline, scale);
}

} // namespace

void drawFigure(QPainter& p, const Pose& pose, const Kit& kit, QPointF base, double scale,
                bool mirror, double angle) {
    p.save();
    const QTransform t = placement(base, scale, mirror, angle);
    arm(p, t, pose, pose.farElbow, pose.farHand, kit, scale, true);
    leg(p, t, pose, pose.farKnee, pose.farFoot, kit, scale, true);

    // Torso: a tapered shirt from the shoulders to the waist.
    const QPointF axis = pose.hip - pose.neck;
    const double len = std::hypot(axis.x(), axis.y());
    // n is the unit vector across the body, so the shirt keeps its width however the body leans.
    // Standing, the axis is (0, 13) and n is (-1, 0), which puts one shoulder at (-4.6, -31) and
    // the waist below it at (-3.6, -16.8).
    const QPointF n = len > 0 ? QPointF(-axis.y(), axis.x()) / len : QPointF(1, 0);
    QPolygonF body;
    body << t.map(pose.neck + n * 4.6) << t.map(pose.hip + n * 3.6 + axis / len * 1.2)
         << t.map(pose.hip - n * 3.6 + axis / len * 1.2) << t.map(pose.neck - n * 4.6);
    QPainterPath torso;
    torso.addPolygon(body);
    // Closing the path gives the outline its last edge, along the shoulders.
    torso.closeSubpath();
    p.setPen(QPen(kit.outline, 1.1 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kit.shirt);
    p.drawPath(torso);
    // Shorts at the bottom of the body.
    QPolygonF shorts;
    // The shorts begin 1 unit above the hip and are slightly wider than the shirt there, so they
    // cover its hem.
    shorts << t.map(pose.hip + n * 3.8 - axis / len * 1.0)
           << t.map(pose.hip + n * 3.9 + axis / len * 2.4)
           << t.map(pose.hip - n * 3.9 + axis / len * 2.4)
           << t.map(pose.hip - n * 3.8 - axis / len * 1.0);
    p.setBrush(kit.shorts);
    p.drawPolygon(shorts);

    leg(p, t, pose, pose.nearKnee, pose.nearFoot, kit, scale, false);
    arm(p, t, pose, pose.nearElbow, pose.nearHand, kit, scale, false);

    // Head with a cap of hair on the back.
    const QPointF head = t.map(pose.head);
    const double r = 3.5 * scale;
    p.setPen(QPen(kit.outline, 1.0 * scale));
    p.setBrush(kit.skin);
    p.drawEllipse(head, r, r);
    QPainterPath hair;
    hair.addEllipse(head, r, r);
    QPainterPath cut;
    // The offset towards the face goes through the same transform as the head, so it follows both
    // mirroring and tilt. Taking a slightly larger disc, moved that way, out of the head's disc
    // leaves a crescent of hair at the upper back.
    const QPointF facing = t.map(pose.head + QPointF(2.2, 1.6)) - head;
    cut.addEllipse(head + facing, r * 1.05, r * 1.05);
    p.setPen(Qt::NoPen);
    p.setBrush(kit.hair);
    p.drawPath(hair.subtracted(cut));
    p.restore();
}

// Pass the same pose, base, scale, mirror and angle as to drawFigure, or the prop will miss the
// hand.
QPointF nearHandAt(const Pose& pose, QPointF base, double scale, bool mirror, double angle) {
    return placement(base, scale, mirror, angle).map(pose.nearHand);
}

} // namespace kickdeck::artwork
