/*
 * Reads the lists of countries, divisions and entrants, and reads and writes the fixed-size team
 * records they lead to. The lists are text taken item by item; a division's teams lie in a file
 * named from a stem and the division number, as records numbered from 1. A name is checked to be
 * one plain component before it goes into a path. Where a count is given, data that ends early
 * throws instead of coming back short.
 */
#include "teamfiles.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/recordfile.h"

#include <stdexcept>

namespace kickdeck {

namespace {

// A country name from the master list becomes part of a file name, so it must
// be one plain name: nothing that could point outside "Files\". The empty
// stem of the fixed rule for countries other than 1 is allowed.
void checkStem(const std::string& stem, const std::string& fileName) {
    // Callers run this before they touch the file, so the error carries 0 where readTeamRecords()
    // gives a record number.
    if (!stem.empty() && !isPlainComponent(stem))
        throw FileError(fileName, 0,
                        "a country name that is one plain file name, found \"" + stem + "\"");
}

// A count of the lists fits the 16-bit numbers the data was made with.
constexpr int kMaxCount = 32767;

// The tables a championship's entrants go into on the team-selection screen.
constexpr int kEntrantCountries = 3;
// These are the highest numbers allowed, counting from 1: division 11 passes and 12 is refused.
constexpr int kEntrantDivisions = 11;
constexpr int kEntrantTeams = 24;

} // namespace

ColourValue TeamRecord::backValue() const {
    return colourValue(BackColour[0], BackColour[1], BackColour[2]);
}

ColourValue TeamRecord::foreValue() const {
    return colourValue(ForeColour[0], ForeColour[1], ForeColour[2]);
}

std::vector<CountryEntry> readMasterList(const std::filesystem::path& programFolder) {
    ItemReader reader = ItemReader::open(resolvePath(programFolder, "Files\\master.kdk"));
    return readMasterList(reader);
}

std::vector<CountryEntry> readMasterList(ItemReader& reader) {
    // The count leads the file. With 0 the list is empty, and whatever follows the last counted
    // country is not read.
    const int count = reader.readInt(0, kMaxCount, "a country count");
    std::vector<CountryEntry> countries;
    for (int i = 0; i < count; ++i) {
        CountryEntry entry;
        entry.name = reader.readString();
        // Tested before the division count is read, so the reader still stands at the name when it
        // makes the error. Unlike checkStem(), this makes no exception for an empty name.
        if (!isPlainComponent(entry.name))
            throw reader.error("a country name that is one plain file name, found " +
                               quoteExcerpt(entry.name));
        entry.divisionCount = reader.readInt(0, kMaxCount, "a division count");
        countries.push_back(std::move(entry));
    }
    return countries;
}

std::vector<DivisionEntry> readDivisionList(const std::filesystem::path& programFolder,
                                            const std::string& countryName, int count) {
    checkStem(countryName, "Files\\" + countryName + ".kdk");
    ItemReader reader =
        ItemReader::open(resolvePath(programFolder, "Files\\" + countryName + ".kdk"));
    return readDivisionList(reader, countryName, count);
}

std::vector<DivisionEntry> readDivisionList(ItemReader& reader, const std::string& countryName,
                                            int count) {
    std::vector<DivisionEntry> divisions;
    // A negative count means "to the end of the file"; otherwise the loop stops at `count` and
    // leaves any further divisions unread. With a count of 3 and two divisions in the file, the
    // third pass finds the end and throws, naming division 3 of the 3.
    while (count < 0 ? !reader.atEnd() : static_cast<int>(divisions.size()) < count) {
        if (count >= 0 && reader.atEnd()) {
            // The list is shorter than the master list says: the fault may be
            // in either file, so the message names both.
            const int line = reader.nextLine();
            throw FileError::atLine(reader.fileName(), line, 1, reader.itemsRead() + 1,
                                    "division " + std::to_string(divisions.size() + 1) +
                                        " of the " + std::to_string(count) +
                                        " that Files\\master.kdk gives " +
                                        quoteExcerpt(countryName) + ", found the end of the file");
        }
        DivisionEntry entry;
        entry.teamCount = reader.readInt(0, kMaxCount, "a team count");
        // Taken before the name is read, so it is the line of the entry's first item even if the
        // name stands on a later one.
        entry.line = reader.line();
        entry.name = reader.readString();
        divisions.push_back(std::move(entry));
    }
    return divisions;
}

std::string teamFileName(const std::string& stem, int divisionNo) {
    // The number follows the stem directly: "International" and 2 give "Files\International2.kdk".
    return "Files\\" + stem + std::to_string(divisionNo) + ".kdk";
}

std::string countryStem(int countryNo) {
    // Countries other than 1 share one stem, so for them the division number alone decides the
    // file.
    return countryNo == 1 ? "International" : "";
}

TeamRecord decodeTeamRecord(const std::vector<std::uint8_t>& bytes) {
    // Checked first because the reads below use fixed offsets, the last of them taking bytes 34
    // and 35.
    if (bytes.size() != static_cast<size_t>(kTeamRecordSize))
        throw std::invalid_argument("a team record is 36 bytes");
    TeamRecord record;
    record.TeamName = getFixedString(bytes, 0, kTeamNameWidth);
    record.TeamSkill = getInt16(bytes, 20);
    record.TeamSize = getInt16(bytes, 22);
    // The background's three numbers stand at 24, 26 and 28 and the foreground's at 30, 32 and 34,
    // so one index serves both: i = 1 reads 26 and 32.
    for (size_t i = 0; i < 3; ++i) {
        record.BackColour[i] = getInt16(bytes, 24 + 2 * i);
        record.ForeColour[i] = getInt16(bytes, 30 + 2 * i);
    }
    return record;
}

std::vector<std::uint8_t> encodeTeamRecord(const TeamRecord& record) {
    // Starts at full size with zeros, so each field is put in place and not appended. The offsets
    // must stay the same as in decodeTeamRecord(), or a record written here would be read back
    // wrongly.
    std::vector<std::uint8_t> bytes(kTeamRecordSize, 0);
    putFixedString(bytes, 0, kTeamNameWidth, record.TeamName);
    putInt16(bytes, 20, record.TeamSkill);
    putInt16(bytes, 22, record.TeamSize);
    for (size_t i = 0; i < 3; ++i) {
        putInt16(bytes, 24 + 2 * i, record.BackColour[i]);
        putInt16(bytes, 30 + 2 * i, record.ForeColour[i]);
    }
    return bytes;
}

TeamRecord readTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                          int divisionNo, int teamNo) {
    checkStem(stem, teamFileName(stem, divisionNo));
    const auto path = resolvePath(programFolder, teamFileName(stem, divisionNo));
    return decodeTeamRecord(readRecord(path, teamNo, kTeamRecordSize));
}

TeamRecord readTeamRecord(const std::filesystem::path& programFolder, const TeamRef& ref) {
    // A TeamRef holds only numbers, so the stem comes from the fixed country rule and not from the
    // master list.
    return readTeamRecord(programFolder, countryStem(ref.CountryNo), ref.DivisionNo, ref.TeamNo);
}

std::vector<TeamRecord> readTeamRecords(const std::filesystem::path& programFolder,
                                        const std::string& stem, int divisionNo, int count) {
    checkStem(stem, teamFileName(stem, divisionNo));
    const auto path = resolvePath(programFolder, teamFileName(stem, divisionNo));
    std::vector<TeamRecord> teams;
    // Returns before the file is opened, so a missing file is no error when no teams are wanted;
    // the stem has been checked all the same.
    if (count <= 0)
        return teams;
    const std::string bytes = readWholeFile(path);
    // Counts whole records only. A file of 100 bytes holds two, with 28 bytes over, so asking for
    // three throws and names record 3.
    const size_t held = bytes.size() / kTeamRecordSize;
    if (held < static_cast<size_t>(count))
        throw FileError(path.string(), static_cast<int>(held) + 1,
                        "a record of " + std::to_string(kTeamRecordSize) +
                            " bytes (the file ends before it)");
    teams.reserve(static_cast<size_t>(count));
    for (size_t t = 0; t < static_cast<size_t>(count); ++t) {
        // `t` counts from 0 while team numbers count from 1: team 3 starts at byte 72 and becomes
        // teams[2]. The check above keeps the end of each record within the bytes read.
        const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data()) + t * kTeamRecordSize;
        teams.push_back(decodeTeamRecord(RecordBytes(at, at + kTeamRecordSize)));
    }
    return teams;
}

TeamRecord readTeamRecord(std::istream& in, const std::string& fileName, int teamNo) {
    return decodeTeamRecord(readRecord(in, fileName, teamNo, kTeamRecordSize));
}

void writeTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                     int divisionNo, int teamNo, const TeamRecord& record) {
    checkStem(stem, teamFileName(stem, divisionNo));
    const auto path = resolvePath(programFolder, teamFileName(stem, divisionNo));
    writeRecord(path, teamNo, encodeTeamRecord(record));
}

// Takes the same steps as writeTeamRecord() up to the last, where it calls replaceRecord() in
// place of writeRecord(). A change to how the path is found belongs in both.
void replaceTeamRecord(const std::filesystem::path& programFolder, const std::string& stem,
                       int divisionNo, int teamNo, const TeamRecord& record) {
    checkStem(stem, teamFileName(stem, divisionNo));
    const auto path = resolvePath(programFolder, teamFileName(stem, divisionNo));
    replaceRecord(path, teamNo, encodeTeamRecord(record));
}

std::string displayName(const TeamRecord& record) {
    return trimSpaces(record.TeamName);
}

std::vector<TeamRef> readEntrantList(const std::filesystem::path& programFolder,
                                     const std::string& baseName, int teamCount) {
    // The base name becomes part of a path, so it is checked before the path is made. It has no
    // exception for an empty name.
    if (!isPlainComponent(baseName))
        throw FileError("Files\\" + baseName + "teams.kdk", 0,
                        "a championship base name that is one plain file name");
    ItemReader reader =
        ItemReader::open(resolvePath(programFolder, "Files\\" + baseName + "teams.kdk"));
    return readEntrantList(reader, teamCount);
}

// `countSource` is added to the message for a list that ends early, so a caller can say more about
// the count it passed. `lines` may be null and is filled only once the whole list has been read.
std::vector<TeamRef> readEntrantList(ItemReader& reader, int teamCount, std::vector<int>* lines,
                                     const std::string& countSource) {
    std::vector<TeamRef> refs;
    std::vector<int> starts;
    for (int i = 0; i < teamCount; ++i) {
        // Tested before an entrant's first item, so the error can say which entrant is missing: a
        // list of 10 for 16 teams reports entrant 11 of 16. A list that breaks off inside an
        // entrant is left to readInt().
        if (reader.atEnd()) {
            const int line = reader.nextLine();
            throw FileError::atLine(reader.fileName(), line, 1, reader.itemsRead() + 1,
                                    "entrant " + std::to_string(i + 1) + " of " +
                                        std::to_string(teamCount) + ", found the end of the file" +
                                        countSource);
        }
        TeamRef ref;
        ref.CountryNo = reader.readInt(1, kEntrantCountries, "a country number");
        // Taken after the country number, so it is the line on which the entrant starts.
        const int line = reader.line();
        ref.DivisionNo = reader.readInt(1, kEntrantDivisions, "a division number");
        // The third item of the entrant, so itemsRead() - 2 below is its first: for the second
        // entrant, 6 - 2 = 4.
        ref.TeamNo = reader.readInt(1, kEntrantTeams, "a team number");
        // A team listed twice would be one entrant short of the championship
        // while every count on the screen still looked complete.
        for (size_t k = 0; k < refs.size(); ++k)
            if (refs[k] == ref)
                throw FileError::atLine(
                    reader.fileName(), line, 1, reader.itemsRead() - 2,
                    "a team not listed before, found " + std::to_string(ref.CountryNo) + "," +
                        std::to_string(ref.DivisionNo) + "," + std::to_string(ref.TeamNo) +
                        " again (first on line " + std::to_string(starts[k]) + ")");
        refs.push_back(ref);
        starts.push_back(line);
    }
    // Entries after the last one wanted are left unread, unlike in readChosenTeams(), which
    // refuses them.
    if (lines)
        *lines = std::move(starts);
    return refs;
}

} // namespace kickdeck
