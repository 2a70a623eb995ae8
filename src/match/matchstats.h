#pragma once

#include <array>

#include "match/cardodds.h"

namespace kickdeck {

// Commands a side can issue, for the statistics.
enum class MatchCommand { Substitution, PlayForTime, AllOutAttack, OffsideTrap, KeepPossession };
constexpr int kMatchCommandCount = 5;

// Running figures of one match, kept by the engine for the simulator and the
// tests. Plain counters: keeping them costs nothing per card.
struct MatchStats {
    std::array<int, 12> cardsTurned{};             // by the kind turned over (1 to 11)
    std::array<int, kOutcomeCount + 1> outcomes{}; // by outcome number (1 to 16)
    std::array<std::array<int, kMatchCommandCount>, 3> commands{}; // [side][command]
    std::array<int, 5> turnsPerPeriod{};                           // cards turned in periods 1 to 3
};

} // namespace kickdeck
