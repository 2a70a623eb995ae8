#pragma once

#include <optional>
#include <string>
#include <vector>

#include "teams/teamfiles.h"

namespace kickdeck::sim {

struct SimOptions {
    TeamRef team1{1, 1, 1};
    TeamRef team2{1, 1, 2};
    int form1 = 0;
    int form2 = 0;
    int matches = 1000;
    std::optional<unsigned long long> seed;
    bool extraTime = true;
    bool goldenGoal = false;
    bool shootout = true;
    bool homeAdvantage = false;
    std::string folder = "."; // the game folder
    // Whole all-computer championships instead of single matches.
    std::string championship; // "valochamp" or "valochampfull"; empty for matches
    bool randomize = false;
    int runs = 1000;
    // Every this many presses of "Play Next Match" the championship is kept,
    // the engine thrown away and a fresh one continued from what was kept:
    // with a seed, the figures must be those of the straight run. 0 is off.
    int resumeEvery = 0;
};

// Parses the command line. Returns an error text (empty when fine); sets
// `help` for --help.
std::string parseOptions(const std::vector<std::string>& args, SimOptions& options, bool& help);

const char* usageText();

} // namespace kickdeck::sim
