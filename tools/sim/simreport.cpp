/*
 * Sums the statistics of single matches and writes a finished run as JSON. addStats is called
 * after each match to build up one MatchStats; writeJson then takes the whole SimReport, with the
 * options of the run, and writes it from top to bottom in a fixed order. The helpers end their
 * fragments without a comma or line break, so writeJson places the separators itself. The name
 * tables share their indices with the count arrays, which ties their order to those counters.
 */
#include "simreport.h"

#include <iomanip>

namespace kickdeck::sim {

namespace {

// Entry 0 is a filler, as writeJson reads kinds 1 to 11. A name's place must equal its index in
// cardsTurned, or counts appear under the wrong key.
const char* const kKindNames[12] = {"",        "Goal",    "Chance",  "BChance",
                                    "Pass",    "BPass",   "Tackle",  "Injury",
                                    "RedCard", "Penalty", "Offside", "EndOfHalf"};
const char* const kOutcomeNames[17] = {"",
                                       "goalCard",
                                       "chanceTaken",
                                       "chanceMissed",
                                       "poorChanceTaken",
                                       "poorChanceMissed",
                                       "passArrives",
                                       "passLost",
                                       "riskyPassArrives",
                                       "riskyPassLost",
                                       "tackled",
                                       "ridesTheTackle",
                                       "foulGiven",
                                       "injury",
                                       "redCard",
                                       "penaltyKick",
                                       "offside"};
// Unlike the two tables above, this one is read from index 0 and has no filler.
const char* const kCommandNames[kMatchCommandCount] = {
    "Substitution", "PlayForTime", "AllOutAttack", "BreakOffsideTrap", "KeepPossession"};

// Makes a JSON string. The loop variable is unsigned so that bytes from 0x80 up do not pass for
// control characters; they go out unchanged.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            // High digit first, then the low one: a line feed, 10, gives 0 and a, so the escape
            // ends in 000a.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void tally(std::ostream& out, const char* name, const Tally& t, bool draws, const char* indent) {
    out << indent << quoted(name) << ": {\"played\": " << t.played() << ", \"side1\": " << t.win1;
    if (draws)
        out << ", \"level\": " << t.draw;
    out << ", \"side2\": " << t.win2 << "}";
}

void histogram(std::ostream& out, const std::map<int, long long>& h) {
    out << "{";
    bool first = true;
    // The map runs in ascending order of goals. Keys are quoted because JSON object keys must be
    // strings; an empty map gives {}.
    for (auto [goals, count] : h) {
        out << (first ? "" : ", ") << "\"" << goals << "\": " << count;
        first = false;
    }
    out << "}";
}

// A zero count gives 0, because 0/0 would print as nan, which JSON does not allow.
double mean(long long total, long long count) {
    return count > 0 ? static_cast<double>(total) / static_cast<double>(count) : 0.0;
}

} // namespace

// Adds every slot, index 0 included, so total must hold zeros before the first match.
void addStats(MatchStats& total, const MatchStats& one) {
    for (size_t i = 0; i < total.cardsTurned.size(); ++i)
        total.cardsTurned[i] += one.cardsTurned[i];
    for (size_t i = 0; i < total.outcomes.size(); ++i)
        total.outcomes[i] += one.outcomes[i];
    for (size_t s = 0; s < total.commands.size(); ++s)
        for (size_t c = 0; c < total.commands[s].size(); ++c)
            total.commands[s][c] += one.commands[s][c];
    for (size_t p = 0; p < total.turnsPerPeriod.size(); ++p)
        total.turnsPerPeriod[p] += one.turnsPerPeriod[p];
}

void writeJson(std::ostream& out, const SimOptions& options, const SimReport& r) {
    // The fixed format stays on the stream after the return. It affects floating-point numbers
    // only; counts still print as integers.
    out << std::fixed << std::setprecision(3);
    auto ref = [](const TeamRef& t) {
        return "[" + std::to_string(t.CountryNo) + ", " + std::to_string(t.DivisionNo) + ", " +
               std::to_string(t.TeamNo) + "]";
    };
    out << "{\n";
    out << "  \"teams\": [\n"
        << "    {\"side\": 1, \"ref\": " << ref(options.team1) << ", \"name\": " << quoted(r.name1)
        << ", \"skill\": " << r.skill1 << ", \"form\": " << options.form1 << "},\n"
        << "    {\"side\": 2, \"ref\": " << ref(options.team2) << ", \"name\": " << quoted(r.name2)
        << ", \"skill\": " << r.skill2 << ", \"form\": " << options.form2 << "}\n  ],\n";
    out << "  \"rules\": {\"extraTime\": " << (options.extraTime ? "true" : "false")
        << ", \"goldenGoal\": " << (options.goldenGoal ? "true" : "false")
        << ", \"shootout\": " << (options.shootout ? "true" : "false")
        << ", \"homeAdvantage\": " << (options.homeAdvantage ? "true" : "false") << "},\n";
    out << "  \"matches\": " << r.matches << ",\n";
    // An unseeded run writes null, since the 0 kept in r.seed would look like a real seed.
    if (r.seeded)
        out << "  \"seed\": " << r.seed << ",\n";
    else
        out << "  \"seed\": null,\n";
    out << "  \"results\": {\n";
    tally(out, "afterSecondPeriod", r.afterSecondPeriod, true, "    ");
    out << ",\n";
    tally(out, "afterExtraTime", r.afterExtraTime, true, "    ");
    out << ",\n";
    tally(out, "afterShootout", r.afterShootout, false, "    ");
    out << "\n  },\n";
    out << "  \"shootoutKicks\": " << r.shootoutKicks << ",\n";

    long long goals1 = 0, goals2 = 0;
    // The total follows from the histogram: 2 matches with 0 goals, 3 with 1 and 1 with 3 make 6
    // goals, a mean of 1.000 over 6 matches.
    for (auto [g, n] : r.goals1)
        goals1 += g * n;
    for (auto [g, n] : r.goals2)
        goals2 += g * n;
    out << "  \"goals\": {\n    \"side1\": {\"mean\": " << mean(goals1, r.matches)
        << ", \"histogram\": ";
    histogram(out, r.goals1);
    out << "},\n    \"side2\": {\"mean\": " << mean(goals2, r.matches) << ", \"histogram\": ";
    histogram(out, r.goals2);
    out << "}\n  },\n";

    out << "  \"cardsTurned\": {";
    for (int k = 1; k <= 11; ++k)
        out << (k > 1 ? ", " : "") << quoted(kKindNames[k]) << ": " << r.stats.cardsTurned[k];
    out << "},\n  \"outcomes\": {";
    for (int o = 1; o <= 16; ++o)
        out << (o > 1 ? ", " : "") << quoted(kOutcomeNames[o]) << ": " << r.stats.outcomes[o];
    out << "},\n  \"commands\": {\n";
    for (int s = 1; s <= 2; ++s) {
        out << "    \"side" << s << "\": {";
        for (int c = 0; c < kMatchCommandCount; ++c)
            out << (c > 0 ? ", " : "") << quoted(kCommandNames[c]) << ": "
                << r.stats.commands[s][c];
        out << "}" << (s == 1 ? "," : "") << "\n";
    }
    out << "  },\n";
    // Divisors by period: the first two count as played in every match, the third only where extra
    // time was reached. With 1000 matches and 240 extra times, period 3 is averaged over 240.
    const long long periods[4] = {0, r.matches, r.matches, r.afterExtraTime.played()};
    out << "  \"turnsPerPeriod\": {";
    for (int p = 1; p <= 3; ++p)
        out << (p > 1 ? ", " : "") << "\"" << p << "\": {\"periods\": " << periods[p]
            << ", \"cards\": " << r.stats.turnsPerPeriod[p]
            << ", \"mean\": " << mean(r.stats.turnsPerPeriod[p], periods[p]) << "}";
    out << "},\n";
    out << "  \"seconds\": " << std::setprecision(6) << r.seconds << ",\n";
    out << "  \"matchesPerSecond\": " << std::setprecision(1)
        << (r.seconds > 0 ? static_cast<double>(r.matches) / r.seconds : 0.0) << "\n";
    out << "}\n";
}

} // namespace kickdeck::sim
