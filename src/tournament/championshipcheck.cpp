#include "tournament/championshipcheck.h"

#include "tournament/stageplan.h"

namespace kickdeck {

void checkChampionshipStructure(const std::string& baseName, int teamCount,
                                const std::vector<StageRecord>& stages) {
    // The randomize box changes how a stage is drawn, never whether it can
    // be played.
    (void)buildStagePlan(baseName, teamCount, false, stages);
}

} // namespace kickdeck
