#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmPenalty as it was designed: a white client area of 9000 x 8490 twips
// (600 x 566 pixels) with the goal's twelve target places, the ball on the
// spot, the instruction, result and shoot-out score labels and the kick button.
inline constexpr int kPenaltyWidthTwips = 9000;
inline constexpr int kPenaltyHeightTwips = 8490;

std::span<const ControlSpec> penaltyLayout();

// Left and top, in twips, of target place 1 to 12.
TwipsRect targetPlace(int place);

} // namespace kickdeck
