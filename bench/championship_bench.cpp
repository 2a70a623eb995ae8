// A whole 51-team all-computer championship, from the load to the champion:
// the real reads of the championship's files and the draw file's round
// trips included. It runs in a scratch copy of the built game folder's
// Files, so the game's own hand-off files stay as they are.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "support/tempfolder.h"
#include "teams/entrantsfile.h"
#include "teams/teamfiles.h"
#include "tournament/championship.h"

namespace {

using namespace kickdeck;

class QuietMessages : public Messages {
  public:
    void error(const std::string& text) override { last = text; }
    bool question(const std::string&, const std::string&) override { return false; }
    std::string last;
};

std::filesystem::path builtGameFolder() {
    if (const char* dir = std::getenv("KICKDECK_GAME_DIR"))
        return dir;
    return KICKDECK_BENCH_GAME_DIR;
}

// The game folder's data and the entrants file team selection would write
// for the entrant list, every team computer.
void prepare(const test::TempFolder& scratch, const ChampionshipValues& values) {
    std::filesystem::remove_all(scratch.path() / "Files");
    std::filesystem::copy(resolvePath(builtGameFolder(), "Files"), scratch.path() / "Files",
                          std::filesystem::copy_options::recursive);
    std::vector<ChosenTeam> entrants;
    for (const TeamRef& ref : readEntrantList(scratch.path(), values.BaseName, values.TeamCount))
        entrants.push_back({ref, false});
    writeEntrantsFile(scratch.path(), entrants);
}

// One whole championship per iteration; `keeping` writes the kept file
// after every result, matchday and stage, as the game's screen does.
void wholeQualifyingAndFinals(benchmark::State& state, bool keeping) {
    test::TempFolder scratch;
    ChampionshipValues values;
    chooseChampionship(values, readChampionship(builtGameFolder(), 2), state.range(0) != 0);
    if (values.TeamCount != 51)
        throw std::runtime_error("line 2 of the championship list is not the 51-team one");
    prepare(scratch, values);
    SystemRandom random(2004);
    QuietMessages messages;
    long long fixtures = 0;
    for (auto _ : state) {
        Championship championship(scratch.path(), values, random, messages);
        championship.setKeeping(keeping);
        championship.setFixtureObserver([&](const FixtureReport&) { ++fixtures; });
        if (!championship.load()) {
            state.SkipWithError(messages.last.c_str());
            break;
        }
        ChampionshipNext next = ChampionshipNext::Stay;
        while (next == ChampionshipNext::Stay)
            next = championship.cmdPlayNextClick();
        benchmark::DoNotOptimize(championship.view().lblEndMessage.text.data());
    }
    if (!messages.last.empty())
        state.SkipWithError(messages.last.c_str());
    state.counters["fixtures"] =
        benchmark::Counter(static_cast<double>(fixtures), benchmark::Counter::kAvgIterations);
}

void BM_WholeQualifyingAndFinals(benchmark::State& state) {
    wholeQualifyingAndFinals(state, false);
}
// Argument: the randomize-groups option (0 off, 1 on).
BENCHMARK(BM_WholeQualifyingAndFinals)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_WholeQualifyingAndFinalsKept(benchmark::State& state) {
    wholeQualifyingAndFinals(state, true);
}
BENCHMARK(BM_WholeQualifyingAndFinalsKept)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Writing the kept file once, as after a fixture: the 51-team championship
// in its qualifying groups (every slot, table line and team in the file),
// through the durable writer.
void BM_KeepAfterAFixture(benchmark::State& state) {
    test::TempFolder scratch;
    ChampionshipValues values;
    chooseChampionship(values, readChampionship(builtGameFolder(), 2), false);
    prepare(scratch, values);
    SystemRandom random(2004);
    QuietMessages messages;
    Championship championship(scratch.path(), values, random, messages);
    if (!championship.load()) {
        state.SkipWithError(messages.last.c_str());
        return;
    }
    for (int press = 0; press < 30; ++press)
        championship.cmdPlayNextClick();
    championship.setKeeping(true);
    for (auto _ : state)
        championship.keep();
    if (!messages.last.empty())
        state.SkipWithError(messages.last.c_str());
}
BENCHMARK(BM_KeepAfterAFixture)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
