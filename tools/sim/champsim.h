#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "simoptions.h"
#include "teams/teamfiles.h"

namespace kickdeck::sim {

// How one entrant fared over all runs.
struct EntrantTally {
    TeamRef ref;
    std::string name;
    int skill = 0;
    long long champion = 0;
    long long final = 0;
};

// Everything counted over a run of whole championships.
struct ChampionshipReport {
    std::string baseName;
    bool randomize = false;
    long long runs = 0;
    unsigned long long seed = 0;
    bool seeded = false;
    int resumeEvery = 0;
    long long fixtures = 0;
    long long simulatedFixtures = 0;
    long long simulatedGoals = 0;
    long long groupFixtures = 0;
    long long levelGroupFixtures = 0;
    long long levelTieErrors = 0;
    long long noChampion = 0;           // runs whose final ended level
    std::vector<EntrantTally> entrants; // in the entrant list's order
    double seconds = 0;
};

// Plays options.runs whole championships, every team computer, through the
// championship engine in `gameFolder`: the championship list, stage file,
// entrant list and team files are read there, and the entrants file and the
// draw file written and read there, as the game does. Throws FileError (or
// std::runtime_error for any other error the championship reports).
ChampionshipReport runChampionships(const SimOptions& options,
                                    const std::filesystem::path& gameFolder);

void writeChampionshipJson(std::ostream& out, const ChampionshipReport& report);

} // namespace kickdeck::sim
