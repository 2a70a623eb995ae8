/*
 * Holds the running totals of a simulation and declares the two steps that work on them: addStats
 * while matches are being played, writeJson once they are over.
 */
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "match/matchstats.h"
#include "simoptions.h"

namespace kickdeck::sim {

struct Tally {
    long long win1 = 0;
    long long draw = 0;
    long long win2 = 0;
    long long played() const { return win1 + draw + win2; }
    // A score of 2-1 raises win1 and 0-0 raises draw, so each call adds exactly one to played().
    void add(int score1, int score2) {
        if (score1 > score2)
            ++win1;
        else if (score2 > score1)
            ++win2;
        else
            ++draw;
    }
};

// Everything the simulator counts over a run.
struct SimReport {
    std::string name1, name2;
    int skill1 = 0, skill2 = 0;
    unsigned long long seed = 0;
    bool seeded = false;
    long long matches = 0;
    Tally afterSecondPeriod;
    // Counts only the matches that got this far, so played() can be below matches.
    Tally afterExtraTime;
    Tally afterShootout;
    std::map<int, long long> goals1, goals2; // goals scored in play -> matches
    long long shootoutKicks = 0;
    MatchStats stats; // summed over all matches
    double seconds = 0;
};

void addStats(MatchStats& total, const MatchStats& one);

void writeJson(std::ostream& out, const SimOptions& options, const SimReport& report);

} // namespace kickdeck::sim
