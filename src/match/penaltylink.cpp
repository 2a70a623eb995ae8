#include "match/penaltylink.h"

#include "match/penaltydriver.h"

namespace kickdeck {

void PenaltyFileLink::writeRequest(const PenaltyRequest& request) {
    writePenaltyRequest(programFolder_, request);
}

PenaltyResult PenaltyFileLink::readPenaltyResult() {
    return kickdeck::readPenaltyResult(programFolder_);
}

ShootoutResult PenaltyFileLink::readShootoutResult() {
    return kickdeck::readShootoutResult(programFolder_);
}

PenaltyResult HeadlessPenaltyLink::readPenaltyResult() {
    return PlayPenaltyHeadless(request_, random_).Penalty;
}

ShootoutResult HeadlessPenaltyLink::readShootoutResult() {
    const PenaltyOutcome outcome = PlayPenaltyHeadless(request_, random_);
    shootoutScore_ = outcome.ShootoutScore;
    return outcome.Shootout;
}

} // namespace kickdeck
