#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "teams/teamfiles.h"

namespace kickdeck {

class ItemReader;

// "Files\Temp.kdk" carries a match from whoever starts it (team selection
// for a friendly, the championship for a fixture) to the match screen. It
// lives here, below both writers and the match, so its name, its limits and
// its format are written once. The same name in another case is the mode
// file of the title menu: writing the set-up replaces the mode word that
// team selection has already read.
inline constexpr std::string_view MatchSetUpFileName = "Files\\Temp.kdk";

// The highest starting score a set-up may carry: a second leg starts from
// the first leg's goals, and no match comes near this.
inline constexpr int kMaxStartingScore = 99;

// What the file says about one side (index 1 and 2 of MatchSetUp::sides).
struct MatchSetUpSide {
    int CountryNo = 0;
    int DivisionNo = 0;
    int TeamNo = 0;
    bool IsHuman = false;
    int Form = 0;  // -10 to 10
    int Score = 0; // the starting score, 0 to kMaxStartingScore
    TeamRef ref() const { return {CountryNo, DivisionNo, TeamNo}; }
    friend bool operator==(const MatchSetUpSide&, const MatchSetUpSide&) = default;
};

// One match's set-up: both sides and the competition's rules.
struct MatchSetUp {
    std::array<MatchSetUpSide, 3> sides;
    std::string CompetitionName;
    bool ExtraTime = false;
    bool GoldenGoal = false;
    bool Shootout = false;
    bool AwayGoals = false;
    bool HomeAdvantage = false;
    // The friendly's file has always ended its last line with two zeros
    // after the reserved flag; no reader takes them, but the friendly's file
    // stays as it was. The championship's last line is the flag alone.
    bool trailingZeros = false;
    // Where a read set-up came from, and the line of each side's team, so a
    // team that cannot be found is reported where the player can mend it.
    // Empty and 0 for a set-up made in memory; never written.
    std::string fileName;
    std::array<int, 3> sideLine{};
};

// A friendly between two teams in their usual form, from level: extra time
// and then a shoot-out settle a draw, as team selection writes it.
MatchSetUp friendlySetUp(const TeamRef& home, bool homeHuman, const TeamRef& away, bool awayHuman);

// The file's text: five lines, each ended with CR LF.
std::string matchSetUpText(const MatchSetUp& setUp);

// Replaces the file below `programFolder` whole; FileError when it cannot be
// written.
void writeMatchSetUp(const std::filesystem::path& programFolder, const MatchSetUp& setUp);

// Reads the items the match takes, in order; whatever follows the last one
// is not read. Every number is checked against the range its field can take:
// a team reference against the game's team tables (teamfiles.h), form -10 to
// 10, starting scores 0 to kMaxStartingScore, the reserved number in 16 bits.
// A missing file, a missing item or one of the wrong type or range throws
// FileError naming the file and the item.
MatchSetUp readMatchSetUp(ItemReader& in);
MatchSetUp readMatchSetUp(const std::filesystem::path& programFolder);

} // namespace kickdeck
