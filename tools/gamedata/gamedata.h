#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "teams/teamfiles.h"
#include "tournament/championshiplist.h"
#include "tournament/stagerecord.h"

namespace kickdeck::gamedata {

// A fault in one of the readable sources: names the source file and line.
class DataError : public std::runtime_error {
  public:
    DataError(const std::filesystem::path& file, int line, const std::string& what);
};

struct Division {
    std::string name;
    std::vector<TeamRecord> teams;
};

struct Championship {
    ChampionshipEntry entry;
    std::vector<StageRecord> stages;
    std::vector<TeamRef> entrants;
};

// Everything the game folder's Files/ is made from.
struct GameData {
    std::vector<Division> divisions; // of country 1
    std::vector<Championship> championships;
    std::string backdrop;
    std::string cardset;
};

// The team-selection screen shows six divisions of ten teams; the data keeps
// within that so every team can be picked.
constexpr int kMaxDivisions = 6;
constexpr int kMaxTeamsPerDivision = 10;

// Reads teams.csv, stages.csv, championships.csv, skins.csv and one
// <Name>teams.csv per championship from `dataDir`, checking every value
// against the file formats and limits.
GameData loadGameData(const std::filesystem::path& dataDir);

// Writes master.kdk, the division list, the team files, the championship
// list, the stage files, the entrant lists and the two skin files into
// `filesDir`. Every file is written whole, so a shrunk table leaves no stale
// records behind.
void writeGameFiles(const GameData& data, const std::filesystem::path& filesDir);

} // namespace kickdeck::gamedata
