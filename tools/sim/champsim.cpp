/*
 * Plays whole championships back to back, counts what happens in them and prints the counts as
 * JSON. The championship is looked up by name and its entrants are written to the entrants file
 * once; each run then presses a new engine on until it asks for the title. An observer on the
 * engine counts the fixtures, while finalists and champion are read from the state after the last
 * press. Averages and shares are worked out at printing, from the plain counts.
 */
#include "champsim.h"

#include <chrono>
#include <iomanip>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "teams/entrantsfile.h"
#include "teams/teamselection.h"
#include "tournament/championship.h"
#include "tournament/keptchampionship.h"
#include "tournament/knockout.h"

namespace kickdeck::sim {

namespace {

// Level ties are counted, as they are one of the figures; anything else
// the championship reports ends the run.
class CountingMessages : public Messages {
  public:
    // The first text other than the level tie is kept and later ones are dropped. An empty `other`
    // stands for "no error" in the checks below.
    void error(const std::string& text) override {
        if (text == kLevelTieError)
            ++levelTies;
        else if (other.empty())
            other = text;
    }
    bool question(const std::string&, const std::string&) override { return false; }
    long long levelTies = 0;
    std::string other;
};

// The first entry that matches wins. It is returned by value, as the list it comes from is gone
// after the loop.
ChampionshipEntry findChampionship(const std::filesystem::path& folder, const std::string& name) {
    for (const ChampionshipEntry& entry : readChampionshipList(folder))
        if (sameName(entry.BaseName, name))
            return entry;
    throw FileError(kChampionshipListName, 0, "a championship named \"" + name + "\"");
}

// A whole of 0 gives 0.0, as a division would put a NaN into the JSON. It serves for averages too:
// 1550 fixtures over 50 runs give 31.
double share(long long part, long long whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in accented names, do not count as negative and
    // fall to the control character test below.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c >= 0x20)
            out += static_cast<char>(c);
    }
    return out + "\"";
}

} // namespace

ChampionshipReport runChampionships(const SimOptions& options,
                                    const std::filesystem::path& gameFolder) {
    const auto started = std::chrono::steady_clock::now();
    ChampionshipValues values;
    chooseChampionship(values, findChampionship(gameFolder, options.championship),
                       options.randomize);

    ChampionshipReport report;
    report.baseName = values.BaseName;
    report.randomize = values.RandomizeGroups;
    report.seeded = options.seed.has_value();
    report.resumeEvery = options.resumeEvery;
    report.seed = options.seed.value_or(0);

    // The entrant list's teams, all played by the computer, as team
    // selection hands them over after the same checks.
    const ChampionshipChoice choice{values.BaseName, values.TeamCount, values.RandomizeGroups,
                                    kChampionshipListName, values.ListLine};
    const std::vector<TeamRef> refs =
        readChampionshipEntrants(gameFolder, choice, readMasterList(gameFolder));
    std::vector<ChosenTeam> entrants;
    std::map<std::tuple<int, int, int>, size_t> index;
    for (const TeamRef& ref : refs) {
        entrants.push_back({ref, false});
        const TeamRecord team = readTeamRecord(gameFolder, ref);
        // The size before the push is the place the new tally is about to take, so this line has
        // to come before the push.
        index[{ref.CountryNo, ref.DivisionNo, ref.TeamNo}] = report.entrants.size();
        report.entrants.push_back({ref, displayName(team), team.TeamSkill, 0, 0});
    }
    // A team that is not among the entrants makes at() throw, which ends the run instead of adding
    // a stray row.
    auto tallyOf = [&](const TeamRef& ref) -> EntrantTally& {
        return report.entrants.at(index.at({ref.CountryNo, ref.DivisionNo, ref.TeamNo}));
    };

    // One generator goes through all the runs: with a seed, the second run draws on from where the
    // first stopped, so a seed repeats the whole series and not one championship over and over.
    std::unique_ptr<Random> random = options.seed ? std::make_unique<SystemRandom>(*options.seed)
                                                  : std::make_unique<SystemRandom>();
    CountingMessages messages;
    // Nothing in a championship writes the entrants file, so one copy
    // serves every run.
    writeEntrantsFile(gameFolder, entrants);
    for (int run = 0; run < options.runs; ++run) {
        auto championship = std::make_unique<Championship>(gameFolder, values, *random, messages);
        // The observer belongs to one engine, so each new engine needs this call before it loads
        // or resumes; otherwise its fixtures would be missing from the report.
        auto watch = [&](Championship& c) {
            c.setFixtureObserver([&](const FixtureReport& fixture) {
                ++report.fixtures;
                if (fixture.simulated) {
                    ++report.simulatedFixtures;
                    report.simulatedGoals += fixture.homeGoals + fixture.awayGoals;
                }
                if (fixture.groupStage) {
                    ++report.groupFixtures;
                    if (fixture.homeGoals == fixture.awayGoals)
                        ++report.levelGroupFixtures;
                }
            });
        };
        watch(*championship);
        if (!championship->load())
            throw std::runtime_error(messages.other);
        ChampionshipNext next = ChampionshipNext::Stay;
        // A championship has a few hundred fixtures; the cap only guards
        // against a cycle that never ends.
        for (int press = 0; press < 100000 && next == ChampionshipNext::Stay; ++press) {
            // With resumeEvery 7 the engine is replaced after 7, 14, 21 and so on presses. At
            // press 0 nothing has been played yet, so there is nothing to continue.
            if (options.resumeEvery > 0 && press > 0 && press % options.resumeEvery == 0) {
                // Kept as the game keeps it, read back as "Continue" reads it,
                // and played on by a fresh engine with a fresh generator that
                // takes the kept one's place.
                ItemReader in(keptChampionshipText(championship->kept()), kKeptChampionshipName);
                const KeptChampionship kept = readKeptChampionship(in);
                // press is above 0 here, so the new seed differs from the one the series began
                // with. Results equal to a straight run therefore have to come from what was kept,
                // not from a generator that happens to start alike. The old engine was built on
                // the old generator and must not be pressed after this line.
                random = options.seed ? std::make_unique<SystemRandom>(*options.seed + press)
                                      : std::make_unique<SystemRandom>();
                championship =
                    std::make_unique<Championship>(gameFolder, values, *random, messages);
                watch(*championship);
                if (!championship->resume(kept))
                    throw std::runtime_error(messages.other);
            }
            next = championship->cmdPlayNextClick();
        }
        // Looked at before the way the championship ended, so that a reported error gives its own
        // text rather than the general one below.
        if (!messages.other.empty())
            throw std::runtime_error(messages.other);
        // Catches both an ending other than the title and a loop that ran into the cap with Stay.
        if (next != ChampionshipNext::ShowTitle)
            throw std::runtime_error("a championship did not come to its end");
        const ChampionshipState& s = championship->state();
        // Slots 1 and 2 hold the finalists by now. Each run adds two to the finals and one to
        // either a champion or noChampion, so 50 runs give 100 and 50.
        ++tallyOf(s.Slots[1].ref()).final;
        ++tallyOf(s.Slots[2].ref()).final;
        const int champion = championSlot(s);
        if (champion == 0)
            ++report.noChampion;
        else
            ++tallyOf(s.Slots[static_cast<size_t>(champion)].ref()).champion;
        ++report.runs;
    }
    report.levelTieErrors = messages.levelTies;
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

// The number format set here stays on the stream after the call. It touches the floating-point
// figures; the counts print as whole numbers.
void writeChampionshipJson(std::ostream& out, const ChampionshipReport& r) {
    out << std::fixed << std::setprecision(4);
    out << "{\n";
    out << "  \"championship\": " << quoted(r.baseName) << ",\n";
    out << "  \"randomize\": " << (r.randomize ? "true" : "false") << ",\n";
    out << "  \"runs\": " << r.runs << ",\n";
    out << "  \"resumeEvery\": " << r.resumeEvery << ",\n";
    // 0 is a seed one can ask for, so a run without a seed says null.
    if (r.seeded)
        out << "  \"seed\": " << r.seed << ",\n";
    else
        out << "  \"seed\": null,\n";
    out << "  \"fixturesPerChampionship\": " << share(r.fixtures, r.runs) << ",\n";
    out << "  \"goalsPerSimulatedFixture\": " << share(r.simulatedGoals, r.simulatedFixtures)
        << ",\n";
    out << "  \"levelGroupFixtureShare\": " << share(r.levelGroupFixtures, r.groupFixtures)
        << ",\n";
    out << "  \"levelTieErrors\": " << r.levelTieErrors << ",\n";
    out << "  \"finalsWithoutChampion\": " << r.noChampion << ",\n";
    out << "  \"teams\": [\n";
    for (size_t i = 0; i < r.entrants.size(); ++i) {
        const EntrantTally& t = r.entrants[i];
        out << "    {\"ref\": [" << t.ref.CountryNo << ", " << t.ref.DivisionNo << ", "
            << t.ref.TeamNo << "], \"name\": " << quoted(t.name) << ", \"skill\": " << t.skill
            << ", \"champion\": " << t.champion
            << ", \"championShare\": " << share(t.champion, r.runs) << ", \"final\": " << t.final
            << ", \"finalShare\": " << share(t.final, r.runs) << "}"
            << (i + 1 < r.entrants.size() ? ",\n" : "\n");
    }
    out << "  ],\n";
    out << std::setprecision(3);
    out << "  \"seconds\": " << r.seconds << ",\n";
    out << "  \"championshipsPerSecond\": "
        << (r.seconds > 0 ? static_cast<double>(r.runs) / r.seconds : 0.0) << "\n";
    out << "}\n";
}

} // namespace kickdeck::sim
