#pragma once

namespace kickdeck {

// What the match asks of the program around it when it ends. The navigator
// implements it; tests and the simulator record the calls.
class MatchHost {
  public:
    virtual ~MatchHost() = default;
    // A championship match is over and its result file written: hand back to
    // the championship.
    virtual void EndGame() = 0;
    // A friendly is over (No to "Play again?"): back to the title screen.
    virtual void showTitle() = 0;
    // The player closed the match window: back to the title, and any running
    // championship is abandoned.
    virtual void matchClosedByUser() = 0;
};

// The host of a match no screen shows (the simulator, benchmarks, fuzzing):
// the end of the match goes nowhere.
class NoMatchHost : public MatchHost {
  public:
    void EndGame() override {}
    void showTitle() override {}
    void matchClosedByUser() override {}
};

} // namespace kickdeck
