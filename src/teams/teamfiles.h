#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/colour.h"

namespace kickdeck {

class ItemReader;

// One team's 36-byte record. The name is kept as read (UTF-8, padding
// included); displayName() trims it.
struct TeamRecord {
    std::string TeamName; // up to 20 characters
    std::int16_t TeamSkill = 0;
    std::int16_t TeamSize = 0;
    std::array<std::int16_t, 3> BackColour{}; // red, green, blue
    std::array<std::int16_t, 3> ForeColour{};

    ColourValue backValue() const;
    ColourValue foreValue() const;
};

constexpr int kTeamRecordSize = 36;
constexpr int kTeamNameWidth = 20;

struct TeamRef {
    int CountryNo = 0;
    int DivisionNo = 0;
    int TeamNo = 0;
    friend bool operator==(const TeamRef&, const TeamRef&) = default;
};

struct CountryEntry {
    std::string name;
    int divisionCount = 0;
};

struct DivisionEntry {
    int teamCount = 0;
    std::string name;
    int line = 0; // where in the division list the entry starts
};

// All folders below are the program folder; names inside are resolved
// without regard to letter case. Counts are read as 16-bit numbers from 0.
std::vector<CountryEntry> readMasterList(const std::filesystem::path& programFolder);
std::vector<CountryEntry> readMasterList(ItemReader& reader);

// Reads `count` entries, or every entry to the end of the file when count < 0.
// A list that ends before `count` entries says so, naming the master list
// that asked for them.
std::vector<DivisionEntry> readDivisionList(const std::filesystem::path& programFolder,
                                            const std::string& countryName, int count);
std::vector<DivisionEntry> readDivisionList(ItemReader& reader, const std::string& countryName,
                                            int count);

// "Files\" + stem + division + ".kdk"
std::string teamFileName(const std::string& stem, int divisionNo);

// The fixed rule of the match and championship: country 1 is "International",
// any other country an empty stem.
std::string countryStem(int countryNo);

// Reading past the end of the team file is a FileError.
TeamRecord readTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                          int divisionNo, int teamNo);
TeamRecord readTeamRecord(const std::filesystem::path& programFolder, const TeamRef& ref);
// Records 1 to `count` of one team file, read in one go; a file that ends
// before record `count` is a FileError naming the first record it lacks.
std::vector<TeamRecord> readTeamRecords(const std::filesystem::path& programFolder,
                                        const std::string& stem, int divisionNo, int count);
// The same from an open stream; `fileName` is what errors name.
TeamRecord readTeamRecord(std::istream& in, const std::string& fileName, int teamNo);

// Writes exactly the 36 bytes of that record.
void writeTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                     int divisionNo, int teamNo, const TeamRecord& record);

// The editor's save: replaces that record of an existing team file all or
// nothing (see replaceRecord). A missing file or one that ends before the
// record is a FileError and nothing is written.
void replaceTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                       int divisionNo, int teamNo, const TeamRecord& record);

std::string displayName(const TeamRecord& record);

// The first `teamCount` entries of Files\<baseName>teams.kdk. Each entry is
// checked as it is read: country 1 to 3, division 1 to 11, team 1 to 24 (the
// tables of team selection), and no team listed twice. `lines`, when given,
// receives the line each entry starts on. `countSource`, said after a list
// that ends early, names where `teamCount` comes from.
std::vector<TeamRef> readEntrantList(const std::filesystem::path& programFolder,
                                     const std::string& baseName, int teamCount);
std::vector<TeamRef> readEntrantList(ItemReader& reader, int teamCount,
                                     std::vector<int>* lines = nullptr,
                                     const std::string& countSource = {});

// Byte-level conversion, shared with the data tool.
TeamRecord decodeTeamRecord(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> encodeTeamRecord(const TeamRecord& record);

} // namespace kickdeck
