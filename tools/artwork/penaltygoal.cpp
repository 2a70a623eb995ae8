/*
 * Paints the penalty screen's backdrop and holds the pixel geometry for its goal, target places
 * and ball. drawPenaltyBack works from back to front: sky, stands, boards, pitch, net and frame,
 * each over what is already there. Pitch, net and frame take their measurements from one
 * GoalFrame, while the places come from a separate table in twips. Nothing in the code ties the
 * two together, so after moving either one, look at the result of drawTargetOverlay.
 */
#include "penaltygoal.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"

namespace kickdeck::artwork {
namespace {

struct Twips {
    int left, top;
};
// The screen's target places (left, top in twips), each 675 twips square.
constexpr Twips kTargets[12] = {{595, 4635},  {4320, 2655}, {7840, 4635}, {1855, 3750},
                                {4355, 3750}, {6605, 3750}, {1855, 4715}, {4355, 4715},
                                {6605, 4715}, {1855, 5635}, {4355, 5635}, {6605, 5635}};
// Fifteen twips make one pixel, so a place is 675 / 15 = 45 pixels square.
constexpr double kPlace = 675 / 15.0;

// Dividing by 15.0 keeps the fraction: place 1 at (595, 4635) twips starts at (39.67, 309) pixels.
QRectF twipsRect(int left, int top) {
    return QRectF(left / 15.0, top / 15.0, kPlace, kPlace);
}

void drawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(6, 10, 28));
    sky.setColorAt(1, QColor(24, 36, 70));
    p.fillRect(QRectF(0, 0, PenaltyWidth, 200), sky);
}

// Tiers of spectators behind the goal under a dark roof, which keeps the
// screen's title line clear; the lamps hang at the sides, away from it.
void drawStands(QPainter& p) {
    // The tiers run from 58 to 124 and from 130 to 206, and the edge strip fills the gap. 58 is
    // also the foot of the roof and 206 the top of the boards in drawBoards, so these numbers have
    // to move together.
    const double top = 58, bottom = 206;
    Speckle s(77);
    for (int tier = 0; tier < 2; ++tier) {
        const double t0 = tier == 0 ? top : 130, t1 = tier == 0 ? 124 : bottom;
        QLinearGradient g(0, t0, 0, t1);
        g.setColorAt(0, QColor(22, 26, 40));
        g.setColorAt(1, QColor(40, 44, 60));
        p.fillRect(QRectF(0, t0, PenaltyWidth, t1 - t0), g);
        // The upper tier gets ten rows, from y 61 to 119.5. Shirts in the last one reach 125.3,
        // past the tier's end at 124, which is why the edge strip is painted after the crowd.
        for (double y = t0 + 3; y < t1 - 2; y += 6.5) {
            // Measured over both tiers together, so the shading runs on from one to the next: the
            // amount given to mix for the shirts falls from 0.62 at the top to 0.32 at the bottom.
            const double light = (y - top) / (bottom - top);
            for (double x = -2; x < PenaltyWidth; x += 5.2) {
                const double jx = x + s.between(-1.2, 1.2);
                // The index stays within the six shirts only while unit() returns less than 1.
                const int pick = int(s.unit() * 6);
                static const QColor shirts[6] = {{180, 40, 40},  {230, 230, 230}, {40, 80, 170},
                                                 {220, 190, 60}, {60, 60, 70},    {200, 110, 60}};
                QColor c = mix(shirts[pick], QColor(20, 22, 34), 0.62 - light * 0.3);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawRoundedRect(QRectF(jx, y + 1.6, 4.0, 4.2), 1.2, 1.2);
                p.setBrush(mix(QColor(210, 170, 140), QColor(20, 22, 34), 0.66 - light * 0.3));
                p.drawEllipse(QRectF(jx + 0.8, y - 0.8, 2.6, 2.6));
            }
        }
    }
    // The tier edge between the two decks.
    p.fillRect(QRectF(0, 124, PenaltyWidth, 6), QColor(64, 68, 84));
    p.fillRect(QRectF(0, 129, PenaltyWidth, 1.2), QColor(20, 20, 28));
    // The roof: a dark fascia with its edge lit from below.
    QLinearGradient roof(0, 0, 0, top);
    roof.setColorAt(0, QColor(8, 10, 20));
    roof.setColorAt(1, QColor(26, 30, 46));
    p.fillRect(QRectF(0, 0, PenaltyWidth, top), roof);
    p.setPen(QPen(QColor(255, 255, 255, 12), 1));
    for (double x = 12; x < PenaltyWidth; x += 24)
        p.drawLine(QPointF(x, 0), QPointF(x + 10, top));
    p.fillRect(QRectF(0, top - 3, PenaltyWidth, 3), QColor(74, 80, 100));
    p.setPen(Qt::NoPen);
    // The two x values mirror each other about the middle, 300. Each glow fades to alpha 0 at its
    // radius of 60, so the circle shows no rim.
    for (double x : {34.0, 566.0}) {
        QRadialGradient glow(QPointF(x, 20), 60);
        glow.setColorAt(0, QColor(255, 250, 220, 170));
        glow.setColorAt(0.25, QColor(200, 210, 255, 50));
        glow.setColorAt(1, QColor(120, 140, 200, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 20), 60, 60);
        p.setBrush(QColor(40, 44, 60));
        p.drawRect(QRectF(x - 20, 12, 40, 17));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) {
                p.setBrush(QColor(255, 255, 238));
                p.drawRect(QRectF(x - 19 + c * 9.8, 13.5 + r * 7.5, 8, 6));
            }
    }
}

void drawBoards(QPainter& p) {
    // Advertising boards along the back of the pitch.
    const double y = 206, h = 18;
    const QColor colours[] = {{20, 70, 150}, {200, 40, 40}, {20, 110, 60}, {230, 160, 20}};
    const char* words[] = {"KICKDECK", "CARD CLUB", "VALO 2004", "FAIR PLAY"};
    for (int i = 0; i < 6; ++i) {
        // Six boards of 100 pixels fill the width of 600. Words are picked one step ahead of
        // colours, so board 0 is blue with CARD CLUB and board 3 is amber with KICKDECK.
        const QRectF board(i * 100.0, y, 100, h);
        QLinearGradient g(board.topLeft(), board.bottomLeft());
        g.setColorAt(0, colours[i % 4].lighter(125));
        g.setColorAt(1, colours[i % 4].darker(120));
        p.fillRect(board, g);
        p.setPen(QColor(255, 255, 255, 220));
        p.setFont(artFont(Face::Narrow, 11, QFont::Bold));
        p.drawText(board, Qt::AlignCenter, words[(i + 1) % 4]);
        p.fillRect(QRectF(board.right() - 1, y, 1, h), QColor(0, 0, 0, 120));
    }
    p.fillRect(QRectF(0, y + h, PenaltyWidth, 2), QColor(0, 0, 0, 110));
}

void drawPitch(QPainter& p, const GoalFrame& g) {
    const double top = 224;
    drawGrass(p, QRectF(0, top, PenaltyWidth, PenaltyHeight - top), QColor(58, 132, 52),
              QColor(50, 118, 46), 1, 5);
    // Mown bands in perspective: narrow near the goal, wide near us.
    p.save();
    p.setPen(Qt::NoPen);
    double y = top;
    double h = 8;
    int i = 0;
    while (y < PenaltyHeight) {
        // Only odd bands are darkened, with a thin black that lets the grass show through. The
        // first dark one runs from 232 to 242.56; the tenth band passes the bottom edge and ends
        // the loop.
        if (i % 2)
            p.fillRect(QRectF(0, y, PenaltyWidth, h), QColor(0, 0, 0, 26));
        y += h;
        h *= 1.32;
        ++i;
    }
    // Darker towards the foot of the screen, where the labels stand.
    QLinearGradient fall(0, 430, 0, PenaltyHeight);
    fall.setColorAt(0, QColor(0, 0, 0, 0));
    fall.setColorAt(1, QColor(0, 20, 0, 120));
    p.fillRect(QRectF(0, 430, PenaltyWidth, PenaltyHeight - 430), fall);

    // Lines: the goal line, the six-yard box and the penalty spot.
    const QColor line(236, 240, 230, 215);
    p.setPen(QPen(line, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, g.groundY + 1), QPointF(PenaltyWidth, g.groundY + 1));
    // The six-yard line; its corners lie outside the picture.
    p.setPen(QPen(line, 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 478), QPointF(PenaltyWidth, 478));
    // The ball's place is centred on (312.83, 544.5), so the spot lies at y 556.5, under the lower
    // part of the ball.
    const QPointF spot = ballSpot().center() + QPointF(0, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(spot, 9, 3.6);
    p.restore();
}

void drawNet(QPainter& p, const GoalFrame& g) {
    // The back of the net, seen through the mouth: a lighter panel in
    // perspective, with mesh lines that converge a little.
    p.save();
    const QRectF m = g.mouth;
    const double depth = 26;
    // With the mouth at (108, 240) and 390 x 192 in size, the panel starts at (134, 254.3) and
    // ends at y 424, eight pixels above the goal line.
    const QRectF back(m.left() + depth, m.top() + depth * 0.55, m.width() - 2 * depth,
                      m.height() - depth * 0.55 - 8);
    QLinearGradient shade(0, m.top(), 0, m.bottom());
    shade.setColorAt(0, QColor(18, 22, 30, 120));
    shade.setColorAt(1, QColor(10, 40, 14, 60));
    p.fillRect(m, shade);
    p.setBrush(Qt::NoBrush);
    QPen mesh(QColor(235, 238, 245, 95), 1.0);
    p.setPen(mesh);
    const double step = 11;
    // The width of 338 is no multiple of 11, so the last upright stands at 464 and not on the
    // panel's edge at 472. The rectangle drawn at the end closes the mesh.
    for (double x = back.left(); x <= back.right() + 0.1; x += step)
        p.drawLine(QPointF(x, back.top()), QPointF(x, back.bottom()));
    for (double y = back.top(); y <= back.bottom() + 0.1; y += step)
        p.drawLine(QPointF(back.left(), y), QPointF(back.right(), y));
    // Side and roof netting, running from the frame to the back panel.
    QPen side(QColor(235, 238, 245, 80), 1.0);
    p.setPen(side);
    // The slack above 1 keeps the last line, at the corner, even if the summed steps land slightly
    // over 1.
    for (double t = 0; t <= 1.001; t += 1 / 10.0) {
        const double yl = m.top() + t * m.height();
        const double yb = back.top() + t * back.height();
        p.drawLine(QPointF(m.left(), yl), QPointF(back.left(), yb));
        p.drawLine(QPointF(m.right(), yl), QPointF(back.right(), yb));
    }
    for (double t = 0; t <= 1.001; t += 1 / 28.0) {
        const double xm = m.left() + t * m.width();
        const double xb = back.left() + t * back.width();
        p.drawLine(QPointF(xm, m.top()), QPointF(xb, back.top()));
    }
    // Four rings, at depths 0, 6.6, 13.2 and 19.8. At f = 1 a ring would coincide with the back
    // panel, so the 0.55 and the 8 must match those used for it.
    for (double d = 0; d <= depth; d += step * 0.6) {
        const double f = d / depth;
        p.drawLine(QPointF(m.left() + d, m.top() + f * depth * 0.55),
                   QPointF(m.left() + d, m.bottom() - f * 8));
        p.drawLine(QPointF(m.right() - d, m.top() + f * depth * 0.55),
                   QPointF(m.right() - d, m.bottom() - f * 8));
        p.drawLine(QPointF(m.left() + d, m.top() + f * depth * 0.55),
                   QPointF(m.right() - d, m.top() + f * depth * 0.55));
    }
    p.setPen(QPen(QColor(235, 238, 245, 150), 1.4));
    p.drawRect(back);
    p.restore();
}

void drawFrame(QPainter& p, const GoalFrame& g) {
    p.save();
    // Shadows on the grass behind the posts.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Drawn before the posts, which then hide all but a sliver to the right and a strip below the
    // goal line.
    p.drawRect(QRectF(g.leftPost.left() + 3, g.groundY - 2, 10, 6));
    p.drawRect(QRectF(g.rightPost.left() + 3, g.groundY - 2, 10, 6));
    // The gradient runs across the narrow side, left to right on a post and top to bottom on the
    // bar, so both look lit from the upper left.
    auto post = [&](const QRectF& r, bool vertical) {
        QLinearGradient lit(r.topLeft(), vertical ? r.topRight() : r.bottomLeft());
        lit.setColorAt(0, QColor(255, 255, 255));
        lit.setColorAt(0.45, QColor(244, 246, 250));
        lit.setColorAt(1, QColor(168, 176, 190));
        p.setPen(QPen(QColor(60, 66, 80), 1));
        p.setBrush(lit);
        p.drawRect(r);
    };
    post(g.leftPost, true);
    post(g.rightPost, true);
    // The bar shares its 11-pixel corner squares with the posts and is drawn last, so it runs
    // unbroken across both.
    post(g.bar, false);
    p.restore();
}

} // namespace

// Places count from 1, the table from 0. A number outside 1 to 12 gives an empty rectangle instead
// of reading past the table.
QRectF targetPlace(int place) {
    if (place < 1 || place > 12)
        return QRectF();
    return twipsRect(kTargets[place - 1].left, kTargets[place - 1].top);
}

QRectF ballSpot() {
    return twipsRect(4355, 7830);
}

GoalFrame penaltyGoal() {
    // Posts between the wide places (1, 3) and the goal's outer columns, the
    // bar between place 2 and the top row, the goal line under the bottom row.
    GoalFrame g;
    // The fit in numbers: place 1 ends at x 84.67, left of the post at 97; place 2 ends at y 222,
    // above the bar at 229; the bottom row ends at 420.67, above the line at 432.
    g.groundY = 432;
    g.leftPost = QRectF(97, 229, 11, g.groundY - 229);
    g.rightPost = QRectF(498, 229, 11, g.groundY - 229);
    g.bar = QRectF(97, 229, 412, 11);
    g.mouth = QRectF(108, 240, 390, g.groundY - 240);
    return g;
}

// The painting steps use coordinates of the 600 x 566 picture; scale goes to blankImage alone. The
// net has to follow the pitch because its shade is translucent, and the frame comes last to cover
// the ends of the netting.
QImage drawPenaltyBack(double scale) {
    QImage img = blankImage(PenaltyWidth, PenaltyHeight, Qt::black, scale);
    QPainter p(&img);
    prepare(p);
    const GoalFrame g = penaltyGoal();
    drawSky(p);
    drawStands(p);
    drawBoards(p);
    drawPitch(p, g);
    drawNet(p, g);
    drawFrame(p, g);
    return img;
}

QImage drawTargetOverlay(const QImage& back) {
    QImage img = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    prepare(p);
    p.setFont(artFont(Face::Sans, 16, QFont::Bold));
    for (int place = 1; place <= 12; ++place) {
        const QRectF r = targetPlace(place);
        // Places 1 to 3 lie outside the frame and are marked red; 4 to 12 lie in the mouth and are
        // marked yellow.
        const QColor c = place <= 3 ? QColor(255, 80, 80) : QColor(255, 230, 40);
        p.setPen(QPen(c, 2));
        p.setBrush(QColor(c.red(), c.green(), c.blue(), 50));
        p.drawRect(r);
        outlinedText(p, r, QString::number(place), p.font(), c, Qt::black, 2);
    }
    p.setPen(QPen(QColor(80, 220, 255), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ballSpot());
    outlinedText(p, ballSpot(), "imgBall", artFont(Face::Narrow, 11), QColor(80, 220, 255),
                 Qt::black, 2);
    return img;
}

} // namespace kickdeck::artwork
