#pragma once

#include "base/messages.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

// Tie k of a knockout stage is slots 2k - 1 (at home) and 2k.

constexpr const char* kLevelTieError = "Error, draw found when win expected";

// Before a second leg: the other team of every tie plays at home, each
// slot keeping its first-leg goals.
void ExchangeTieSlots(ChampionshipState& state);

// The winner of tie k to slot k; a level tie is reported once and its slot
// keeps the entry it has. Halves SlotCount. Returns the level ties found.
int AdvanceWinners(ChampionshipState& state, Messages& messages);

// From the play-offs into the finals: the five play-off winners, the host
// (to slot 1) and the ten group winners, every form cut to 30 per cent.
int LeavePlayOffs(ChampionshipState& state, Messages& messages);

// 30 per cent of a form, rounded down (towards minus infinity).
int keptForm(int form);

// The slot that won the final (1 or 2), or 0 when it was level.
int championSlot(const ChampionshipState& state);

} // namespace kickdeck
