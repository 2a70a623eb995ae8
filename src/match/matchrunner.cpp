/*
 * Steps a match engine by polling the flags in its view: one loop serves pending penalties and
 * timers, the other presses the kick-off button between runs of it.
 */
#include "match/matchrunner.h"

#include "match/matchengine.h"

namespace kickdeck {

void MatchRunner::runUntilIdle(MatchEngine& engine) const {
    const MatchView& view = engine.view();
    for (;;) {
        // Tested first, so neither timer is ticked while a penalty is waiting.
        if (view.penaltyRequested) {
            if (playPenalty_)
                playPenalty_(engine);
            if (view.penaltyIsShootout)
                engine.EndShootout();
            else
                engine.Endpenalty();
        } else if (view.timerAIRun) {
            engine.timerAIRunTick();
        } else if (view.timerDelay) {
            engine.timerDelayTick();
        } else {
            return;
        }
    }
}

int MatchRunner::playToDecision(MatchEngine& engine) const {
    int presses = 0;
    // A match has at most four kick-offs; the bound only guards a broken state.
    while (engine.view().cmdKickOffCaption != "End Game" && presses < 8) {
        engine.cmdKickOffClick();
        ++presses;
        runUntilIdle(engine);
    }
    // A result of 8 can also mean the bound ended the loop.
    return presses;
}

} // namespace kickdeck
