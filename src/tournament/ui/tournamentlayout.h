#pragma once

#include <array>
#include <span>

#include "widgets/layout.h"

namespace kickdeck {

// frmTournament as designed: client area 12180 x 8520 twips (812 x 568
// pixels). The pictures are not in the table: the screen loads them from the
// backdrop folder once the controls stand, so a missing picture is reported
// and the championship can still be played.
inline constexpr int kTournamentWidthTwips = 12180;
inline constexpr int kTournamentHeightTwips = 8520;

std::span<const ControlSpec> tournamentLayout();

// The player's marker beside a human team's name: 16 pixels square, 4 in
// from the label's outer edge. The name's text keeps clear of it.
inline constexpr int kMarkerTwips = 240;
inline constexpr int kMarkerInset = 60;

// The design names of the seven counts of a group table row, P W D L F A Pts
// in that order, and of their column titles.
std::span<const char* const> groupCountNames();
std::span<const char* const> groupTitleNames();

// The buttons on the pink picture and those on the option picture.
std::span<const char* const> tournamentPinkButtons();
std::span<const char* const> tournamentOptionButtons();

} // namespace kickdeck
