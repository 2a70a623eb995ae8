#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace kickdeck {

class ItemReader;

// "Files\TournamentMatchResult.kdk" carries the final score of a
// championship fixture from the match screen back to the championship. It
// lives here, below both, so its name, its limit and its format are written
// once: one line, home goals then away goals.
inline constexpr const char* kMatchResultName = "Files\\TournamentMatchResult.kdk";

// Most goals a result may give one side. A second leg's result is the
// aggregate, the first leg's goals included; no match comes near this.
constexpr int kMostResultGoals = 999;

std::string matchResultText(int homeGoals, int awayGoals);

// Replaces the file below `programFolder` whole; FileError when it cannot be
// written.
void writeMatchResult(const std::filesystem::path& programFolder, int homeGoals, int awayGoals);

// Home goals, away goals (index 0 and 1). A second leg's result is the
// aggregate, which the match started from the first leg's goals: `firstLeg`
// gives them, and a result below them cannot have come from the match.
std::array<int, 2> readMatchResult(ItemReader& in, const std::array<int, 2>* firstLeg = nullptr);
std::array<int, 2> readMatchResult(const std::filesystem::path& programFolder,
                                   const std::array<int, 2>* firstLeg = nullptr);

} // namespace kickdeck
