// Benchmarks of the match engine: one card, one whole computer match from
// kick-off to the end (set-up excluded), and the set-up from files. Heap
// allocations are counted too: playing cards must not grow the heap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/random.h"
#include "match/matchengine.h"
#include "match/matchrunner.h"
#include "support/tempfolder.h"

namespace {

std::atomic<long long> gAllocations{0};

} // namespace

// Counting replacements of the global allocation functions. GCC pairs the
// inlined malloc with the sized delete and warns about a mismatch that is not
// there: both sides go through malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace kickdeck {
namespace {

TeamRecord team(const char* name, int skill) {
    TeamRecord t;
    t.TeamName = name;
    t.TeamSkill = static_cast<std::int16_t>(skill);
    t.TeamSize = 50;
    t.BackColour = {200, 0, 0};
    t.ForeColour = {255, 255, 255};
    return t;
}

// Teams 1 and 2 of division 1, both human or both the computer.
MatchSetUp benchSetUp(bool human) {
    return friendlySetUp({1, 1, 1}, human, {1, 1, 2}, human);
}

// One card turned by a human side: the arithmetic, the draws, the
// commentary and the hand-over. The deck is dealt again whenever it runs low.
void BM_PlayCard(benchmark::State& state) {
    SystemRandom random(2004);
    QuietMessages messages;
    NoMatchHost host;
    HeadlessPenaltyLink penalties(random);
    MatchEngine engine(random, messages, host, ".", "Friendly", &penalties);
    engine.Load(benchSetUp(true), team("Northland", 70), team("South Isles", 70));
    engine.cmdKickOffClick();
    MatchState& s = engine.state();
    // No end-of-half card and no penalty in this deck, so play never leaves the period.
    auto redeal = [&] {
        for (int place = 1; place <= kCardPlaces; ++place) {
            s.CardPlayed[place] = false;
            if (s.CardKind[place] == EndOfHalf || s.CardKind[place] == Penalty)
                s.CardKind[place] = Pass;
        }
    };
    redeal();
    int next = 1;
    long long cards = 0;
    long long allocations = 0;
    for (auto _ : state) {
        if (next > kCardPlaces) {
            redeal();
            next = 1;
        }
        const long long before = gAllocations.load(std::memory_order_relaxed);
        engine.PlayCard(next++);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        ++cards;
        s.MatchOver = false; // golden goal cannot happen in period 1, but stay safe
    }
    state.counters["allocs_per_card"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(cards));
}
BENCHMARK(BM_PlayCard);

// A whole match between two computer sides, from the first kick-off to
// "End Game", timers ticked at once, penalties and shoot-outs kicked in
// memory. The set-up is restored from a copy before each match and not timed.
void BM_WholeMatch(benchmark::State& state) {
    SystemRandom random(2004);
    QuietMessages messages;
    NoMatchHost host;
    HeadlessPenaltyLink penalties(random);
    MatchEngine engine(random, messages, host, ".", "Friendly", &penalties);
    engine.Load(benchSetUp(false), team("Northland", 70), team("South Isles", 70));
    const MatchState setUpState = engine.state();
    const MatchView setUpView = engine.view();
    const MatchRunner runner;
    std::vector<double> times;
    times.reserve(1 << 20);
    long long cards = 0;
    long long allocations = 0;
    long long matches = 0;
    for (auto _ : state) {
        engine.state() = setUpState;
        engine.view() = setUpView;
        engine.resetStats();
        const long long before = gAllocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        runner.playToDecision(engine);
        const auto end = std::chrono::steady_clock::now();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (times.size() < times.capacity())
            times.push_back(seconds);
        for (int k = 1; k <= 11; ++k)
            cards += engine.stats().cardsTurned[static_cast<size_t>(k)];
        ++matches;
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["median_us"] = benchmark::Counter(median * 1e6);
    state.counters["cards_per_match"] =
        benchmark::Counter(static_cast<double>(cards) / static_cast<double>(matches));
    state.counters["allocs_per_match"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(matches));
}
BENCHMARK(BM_WholeMatch)->UseManualTime()->MinTime(2.0);

// Set-up from Files\Temp.kdk and the team file, as the screen's load does.
void BM_SetUpMatch(benchmark::State& state) {
    test::TempFolder folder;
    writeTeamRecord(folder.path(), "International", 1, 1, team("Northland", 70));
    writeTeamRecord(folder.path(), "International", 1, 2, team("South Isles", 70));
    folder.write("Files/Temp.kdk", "1,1,1,#FALSE#,0,0\r\n1,1,2,#FALSE#,0,0\r\n"
                                   "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n"
                                   "0,0,#FALSE#\r\n#FALSE#,0,0\r\n");
    SystemRandom random(2004);
    QuietMessages messages;
    NoMatchHost host;
    MatchEngine engine(random, messages, host, folder.path(), "Friendly");
    for (auto _ : state)
        engine.SetUpMatch();
}
BENCHMARK(BM_SetUpMatch);

} // namespace
} // namespace kickdeck

BENCHMARK_MAIN();
