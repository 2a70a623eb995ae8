#pragma once

#include <QImage>

namespace kickdeck::artwork {

// The backdrop's pictures, each at the size its screen shows it.
QImage drawBack1();                     // 812 x 568, title and team selection
QImage drawBack2();                     // 812 x 568, calm: cards and tables stand on it
QImage drawTitle();                     // 401 x 40, the game's name
QImage drawOptionBack();                // texture of the menu buttons
QImage drawPinkBack();                  // texture of the penalty and paging buttons
QImage drawCpuIcon();                   // 17 x 15
QImage drawHumanIcon();                 // 17 x 15
QImage drawCardBack();                  // 83 x 121
QImage drawFixtureMarker();             // 31 x 25
QImage drawHumanMarker(int scale);      // 16 x 16 times scale, beside a human team's name
QImage drawChampionshipIcon(int which); // 150 x 185; 1 finals, 2 qualifying and finals
QImage drawPenBall();                   // 45 x 45
QImage drawPenGlove();                  // 45 x 45
QImage drawPenSave();                   // 45 x 45

} // namespace kickdeck::artwork
