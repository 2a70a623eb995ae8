#pragma once

#include <QImage>

namespace kickdeck::artwork {

// The championship trophy, 100 x 100 on a transparent ground: the finals'
// gold cup, or (full) the larger silver-and-gold cup of qualifying and finals;
// `scale` pixels for each of the hundred.
QImage drawTrophy(bool full, double scale);

} // namespace kickdeck::artwork
