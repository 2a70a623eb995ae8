#include "match/penaltydriver.h"

#include "base/random.h"
#include "match/penaltygame.h"

#include <optional>

namespace kickdeck {

namespace {

// The screen re-seeds before each computer kick and keeper's guess so that
// draws spread over real time. Played at once there is no time to mix in,
// and a re-seed of the process generator costs far more than the kick
// itself, so the driver draws straight on from the one sequence.
class DrawsOnly : public Random {
  public:
    explicit DrawsOnly(Random& random) : random_(random) {}
    double next() override { return random_.next(); }

  private:
    Random& random_;
};

PenaltyOutcome play(PenaltyRequest request, Random& random,
                    std::optional<std::filesystem::path> resultFolder) {
    request.IsHuman = {false, false};
    DrawsOnly draws(random);
    PenaltyGame game(draws);
    game.start(request, std::move(resultFolder));
    // With both sides computer every kick is decided as it is set up; only
    // the pause after each result is left, and it is skipped here.
    while (!game.state().Finished)
        game.timerWaitTick();
    PenaltyOutcome outcome;
    outcome.IsShootout = game.state().IsShootout;
    outcome.Penalty = game.penaltyResult();
    outcome.Shootout = game.shootoutResult();
    outcome.ShootoutScore = game.state().ShootoutScore;
    outcome.Kicks = outcome.IsShootout ? game.state().KickNumber : 1;
    return outcome;
}

} // namespace

PenaltyOutcome PlayPenaltyHeadless(const PenaltyRequest& request, Random& random) {
    return play(request, random, std::nullopt);
}

PenaltyOutcome PlayPenaltyFile(const std::filesystem::path& programFolder, Random& random) {
    return play(readPenaltyRequest(programFolder), random, programFolder);
}

} // namespace kickdeck
