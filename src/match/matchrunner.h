#pragma once

#include <functional>

namespace kickdeck {

class MatchEngine;

// Drives a match without a screen: the timers tick at once and a requested
// penalty or shoot-out is played by `playPenalty` (which, as the penalty
// screen would, leaves the result where the match's penalty link reads it)
// before Endpenalty or EndShootout is called. Used by the tests, the
// simulator and the benchmark.
class MatchRunner {
  public:
    using PenaltyPlayer = std::function<void(MatchEngine&)>;

    // Plays no penalty itself: right for a headless penalty link, which plays
    // the kick when the match reads the result.
    MatchRunner() = default;
    explicit MatchRunner(PenaltyPlayer playPenalty) : playPenalty_(std::move(playPenalty)) {}

    // Runs timers and penalties until nothing is pending: a human is to move,
    // a period has ended, or the match window is closing.
    void runUntilIdle(MatchEngine& engine) const;

    // With both sides computer: presses cmdKickOff for every period and the
    // shoot-out until its caption is "End Game", which is not pressed.
    // Returns the number of presses.
    int playToDecision(MatchEngine& engine) const;

  private:
    PenaltyPlayer playPenalty_;
};

} // namespace kickdeck
