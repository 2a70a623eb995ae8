#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmMatch as it was designed: client area 12180 x 8520 twips (812 x 568
// pixels), every control with its place, font, border and colours. The
// pictures are not part of the table: the match logic names them and the
// screen loads them from the backdrop or the cardset folder.
inline constexpr int kMatchWidthTwips = 12180;
inline constexpr int kMatchHeightTwips = 8520;

std::span<const ControlSpec> matchLayout();

} // namespace kickdeck
