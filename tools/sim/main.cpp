// kickdeck-sim: plays computer matches between two teams through the match
// engine, timers ticked at once and penalties kicked in memory, and prints
// the figures as JSON. This is how the game's balance is checked. With
// --championship it plays whole all-computer championships instead.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include <pthread.h>
#include <unistd.h>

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

// Ctrl-C or a kill would otherwise leave the copy behind, in a folder that
// is often memory. A thread of its own waits for the signal, so the removal
// runs as ordinary code rather than in a signal handler; the process then
// ends as the signal would have ended it, so the shell still sees why. A
// signal ignored from the start (nohup, a background job) stays ignored.
std::atomic<bool> interrupted{false};

void removeOnSignal(const std::filesystem::path& folder) {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals, folder] {
        int received = 0;
        if (sigwait(&signals, &received) != 0)
            return;
        interrupted = true;
        // The championship may still be writing into the copy; a file it
        // adds meanwhile is taken on the next pass.
        for (int pass = 0; pass < 10; ++pass) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            if (!ec)
                break;
        }
        std::signal(received, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, received);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        raise(received);
    }).detach();
}

// The championship meets its copy gone and fails, or simply finishes, while
// the signal is being dealt with; the signal, not that, ends the process.
void letAnInterruptionEndTheRun() {
    while (interrupted)
        pause();
}

// A championship writes its entrants and draw files as it goes. It runs in
// a scratch copy of the game folder's Files, so the game's own hand-off
// files are never touched; the copy goes again when the run ends, however
// it ends.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::filesystem::path& gameFolder) {
        const auto files = resolvePath(gameFolder, "Files");
        if (!std::filesystem::is_directory(files))
            throw FileError(files.string(), 0, "the game folder's Files folder");
        std::random_device rd;
        path_ = scratchRoot() / ("kickdeck-sim-" + std::to_string(rd()) + std::to_string(rd()));
        removeOnSignal(path_);
        try {
            std::filesystem::create_directories(path_);
            std::filesystem::copy(files, path_ / "Files", std::filesystem::copy_options::recursive);
        } catch (...) {
            remove();
            throw;
        }
    }
    ~ScratchFolder() { remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    void remove() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path path_;
};

int runChampionshipMode(const sim::SimOptions& options) {
    try {
        ScratchFolder scratch(options.folder);
        const sim::ChampionshipReport report = sim::runChampionships(options, scratch.path());
        letAnInterruptionEndTheRun();
        sim::writeChampionshipJson(std::cout, report);
    } catch (const std::exception& error) {
        letAnInterruptionEndTheRun();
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
