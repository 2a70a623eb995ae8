#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kickdeck {

// One line of the championship list "Files\Tournaments.kdk".
struct ChampionshipEntry {
    std::string ReservedText; // read and not used
    std::string BaseName;     // stem of the stage file and the entrant list
    std::string CupPicture;   // trophy picture in "Cups\", with its extension
    int StageCount = 0;
    int TeamCount = 0;
    int ReservedNumber = 0; // read and not used
    int Line = 0;           // the line of the list the entry starts on
};

// The values the select screen hands to team selection and the championship
// screen; they stay until the next championship is chosen. The navigator
// owns the one set of them and hands it down.
struct ChampionshipValues {
    std::string BaseName;
    std::string CupPicture;
    int StageCount = 0;
    int TeamCount = 0;
    bool RandomizeGroups = false;
    // The line of the championship list they were read from, so a file that
    // disagrees with them can name it; 0 when there is none.
    int ListLine = 0;
    // The list's first item, the championship's own title, which names a
    // kept championship to the player.
    std::string Caption;
};

// Takes one list entry (and the state of the randomize box) into `values`.
void chooseChampionship(ChampionshipValues& values, const ChampionshipEntry& entry,
                        bool randomizeGroups);

constexpr const char* kChampionshipListName = "Files\\Tournaments.kdk";

// Reads lines 1 to `lineNo` of the list and returns line `lineNo`, as the
// select screen does. A missing or short list, an item of the wrong type, a
// BaseName or CupPicture that is not one plain file name, or counts that
// are not positive throw FileError.
ChampionshipEntry readChampionship(const std::filesystem::path& programFolder, int lineNo);

// Every line of the list, up to the end of the file.
std::vector<ChampionshipEntry> readChampionshipList(const std::filesystem::path& programFolder);

} // namespace kickdeck
