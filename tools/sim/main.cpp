// kickdeck-sim: plays computer matches between two teams through the match
// engine, timers ticked at once and penalties kicked in memory, and prints
// the figures as JSON. This is how the game's balance is checked.
#include <iostream>

#include "base/fileerror.h"
#include "simoptions.h"
#include "simreport.h"
#include "simrun.h"

using namespace kickdeck;

int main(int argc, char** argv) {
    sim::SimOptions options;
    bool help = false;
    const std::string problem =
        sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, help);
    if (help) {
        std::cout << sim::usageText();
        return 0;
    }
    if (!problem.empty()) {
        std::cerr << "Error: " << problem << "\n" << sim::usageText();
        return 2;
    }

    // The teams are read once; the set-up is built here rather than written
    // to Files\Temp.kdk, so a run never touches the game's own hand-off files.
    TeamRecord team1, team2;
    try {
        team1 = readTeamRecord(options.folder, options.team1);
        team2 = readTeamRecord(options.folder, options.team2);
    } catch (const FileError& error) {
        std::cerr << "Error: " << error.what() << "\n";
        return 1;
    }
    const sim::SimReport report = sim::runSimulation(options, team1, team2);
    sim::writeJson(std::cout, options, report);
    return 0;
}
