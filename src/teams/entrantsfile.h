#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "teams/teamfiles.h"

namespace kickdeck {

class ItemReader;

// "Files\TournamentTemp.kdk" carries the championship's entrants from team
// selection to the championship screen: one line an entrant, its team and
// whether a human plays it. It lives here, below both, so its name and its
// format are written once.
inline constexpr const char* kEntrantsFileName = "Files\\TournamentTemp.kdk";

// A team chosen to play, with its controller.
struct ChosenTeam {
    TeamRef ref;
    bool IsHuman = false;
    friend bool operator==(const ChosenTeam&, const ChosenTeam&) = default;
};

// The file's text: one line an entrant, each ended with CR LF.
std::string entrantsText(const std::vector<ChosenTeam>& entrants);

// Replaces the file below `programFolder` whole; FileError when it cannot be
// written.
void writeEntrantsFile(const std::filesystem::path& programFolder,
                       const std::vector<ChosenTeam>& entrants);

// Exactly `teamCount` entrants, each within the game's team tables, no team
// twice and nothing after them; otherwise FileError naming the line and the
// item. `lines`, when given, receives the line each entrant is on.
std::vector<ChosenTeam> readChosenTeams(ItemReader& in, int teamCount,
                                        std::vector<int>* lines = nullptr);

} // namespace kickdeck
