#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmTitle as designed: client area 12180 x 8520 twips (812 x 568 pixels).
// Pictures are not in the table: the screen loads them from the backdrop
// folder after the controls stand, so a missing picture is reported rather
// than leaving the menu without buttons.
inline constexpr int kTitleWidthTwips = 12180;
inline constexpr int kTitleHeightTwips = 8520;

std::span<const ControlSpec> titleLayout();

// The six menu buttons' design names, in the order they are built.
std::span<const char* const> titleButtons();

} // namespace kickdeck
