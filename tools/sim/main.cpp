// kickdeck-sim: plays computer matches between two teams through the match
// engine, timers ticked at once and penalties kicked in memory, and prints
// the figures as JSON. This is how the game's balance is checked. With
// --championship it plays whole all-computer championships instead.
#include <cstdlib>
#include <iostream>
#include <random>

#include "base/fileerror.h"
#include "base/paths.h"
#include "champsim.h"
#include "simoptions.h"
#include "simreport.h"
#include "simrun.h"

using namespace kickdeck;

namespace {

// The draw file is written and renamed over a few times in every
// championship, which a memory-backed folder does many times faster than a
// disk; TMPDIR, when set, still decides.
std::filesystem::path scratchRoot() {
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A championship writes its entrants and draw files as it goes. It runs in
// a scratch copy of the game folder's Files, so the game's own hand-off
// files are never touched; the copy goes again when the run ends.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::filesystem::path& gameFolder) {
        std::random_device rd;
        path_ = scratchRoot() / ("kickdeck-sim-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        const auto files = resolvePath(gameFolder, "Files");
        if (!std::filesystem::is_directory(files))
            throw FileError(files.string(), 0, "the game folder's Files folder");
        std::filesystem::copy(files, path_ / "Files", std::filesystem::copy_options::recursive);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

int runChampionshipMode(const sim::SimOptions& options) {
    try {
        ScratchFolder scratch(options.folder);
        const sim::ChampionshipReport report = sim::runChampionships(options, scratch.path());
        sim::writeChampionshipJson(std::cout, report);
    } catch (const std::exception& error) {
        std::cerr << "Error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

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
    if (!options.championship.empty())
        return runChampionshipMode(options);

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
