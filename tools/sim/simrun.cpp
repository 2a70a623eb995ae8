/*
 * Plays the same fixture over and over on one engine and gathers the results in a SimReport. Each
 * match is loaded, then driven by kick-off presses until the engine's caption says the game is
 * over, with the score read after each period. The engine and the penalty link draw from one
 * shared random source, so a given seed governs both.
 */
#include "simrun.h"

#include <chrono>
#include <iostream>
#include <memory>

#include "base/random.h"
#include "match/matchengine.h"
#include "match/matchrunner.h"

namespace kickdeck::sim {

namespace {

// Stands in for a user: errors go to the error stream, and every question is answered no without
// waiting for input.
class StderrMessages : public Messages {
  public:
    void error(const std::string& text) override { std::cerr << "Error: " << text << "\n"; }
    bool question(const std::string&, const std::string&) override { return false; }
};

} // namespace

SimReport runSimulation(const SimOptions& options, const TeamRecord& team1,
                        const TeamRecord& team2) {
    MatchSetUp setUp;
    setUp.sides[1].CountryNo = options.team1.CountryNo;
    setUp.sides[1].DivisionNo = options.team1.DivisionNo;
    setUp.sides[1].TeamNo = options.team1.TeamNo;
    setUp.sides[1].Form = options.form1;
    setUp.sides[2].CountryNo = options.team2.CountryNo;
    setUp.sides[2].DivisionNo = options.team2.DivisionNo;
    setUp.sides[2].TeamNo = options.team2.TeamNo;
    setUp.sides[2].Form = options.form2;
    setUp.CompetitionName = "Friendly";
    setUp.ExtraTime = options.extraTime;
    setUp.GoldenGoal = options.goldenGoal;
    setUp.Shootout = options.shootout;
    setUp.HomeAdvantage = options.homeAdvantage;

    // Declared before the engine, like the other helpers it is given, so that they outlive it.
    std::unique_ptr<SystemRandom> random = options.seed
                                               ? std::make_unique<SystemRandom>(*options.seed)
                                               : std::make_unique<SystemRandom>();
    StderrMessages messages;
    NoMatchHost host;
    HeadlessPenaltyLink penalties(*random);
    MatchEngine engine(*random, messages, host, options.folder, "Friendly", &penalties);
    const MatchRunner runner;

    SimReport report;
    report.name1 = displayName(team1);
    report.name2 = displayName(team2);
    report.skill1 = team1.TeamSkill;
    report.skill2 = team2.TeamSkill;
    report.seeded = options.seed.has_value();
    report.seed = options.seed.value_or(0);

    const auto start = std::chrono::steady_clock::now();
    for (int match = 0; match < options.matches; ++match) {
        engine.Load(setUp, team1, team2);
        // The counters start afresh for each match, as addStats below adds them to the run's
        // total.
        engine.resetStats();
        int inPlay1 = 0, inPlay2 = 0;
        const MatchState& s = engine.state();
        // At most four kick-offs; the bound guards a broken state only.
        for (int press = 0; press < 8 && engine.view().cmdKickOffCaption != "End Game"; ++press) {
            engine.cmdKickOffClick();
            runner.runUntilIdle(engine);
            // Period now tells which part has just been played. Nothing is recorded after the
            // first.
            if (s.Period == 2) {
                inPlay1 = s.side(1).Score;
                inPlay2 = s.side(2).Score;
                report.afterSecondPeriod.add(inPlay1, inPlay2);
            } else if (s.Period == 3) {
                inPlay1 = s.side(1).Score;
                inPlay2 = s.side(2).Score;
                report.afterExtraTime.add(inPlay1, inPlay2);
            } else if (s.Period == 4) {
                // The in-play scores are left alone here, so penalties stay out of the goal
                // histograms. A match at 1-1, then 2-2 after extra time, is filed under 2 goals
                // for both sides, whoever wins the shoot-out.
                report.afterShootout.add(s.side(1).Score, s.side(2).Score);
                report.shootoutKicks += penalties.lastOutcome().Kicks;
            }
        }
        ++report.goals1[inPlay1];
        ++report.goals2[inPlay2];
        addStats(report.stats, engine.stats());
        ++report.matches;
    }
    // A steady clock cannot jump when the system time is changed. The span covers loading and
    // counting as well as play.
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

} // namespace kickdeck::sim
