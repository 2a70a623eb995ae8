#pragma once

#include "simoptions.h"
#include "simreport.h"
#include "teams/teamfiles.h"

namespace kickdeck::sim {

// Plays options.matches matches between the two teams, both sides computer,
// and counts what happened. Reads and writes no file.
SimReport runSimulation(const SimOptions& options, const TeamRecord& team1,
                        const TeamRecord& team2);

} // namespace kickdeck::sim
