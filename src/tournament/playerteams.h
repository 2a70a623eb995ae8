#pragma once

#include <string>
#include <vector>

#include "tournament/championshipstate.h"

namespace kickdeck {

// Who is still in the championship, as the player sees it: the rules that
// let the game tell a player their team has gone out.

// The slots of a finished stage that play on. Every way of leaving a group
// stage takes the first two of each group; a knockout tie sends on the team
// with more goals over the tie. A tie left level sends neither on for sure,
// so both are counted in rather than telling a player they are out when
// they may not be.
std::vector<int> SlotsGoingOn(const ChampionshipState& state, bool groupStage);

// Slots that sit the current stage out and come back in a later one: the
// host during the qualifying groups, the host and the group winners during
// the play-offs.
std::vector<int> WaitingSlots(const ChampionshipState& state, bool qualifyingAndFinals);

// "<team> are out of VALO 2004", the names joined as a sentence.
std::string OutOfChampionshipText(const std::vector<std::string>& names);

} // namespace kickdeck
