#pragma once

#include <string>
#include <vector>

#include "tournament/stagerecord.h"

namespace kickdeck {

// Walks the stages as the stage cycle will and makes sure every one can be
// played: groups that divide their slots, ties that pair them, the fixed
// moves between the built-in stages, and a final of two. `stages` is
// 1-based (element 0 unused). Throws FileError naming the stage file and
// the stage that cannot work.
void checkChampionshipStructure(const std::string& baseName, int teamCount,
                                const std::vector<StageRecord>& stages);

} // namespace kickdeck
