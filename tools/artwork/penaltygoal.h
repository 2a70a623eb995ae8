#pragma once

#include <QImage>
#include <QRectF>

namespace kickdeck::artwork {

// The penalty screen's window is 600 x 566 pixels; the goal drawn into its
// backdrop must frame the twelve target places the screen lays over it.
inline constexpr int PenaltyWidth = 600;
inline constexpr int PenaltyHeight = 566;

// Target place 1 to 12 and the ball on the spot, in backdrop pixels.
QRectF targetPlace(int place);
QRectF ballSpot();

// Where the goal stands in the backdrop.
struct GoalFrame {
    QRectF leftPost, rightPost, bar;
    QRectF mouth;   // the open goal between posts, bar and goal line
    double groundY; // the goal line
};
GoalFrame penaltyGoal();

QImage drawPenaltyBack(double scale);
// The backdrop with the target places and the ball's spot outlined and
// numbered, for checking the fit by eye.
QImage drawTargetOverlay(const QImage& back);

} // namespace kickdeck::artwork
