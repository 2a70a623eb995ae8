#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmTeamSelect as designed: client area 12180 x 8520 twips (812 x 568
// pixels). The pictures (background, button backs, controller icons) are
// loaded by the screen from the backdrop folder.
inline constexpr int kTeamSelectWidthTwips = 12180;
inline constexpr int kTeamSelectHeightTwips = 8520;

std::span<const ControlSpec> teamSelectLayout();

} // namespace kickdeck
