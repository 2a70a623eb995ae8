#pragma once

#include <QImage>

namespace kickdeck::artwork {

// The backdrop's pictures, each at the size its screen shows it, with
// `scale` pixels for each pixel of that size.
QImage drawBack1(double scale);         // 812 x 568, title and team selection
QImage drawBack2(double scale);         // 812 x 568, calm: cards and tables stand on it
QImage drawTitle(double scale);         // 401 x 40, the game's name
QImage drawOptionBack(double scale);    // texture of the menu buttons
QImage drawPinkBack(double scale);      // texture of the penalty and paging buttons
QImage drawCpuIcon(double scale);       // 17 x 15
QImage drawHumanIcon(double scale);     // 17 x 15
QImage drawCardBack(double scale);      // 83 x 121
QImage drawFixtureMarker(double scale); // 31 x 25
QImage drawHumanMarker(double scale);   // 16 x 16, beside a human team's name
QImage drawChampionshipIcon(int which,
                            double scale); // 150 x 185; 1 finals, 2 qualifying and finals
QImage drawPenBall(double scale);          // 45 x 45
QImage drawPenGlove(double scale);         // 45 x 45
QImage drawPenSave(double scale);          // 45 x 45

} // namespace kickdeck::artwork
