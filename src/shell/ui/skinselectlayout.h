#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmSkinSelect as designed: client area 12180 x 8520 twips (812 x 568
// pixels). The pictures come from the backdrop and the cardset after the
// controls stand, so the table holds none.
inline constexpr int kSkinSelectWidthTwips = 12180;
inline constexpr int kSkinSelectHeightTwips = 8520;

std::span<const ControlSpec> skinSelectLayout();

// The design name of the control that shows cardset picture `number` (1 to
// 31): "pic(n)" for the 26 boxes, then the five command buttons.
QString skinPictureControl(int number);

} // namespace kickdeck
