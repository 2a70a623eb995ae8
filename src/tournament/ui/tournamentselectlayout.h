#pragma once

#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmTournamentSelect as designed: a small black window of 4560 x 4065 twips
// with the two championship pictures side by side. The pictures are loaded
// by the screen, not the table, so a missing one is reported and the other
// can still be chosen.
inline constexpr int kTournamentSelectWidthTwips = 4560;
inline constexpr int kTournamentSelectHeightTwips = 4065;

std::span<const ControlSpec> tournamentSelectLayout();

} // namespace kickdeck
