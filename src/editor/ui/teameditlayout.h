#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmTeamEdit as designed, in pixels: client area 812 x 568. The two
// pictures (the backdrop and Submit's background) are loaded by the window.
inline constexpr int kTeamEditWidth = 812;
inline constexpr int kTeamEditHeight = 568;

std::span<const ControlSpec> teamEditLayout();

} // namespace kickdeck
