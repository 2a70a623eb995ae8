#pragma once

#include <array>
#include <filesystem>

#include "match/penaltyfile.h"

namespace kickdeck {

class Random;

// How a penalty or shoot-out played without a screen ended.
struct PenaltyOutcome {
    bool IsShootout = false;
    PenaltyResult Penalty;   // a single penalty: scored, kicker
    ShootoutResult Shootout; // a shoot-out: the winner
    std::array<int, 2> ShootoutScore{0, 0};
    int Kicks = 0; // kicks taken
};

// Plays the request to the end with both sides computer, whoever the request
// says plays them, ticking the timers at once. Nothing is read or written and
// the generator is never re-seeded (only drawn from), so the simulator can run
// thousands of matches quickly.
PenaltyOutcome PlayPenaltyHeadless(const PenaltyRequest& request, Random& random);

// As the penalty screen does it: reads Files\Penalty.kdk below
// `programFolder`, plays it as above and rewrites the file
// with the result. The caller then calls the match's Endpenalty or
// EndShootout. A missing or malformed request throws FileError.
PenaltyOutcome PlayPenaltyFile(const std::filesystem::path& programFolder, Random& random);

} // namespace kickdeck
