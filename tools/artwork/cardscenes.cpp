/*
 * Paints the picture on a card as one of 22 small football scenes, all composed in a fixed space
 * 100 wide and 80 high with y growing downwards. drawScene maps that space onto the caller's
 * rectangle and picks the scene function. Each scene first lays its background, either a stadium
 * end with grass or a midfield seen from above, and then adds goal, lines, figures, ball and
 * marks. Order is depth: whatever is drawn later covers what came before. The theme supplies kits
 * and most surface colours, and its night flag adds lighting. Scenes leave pen, brush and font
 * changed, which drawScene's save and restore undo.
 */
#include "cardscenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"

namespace kickdeck::artwork {
namespace {

using namespace poses;

// The far end of a stadium: sky, a band of crowd and the advertising boards,
// down to the grass at `horizon`.
void stadiumEnd(QPainter& p, const SceneTheme& th, double horizon, unsigned seed) {
    // The gradient ends 12 above the horizon, but the stand starts higher than that, so the last
    // of the blend lies hidden behind the crowd.
    QLinearGradient sky(0, 0, 0, horizon - 12);
    sky.setColorAt(0, th.skyTop);
    sky.setColorAt(1, th.skyBottom);
    p.fillRect(QRectF(0, 0, 100, horizon), sky);
    // The stand is 24 high unless that would leave less than 2 of sky. A horizon of 34 puts its
    // top at 10, while a horizon of 20 would give -4 and is held at 2.
    const double standTop = std::max(2.0, horizon - 24);
    p.fillRect(QRectF(0, standTop, 100, horizon - standTop), th.stand);
    // Each stadium scene passes its own seed, 1 to 14, so one scene's crowd can change without
    // touching another's. Colour and sideways jitter draw from the same sequence, so an extra draw
    // inside the loop shifts every spectator after it.
    Speckle s(seed);
    static const QColor shirts[5] = {
        {220, 60, 60}, {240, 240, 240}, {60, 110, 210}, {240, 200, 70}, {90, 90, 100}};
    p.setPen(Qt::NoPen);
    for (double y = standTop + 1; y < horizon - 5; y += 2.6)
        for (double x = 0; x < 100; x += 2.4) {
            QColor c = mix(shirts[s.next() % 5], th.stand, th.night ? 0.55 : 0.45);
            p.setBrush(c);
            p.drawRect(QRectF(x + s.between(-0.4, 0.4), y, 1.7, 1.7));
        }
    // The boards must follow the crowd: a row may start just above horizon - 5 and hang up to 1.7
    // over that edge, and the boards cover the overhang.
    p.fillRect(QRectF(0, horizon - 5, 100, 5),
               th.night ? QColor(20, 60, 130) : QColor(30, 80, 160));
    p.fillRect(QRectF(0, horizon - 5, 100, 0.7), QColor(255, 255, 255, 90));
    if (th.night) {
        // Two floodlights shine from the upper corners. The last stop has zero alpha, so the discs
        // fade out without a visible rim, and the NoPen set for the crowd still holds and keeps
        // them free of an outline. They reach down to y 29, which can be below the horizon; the
        // grass painted afterwards covers that part.
        for (double x : {12.0, 88.0}) {
            QRadialGradient glow(QPointF(x, 3), 26);
            glow.setColorAt(0, QColor(255, 255, 230, 200));
            glow.setColorAt(0.3, QColor(200, 220, 255, 60));
            glow.setColorAt(1, QColor(100, 120, 200, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, 3), 26, 26);
        }
    }
}

// Mown stripes that widen by 1.35 each time, which makes the pitch seem to come towards the
// viewer. From a top of 30 they start at 30, 34, 39.4, 46.7, 56.5 and 69.8, and the sixth runs
// past the lower edge at 80, where drawScene's clip cuts it off.
void grass(QPainter& p, const SceneTheme& th, double top, int bands = 6) {
    double y = top, h = 4;
    int i = 0;
    while (y < 80) {
        // The extra 0.2 runs under the next stripe, so no hairline of background shows between two
        // stripes once the scene is scaled.
        p.fillRect(QRectF(0, y, 100, h + 0.2), i % 2 ? th.grassDark : th.grassLight);
        y += h;
        h *= 1.35;
        ++i;
        if (i > bands + 6)
            break;
    }
    // Needed only if the stripe limit ends the loop before the bottom is reached; with the default
    // of 6 that takes 13 stripes.
    if (y < 80)
        p.fillRect(QRectF(0, y, 100, 80 - y), th.grassDark);
    // A warm glow in the middle turns into a dark blue veil at the edges. It is laid over the
    // finished stripes, so both grass shades are tinted alike.
    if (th.night) {
        QRadialGradient pool(QPointF(50, top + 20), 70);
        pool.setColorAt(0, QColor(255, 255, 230, 50));
        pool.setColorAt(1, QColor(0, 0, 20, 90));
        p.fillRect(QRectF(0, top, 100, 80 - top), pool);
    }
}

// Grass seen from above for the midfield scenes.
void midfield(QPainter& p, const SceneTheme& th) {
    // Seven upright stripes of about 14.3 each. Every one starts 0.1 early and ends 0.2 late, so
    // neighbours overlap and no seam shows; the small excess at the sides is clipped.
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(i * 100 / 7.0 - 0.1, 0, 100 / 7.0 + 0.3, 80),
                   i % 2 ? th.grassDark : th.grassLight);
    p.setPen(QPen(th.line, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 0), QPointF(50, 80));
    p.drawEllipse(QPointF(50, 40), 22, 22);
    // The light goes on after the markings, so the halfway line and centre circle are tinted with
    // the grass. Figures come later and keep their full colours.
    if (th.night) {
        QRadialGradient pool(QPointF(50, 30), 70);
        pool.setColorAt(0, QColor(255, 255, 230, 45));
        pool.setColorAt(1, QColor(0, 0, 20, 110));
        p.fillRect(QRectF(0, 0, 100, 80), pool);
    }
}

// A goal seen from the front, standing on `ground` and centred at `cx`.
void goal(QPainter& p, const SceneTheme& th, double cx, double ground, double width,
          double height) {
    // The mouth is the opening between the posts, measured upwards from the ground. In oneOnOne,
    // centre 52, ground 44, width 46 and height 15 give x 29 to 75 and y 29 to 44; a shot meant to
    // go in has to end inside such a box.
    const QRectF mouth(cx - width / 2, ground - height, width, height);
    p.save();
    p.fillRect(mouth, QColor(0, 0, 0, th.night ? 70 : 40));
    p.setPen(QPen(th.net, 0.35));
    // Meshes are square and grow with the goal, but never below 1.6, or a distant net would clog
    // into a solid patch. A width of 70 gives about 3.9; a width of 22 would give 1.2 and is held
    // at 1.6.
    const double step = std::max(1.6, width / 18);
    for (double x = mouth.left() + step; x < mouth.right(); x += step)
        p.drawLine(QPointF(x, mouth.top()), QPointF(x, mouth.bottom()));
    for (double y = mouth.top() + step; y < mouth.bottom(); y += step)
        p.drawLine(QPointF(mouth.left(), y), QPointF(mouth.right(), y));
    // Posts and bar lie outside the mouth, so they take nothing from its width. The bar is drawn
    // last and spans both posts, which closes the corners.
    const double post = std::max(1.2, width / 40);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.5));
    p.setBrush(th.frame);
    p.drawRect(QRectF(mouth.left() - post, mouth.top() - post, post, height + post));
    p.drawRect(QRectF(mouth.right(), mouth.top() - post, post, height + post));
    p.drawRect(QRectF(mouth.left() - post, mouth.top() - post, width + 2 * post, post));
    p.restore();
}

// The six-yard and penalty box lines in front of a goal, in perspective.
void boxLines(QPainter& p, const SceneTheme& th, double cx, double ground, double goalW,
              bool penaltyBox) {
    // goalW is about half the width given to goal(), so the six-yard box starts close to the
    // posts. The near corners are set wider than the far ones for perspective. With cx 50 and
    // goalW 17 the penalty box runs from 16 to 84 at the goal line and from 0.7 to 99.3 at its
    // front; larger goals push those corners out of the picture.
    p.save();
    p.setPen(QPen(th.line, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, ground), QPointF(100, ground));
    QPolygonF six;
    six << QPointF(cx - goalW * 0.95, ground) << QPointF(cx - goalW * 1.15, ground + 7)
        << QPointF(cx + goalW * 1.15, ground + 7) << QPointF(cx + goalW * 0.95, ground);
    p.drawPolyline(six);
    if (penaltyBox) {
        QPolygonF box;
        box << QPointF(cx - goalW * 2.0, ground) << QPointF(cx - goalW * 2.9, ground + 24)
            << QPointF(cx + goalW * 2.9, ground + 24) << QPointF(cx + goalW * 2.0, ground);
        p.drawPolyline(box);
    }
    p.restore();
}

void ball(QPainter& p, QPointF c, double r, double spin = 0) {
    drawBall(p, c, r, spin, true);
}

void flightPath(QPainter& p, const SceneTheme& th, const QPainterPath& path, bool dashed = true) {
    p.save();
    QPen pen(th.night ? QColor(255, 255, 200, 200) : QColor(255, 255, 255, 220), 0.9);
    // Qt counts dash lengths in pen widths, so at 0.9 wide the dashes are about 2 long with gaps
    // of 1.4. The round caps eat another 0.9 out of each gap.
    if (dashed)
        pen.setDashPattern({2.2, 1.6});
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void speedLines(QPainter& p, QPointF from, QPointF to, int count) {
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.6, Qt::SolidLine, Qt::RoundCap));
    // The two points must differ, because their distance divides the sideways unit vector n.
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    for (int i = 0; i < count; ++i) {
        // Offsets are centred on the path: three lines lie at -1.6, 0 and 1.6, four at -2.4, -0.8,
        // 0.8 and 2.4. At the `to` end they shrink to 0.4 of that, so the streaks close in on the
        // ball and the argument order matters.
        const double off = (i - (count - 1) / 2.0) * 1.6;
        p.drawLine(from + n * off, to + n * off * 0.4);
    }
    p.restore();
}

void shadow(QPainter& p, QPointF at, double w) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(at.x() - w / 2, at.y() - w * 0.12, w, w * 0.24));
    p.restore();
}

void player(QPainter& p, const Pose& pose, const Kit& kit, QPointF at, double scale,
            bool mirror = false, double angle = 0) {
    // The shadow goes first so that the figure stands on it. It is centred on `at` and grows with
    // the scale, 7 wide at 0.5, but takes no account of mirror or angle.
    shadow(p, at, 14 * scale);
    drawFigure(p, pose, kit, at, scale, mirror, angle);
}

// Both parts must share one horizon, and the grass must come second, to meet the boards without a
// gap and cover any floodlight glow below them.
void goalScene(QPainter& p, const SceneTheme& th, double horizon, unsigned seed) {
    stadiumEnd(p, th, horizon, seed);
    grass(p, th, horizon);
}

// --- the scenes ---------------------------------------------------------

void oneOnOne(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 30, 1);
    goal(p, th, 52, 44, 46, 15);
    boxLines(p, th, 52, 44, 24, false);
    player(p, keeperReady(), th.keeper, QPointF(54, 46), 0.5, true);
    QPainterPath path;
    path.moveTo(47, 70);
    path.quadTo(60, 50, 68, 35);
    // The path is laid before the attacker and the ball, so it seems to leave from behind them. It
    // ends at (68, 35), inside the mouth and to the right of the keeper at 54.
    flightPath(p, th, path);
    player(p, running(), th.attack, QPointF(30, 77), 0.95);
    ball(p, QPointF(45, 73), 3.2, 0.4);
}

void farPostHeader(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 26, 2);
    goal(p, th, 46, 42, 56, 18);
    boxLines(p, th, 46, 42, 28, false);
    // The keeper has come for the cross and is stranded.
    player(p, keeperDiving(), th.keeper, QPointF(30, 58), 0.62, true);
    player(p, heading(), th.attack, QPointF(78, 62), 0.92, true);
    ball(p, QPointF(64, 28), 3.0, 1.1);
    speedLines(p, QPointF(73, 27), QPointF(67, 28), 3);
    QPainterPath path;
    path.moveTo(62, 29);
    path.lineTo(52, 34);
    flightPath(p, th, path);
}

void openGoal(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 22, 3);
    goal(p, th, 50, 46, 64, 22);
    boxLines(p, th, 50, 46, 32, false);
    // The keeper lies out at x 82, level with the right-hand post and in front of the line, which
    // leaves the whole mouth from 18 to 82 open.
    player(p, lyingHurt(), th.keeper, QPointF(82, 60), 0.55, true);
    player(p, shooting(), th.attack, QPointF(40, 78), 0.9);
    ball(p, QPointF(55, 57), 3.0, 0.7);
    speedLines(p, QPointF(51, 66), QPointF(54, 59), 3);
}

void scramble(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 20, 4);
    goal(p, th, 50, 50, 70, 25);
    boxLines(p, th, 50, 50, 35, false);
    player(p, lyingHurt(), th.keeper, QPointF(40, 58), 0.6);
    player(p, running(), th.defend, QPointF(74, 74), 0.88, true);
    player(p, shooting(), th.attack, QPointF(24, 78), 0.9);
    player(p, passing(), th.attack, QPointF(56, 77), 0.9);
    ball(p, QPointF(47, 61), 2.8, 0.2);
    // Scuffed marks of the goalmouth scramble.
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // With y growing downwards, -pi/2 points straight up, so the five ticks fan to about 52
        // degrees on either side of upright. They start 4.5 from the ball's centre, clear of its
        // radius of 2.8.
        const double a = -M_PI / 2 + (i - 2) * 0.45;
        p.drawLine(QPointF(47 + std::cos(a) * 4.5, 61 + std::sin(a) * 4.5),
                   QPointF(47 + std::cos(a) * 7, 61 + std::sin(a) * 7));
    }
}

void acuteAngle(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 26, 5);
    // The goal seen from the side, near the byline.
    p.save();
    QPolygonF frame;
    frame << QPointF(8, 52) << QPointF(8, 30) << QPointF(34, 24) << QPointF(34, 40);
    p.setPen(QPen(th.net, 0.35));
    p.setBrush(QColor(0, 0, 0, th.night ? 70 : 40));
    p.drawPolygon(frame);
    // Net lines are blended between the near post, y 30 to 52 at x 8, and the far post, y 24 to 40
    // at x 34. At t 0.5 the upright stands at x 21 from 27 to 46, and the cross line falls from 41
    // to 32. Moving a corner of the frame means changing these factors too.
    for (double t = 0.1; t < 1; t += 0.1) {
        p.drawLine(QPointF(8 + 26 * t, 30 - 6 * t), QPointF(8 + 26 * t, 52 - 12 * t));
        p.drawLine(QPointF(8, 30 + 22 * t), QPointF(34, 24 + 16 * t));
    }
    p.setPen(QPen(th.frame, 1.6, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(8, 52), QPointF(8, 30));
    p.drawLine(QPointF(8, 30), QPointF(34, 24));
    p.drawLine(QPointF(34, 24), QPointF(34, 40));
    p.setPen(QPen(th.line, 0.9));
    p.drawLine(QPointF(0, 56), QPointF(100, 38));
    p.restore();
    player(p, keeperReady(), th.keeper, QPointF(24, 48), 0.5, false);
    player(p, shooting(), th.attack, QPointF(72, 74), 0.92, true);
    ball(p, QPointF(38, 38), 2.8, 0.9);
    speedLines(p, QPointF(56, 58), QPointF(42, 42), 3);
}

void header(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 28, 6);
    goal(p, th, 50, 44, 50, 16);
    boxLines(p, th, 50, 44, 25, false);
    player(p, keeperReady(), th.keeper, QPointF(50, 46), 0.52);
    player(p, heading(), th.attack, QPointF(36, 70), 0.9);
    player(p, hurdling(), th.defend, QPointF(62, 76), 0.82, true);
    ball(p, QPointF(48, 30), 2.9, 0.3);
    QPainterPath path;
    path.moveTo(47, 32);
    path.lineTo(52, 36);
    flightPath(p, th, path);
}

void edgeOfBox(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 24, 7);
    goal(p, th, 50, 38, 34, 11);
    boxLines(p, th, 50, 38, 17, true);
    player(p, keeperDiving(), th.keeper, QPointF(42, 42), 0.4, true);
    player(p, volley(), th.attack, QPointF(30, 78), 0.95);
    ball(p, QPointF(60, 32), 2.4, 0.6);
    speedLines(p, QPointF(46, 58), QPointF(58, 35), 4);
}

void boxShot(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 28, 8);
    goal(p, th, 50, 44, 48, 15);
    boxLines(p, th, 50, 44, 24, true);
    player(p, keeperReady(), th.keeper, QPointF(46, 46), 0.5);
    player(p, running(), th.defend, QPointF(70, 68), 0.78, true);
    player(p, shooting(), th.attack, QPointF(36, 76), 0.92);
    ball(p, QPointF(60, 40), 2.6, 0.1);
    speedLines(p, QPointF(52, 66), QPointF(58, 44), 3);
}

void freeKick(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 26, 9);
    goal(p, th, 50, 40, 42, 13);
    boxLines(p, th, 50, 40, 21, true);
    player(p, keeperReady(), th.keeper, QPointF(58, 42), 0.45);
    for (int i = 0; i < 4; ++i)
        player(p, wallStand(), th.defend, QPointF(38 + i * 6.2, 56), 0.62);
    ball(p, QPointF(54, 72), 2.8, 0.5);
    player(p, standing(), th.attack, QPointF(40, 78), 0.88);
    QPainterPath path;
    path.moveTo(55, 69);
    // The control point far to the right bends the shot round the wall: it passes the wall's
    // height at about x 62, beyond the last man at 56.6, and then curls back into the goal.
    path.quadTo(78, 30, 62, 30);
    flightPath(p, th, path);
}

void loopingHeader(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 24, 10);
    goal(p, th, 56, 38, 34, 11);
    boxLines(p, th, 56, 38, 17, true);
    player(p, keeperReady(), th.keeper, QPointF(56, 40), 0.42);
    player(p, heading(), th.attack, QPointF(28, 74), 0.9);
    ball(p, QPointF(40, 42), 2.8, 0.4);
    QPainterPath path;
    path.moveTo(42, 40);
    // The high control point lifts the ball to about y 20, above the crossbar and over the keeper
    // at x 56, before it drops.
    path.quadTo(52, 8, 62, 26);
    flightPath(p, th, path);
}

void longRange(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 22, 11);
    // The smallest goal of all the scenes, against a near full-size shooter, is what makes the
    // distance. The front of the penalty box falls at y 55, well short of his feet at 78.
    goal(p, th, 60, 31, 22, 7);
    boxLines(p, th, 60, 31, 11, true);
    player(p, shooting(), th.attack, QPointF(22, 78), 0.95);
    ball(p, QPointF(38, 70), 2.8, 0.2);
    QPainterPath path;
    path.moveTo(40, 67);
    path.quadTo(58, 0, 70, 22);
    flightPath(p, th, path);
}

void halfVolley(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 26, 12);
    goal(p, th, 58, 38, 34, 11);
    boxLines(p, th, 58, 38, 17, true);
    player(p, keeperReady(), th.keeper, QPointF(58, 40), 0.42);
    player(p, volley(), th.attack, QPointF(28, 76), 0.95);
    // The ball has just bounced up off the grass.
    QPainterPath bounce;
    bounce.moveTo(22, 66);
    // The curve comes down to (40, 72) and the next one rises from there, which makes the sharp
    // corner of a bounce. The flat ring below is centred on that spot and the ball sits just past
    // the end, so the three belong together.
    bounce.quadTo(34, 58, 40, 72);
    bounce.quadTo(41.5, 66, 42, 62);
    flightPath(p, th, bounce);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(37, 71, 6, 1.8));
    ball(p, QPointF(43, 60), 2.7, 0.8);
}

void pass(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, passing(), th.attack, QPointF(24, 62), 0.95);
    player(p, running(), th.attack, QPointF(80, 46), 0.85, true);
    ball(p, QPointF(36, 60), 2.7, 0.2);
    QPainterPath path;
    path.moveTo(39, 59);
    path.quadTo(58, 58, 72, 46);
    flightPath(p, th, path);
    // Arrow head at the team-mate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    QPolygonF head;
    // The tip lies a little beyond the end of the dashed path at (72, 46) and points along its
    // last stretch. If the path's end moves, these three points must move with it.
    head << QPointF(74, 44) << QPointF(68.5, 45.2) << QPointF(71.5, 49.3);
    p.drawPolygon(head);
}

void riskyPass(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, passing(), th.attack, QPointF(16, 70), 0.9);
    player(p, hurdling(), th.defend, QPointF(52, 52), 0.85, true);
    player(p, running(), th.attack, QPointF(88, 30), 0.7, true);
    ball(p, QPointF(28, 68), 2.6, 0.2);
    QPainterPath path;
    path.moveTo(30, 66);
    // Both control points are high, so the pass crosses the interceptor at x 52 in a wide arc,
    // near y 24 at its middle. The question mark's box is centred on the same x.
    path.cubicTo(44, 20, 70, 14, 82, 24);
    flightPath(p, th, path);
    // The warning mark over the interceptor.
    outlinedText(p, QRectF(40, 4, 24, 16), "?", artFont(Face::Sans, 15, QFont::Black),
                 QColor(255, 80, 60), QColor(30, 0, 0), 0.8);
}

void penalty(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 24, 13);
    goal(p, th, 50, 42, 56, 18);
    boxLines(p, th, 50, 42, 28, false);
    player(p, keeperReady(), th.keeper, QPointF(50, 44), 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(th.line);
    // The spot is drawn before the ball, whose lower edge at 68.5 then rests on it.
    p.drawEllipse(QRectF(47, 67, 6, 2));
    ball(p, QPointF(50, 65.5), 3, 0.3);
    player(p, standing(), th.attack, QPointF(30, 78), 0.95, false);
    player(p, standing(), th.referee, QPointF(86, 64), 0.7, true);
}

void injury(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, lyingHurt(), th.attack, QPointF(52, 62), 1.15);
    // Pose and kit are chosen separately: this figure takes the referee's pose but wears the
    // defenders' colours.
    player(p, referee(), th.defend, QPointF(80, 48), 0.82, true);
    // The medical cross calls the physio on.
    const QRectF badge(12, 8, 22, 22);
    p.setPen(QPen(QColor(40, 0, 0), 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(badge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    // Both bars are centred on (23, 19), the middle of the badge. The numbers are not derived from
    // it, so they have to be changed together.
    p.drawRect(QRectF(20.5, 11.5, 5, 15));
    p.drawRect(QRectF(15.5, 16.5, 15, 5));
    // Pain marks above the shin.
    p.setPen(QPen(QColor(255, 240, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(60 + i * 4, 40 - i * 0.6), QPointF(62 + i * 4.5, 35 - i));
}

void offside(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    // The offside line with defenders on it and the attacker beyond.
    QPen dash(QColor(255, 255, 255, 210), 0.9);
    dash.setDashPattern({2, 1.5});
    p.setPen(dash);
    p.drawLine(QPointF(62, 0), QPointF(62, 80));
    player(p, standing(), th.defend, QPointF(62, 38), 0.7, true);
    player(p, standing(), th.defend, QPointF(62, 68), 0.78, true);
    player(p, running(), th.attack, QPointF(78, 56), 0.78);
    // Linesman with the flag raised.
    const Pose lin = flagUp();
    player(p, lin, th.referee, QPointF(22, 74), 0.95);
    // The hand is worked out from the pose, position and scale, so these must match the player
    // call above or the flag floats away from the linesman. The staff ends at the hand plus (2,
    // -14), which is also the flag's top left corner.
    const QPointF hand = nearHandAt(lin, QPointF(22, 74), 0.95);
    p.setPen(QPen(QColor(30, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand, hand + QPointF(2, -14));
    const QRectF flag(hand.x() + 2, hand.y() - 14, 11, 8);
    p.setPen(QPen(QColor(60, 0, 0), 0.5));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // Row plus column, odd or even, picks the colour, so neighbouring fields of the two by
            // three flag always differ.
            p.setBrush((r + c) % 2 ? QColor(255, 220, 0) : QColor(230, 30, 30));
            p.drawRect(QRectF(flag.left() + c * flag.width() / 3,
                              flag.top() + r * flag.height() / 2, flag.width() / 3,
                              flag.height() / 2));
        }
}

void redCard(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, standing(), th.attack, QPointF(78, 72), 0.92, true);
    const Pose ref = referee();
    player(p, ref, th.referee, QPointF(38, 76), 1.05);
    const QPointF hand = nearHandAt(ref, QPointF(38, 76), 1.05);
    p.save();
    // The card gets its own tilted axes with the origin just above the hand. It reaches from -8 to
    // 6 there, so the hand meets it near its lower edge.
    p.translate(hand + QPointF(1, -6));
    p.rotate(12);
    p.setPen(QPen(QColor(60, 0, 0), 0.8));
    p.setBrush(QColor(230, 20, 30));
    p.drawRoundedRect(QRectF(-5, -8, 10, 14), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(-4, -7, 2, 12));
    p.restore();
    // Burst behind the card.
    p.setPen(QPen(QColor(255, 240, 140), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven rays run from -171 to -9 degrees in steps of 27, all in the upper half, so none
        // crosses the raised arm. They start 11 from the card's middle, past its corners at about
        // 8.6, and therefore don't touch the card although they are drawn after it.
        const double a = -M_PI * 0.95 + i * M_PI * 0.15;
        const QPointF c = hand + QPointF(1, -7);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 11,
                   c + QPointF(std::cos(a), std::sin(a)) * 15);
    }
}

void tackle(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, running(), th.attack, QPointF(30, 66), 0.92);
    player(p, sliding(), th.defend, QPointF(56, 72), 1.0, true);
    ball(p, QPointF(66, 60), 2.7, 0.5);
    speedLines(p, QPointF(48, 69), QPointF(62, 62), 3);
    // Spray of turf.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 90, 50));
    Speckle s(19);
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(40 + s.unit() * 10, 70 + s.unit() * 4), 0.7, 0.5);
}

void rideTackle(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, sliding(), th.defend, QPointF(60, 72), 1.0, true);
    // The attacker follows the tackler so that he passes in front of him, as if leaping over the
    // sliding legs.
    player(p, hurdling(), th.attack, QPointF(46, 56), 0.95);
    ball(p, QPointF(70, 54), 2.7, 0.5);
    QPainterPath path;
    path.moveTo(26, 52);
    path.quadTo(44, 34, 66, 48);
    flightPath(p, th, path);
}

void foul(QPainter& p, const SceneTheme& th) {
    midfield(p, th);
    player(p, sliding(), th.defend, QPointF(40, 72), 1.0);
    // The falling attacker borrows the diving keeper's pose, tilted by the angle of 16 and dressed
    // in the attackers' kit.
    player(p, keeperDiving(), th.attack, QPointF(68, 62), 0.8, false, 16);
    ball(p, QPointF(82, 70), 2.6, 0.5);
    // The impact and the whistle.
    p.setPen(QPen(QColor(255, 240, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawLine(QPointF(58 + std::cos(a) * 3, 63 + std::sin(a) * 3),
                   QPointF(58 + std::cos(a) * 6.5, 63 + std::sin(a) * 6.5));
    }
    p.save();
    // The whistle is drawn around its own origin at the middle of the round body, so this one call
    // moves body, mouthpiece and sound marks together.
    p.translate(22, 18);
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(QColor(210, 214, 222));
    p.drawEllipse(QPointF(0, 0), 7, 7);
    p.drawRoundedRect(QRectF(3, -7, 12, 5), 1.5, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 220), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(18, -8 + i * 3.5), QPointF(23, -10 + i * 5));
    p.restore();
}

void endOfHalf(QPainter& p, const SceneTheme& th) {
    goalScene(p, th, 34, 14);
    // The stadium clock over the stand.
    const QRectF board(58, 4, 36, 17);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(QColor(20, 22, 30));
    p.drawRoundedRect(board, 1.5, 1.5);
    p.setPen(QColor(255, 190, 40));
    p.setFont(artFont(Face::Sans, 10, QFont::Bold));
    p.drawText(board, Qt::AlignCenter, "45:00");
    const Pose ref = celebrating();
    player(p, ref, th.referee, QPointF(34, 76), 1.05);
    // Whistle blast.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree from three o'clock, so each spans 40 degrees
    // above and below it. The rings grow from radius 4 to 7 and 10 but keep their centres at y 34,
    // so they spread evenly to the right.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(36 + i * 3, 30 - i * 3, 8 + i * 6, 8 + i * 6), -40 * 16, 80 * 16);
}

} // namespace

// Width and height are scaled separately, so an area that isn't in the ratio 5 to 4 stretches the
// figures.
void drawScene(QPainter& p, const QRectF& area, Scene scene, const SceneTheme& theme) {
    p.save();
    // The clip is set before the transform, because area is in the caller's coordinates. Scenes
    // rely on it, since stripes and box corners run past the edges. It replaces any clip the
    // caller had set until the restore at the end.
    p.setClipRect(area);
    p.translate(area.topLeft());
    p.scale(area.width() / 100.0, area.height() / 80.0);
    // There is no default case: a Scene value without its own case here leaves the area unpainted,
    // so a new scene needs an entry as well as a function.
    switch (scene) {
    case Scene::OneOnOne:
        oneOnOne(p, theme);
        break;
    case Scene::FarPostHeader:
        farPostHeader(p, theme);
        break;
    case Scene::OpenGoal:
        openGoal(p, theme);
        break;
    case Scene::Scramble:
        scramble(p, theme);
        break;
    case Scene::AcuteAngle:
        acuteAngle(p, theme);
        break;
    case Scene::Header:
        header(p, theme);
        break;
    case Scene::EdgeOfBox:
        edgeOfBox(p, theme);
        break;
    case Scene::BoxShot:
        boxShot(p, theme);
        break;
    case Scene::FreeKick:
        freeKick(p, theme);
        break;
    case Scene::LoopingHeader:
        loopingHeader(p, theme);
        break;
    case Scene::LongRange:
        longRange(p, theme);
        break;
    case Scene::HalfVolley:
        halfVolley(p, theme);
        break;
    case Scene::Pass:
        pass(p, theme);
        break;
    case Scene::RiskyPass:
        riskyPass(p, theme);
        break;
    case Scene::Penalty:
        penalty(p, theme);
        break;
    case Scene::Injury:
        injury(p, theme);
        break;
    case Scene::Offside:
        offside(p, theme);
        break;
    case Scene::RedCard:
        redCard(p, theme);
        break;
    case Scene::Tackle:
        tackle(p, theme);
        break;
    case Scene::RideTackle:
        rideTackle(p, theme);
        break;
    case Scene::Foul:
        foul(p, theme);
        break;
    case Scene::EndOfHalf:
        endOfHalf(p, theme);
        break;
    }
    p.restore();
}

} // namespace kickdeck::artwork
