#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "figure.h"

namespace kickdeck::artwork {

// The moments the cards show: one per commentary line a card picture
// stands beside.
enum class Scene {
    OneOnOne,
    FarPostHeader,
    OpenGoal,
    Scramble,
    AcuteAngle,
    Header,
    EdgeOfBox,
    BoxShot,
    FreeKick,
    LoopingHeader,
    LongRange,
    HalfVolley,
    Pass,
    RiskyPass,
    Penalty,
    Injury,
    Offside,
    RedCard,
    Tackle,
    RideTackle,
    Foul,
    EndOfHalf,
};

// How a cardset paints its scenes: daylight or floodlit night, the kits.
struct SceneTheme {
    QColor skyTop, skyBottom;
    QColor stand;
    QColor grassLight, grassDark;
    QColor line;
    QColor frame;
    QColor net;
    Kit attack, defend, keeper, referee;
    bool night = false;
};

// Draws `scene` filling `area`; scenes are laid out on a 100 x 80 grid.
void drawScene(QPainter& p, const QRectF& area, Scene scene, const SceneTheme& theme);

} // namespace kickdeck::artwork
