#pragma once

#include <QImage>

#include "cardfaces.h"

namespace kickdeck::artwork {

// The match's five command buttons.
enum class Command { AllOutAttack, Possession, Offside, Sub, Time };

// Side of a command picture; it stands centred on a 33 x 33 button.
inline constexpr int CommandSize = 25;

// A command picture on the key colour yellow (255, 255, 0), which the
// buttons treat as transparent; its edges are hard so no yellow fringe shows.
// `scale` pixels for each of CommandSize.
QImage drawCommandIcon(Command command, const CardStyle& style, double scale);

} // namespace kickdeck::artwork
