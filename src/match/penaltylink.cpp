/*
 * Passes penalties through a file, or plays the last request written in memory once its result is
 * read.
 */
#include "match/penaltylink.h"

#include "match/penaltydriver.h"

namespace kickdeck {

void PenaltyFileLink::writeRequest(const PenaltyRequest& request) {
    writePenaltyRequest(programFolder_, request);
}

PenaltyResult PenaltyFileLink::readPenaltyResult() {
    // Unqualified, the name would find this member, which takes no argument.
    return kickdeck::readPenaltyResult(programFolder_);
}

ShootoutResult PenaltyFileLink::readShootoutResult() {
    return kickdeck::readShootoutResult(programFolder_);
}

PenaltyResult HeadlessPenaltyLink::readPenaltyResult() {
    // Each read plays the request again and replaces outcome_, so a second read can differ.
    outcome_ = PlayPenaltyHeadless(request_, random_);
    return outcome_.Penalty;
}

ShootoutResult HeadlessPenaltyLink::readShootoutResult() {
    outcome_ = PlayPenaltyHeadless(request_, random_);
    return outcome_.Shootout;
}

} // namespace kickdeck
