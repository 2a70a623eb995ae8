/*
 * Turns a folder of comma-separated tables into the record and item files the game reads. Loading
 * and writing are separate steps: loadGameData builds a GameData in memory and throws a DataError
 * at the first fault, and writeGameFiles turns that structure into files. The tables all pass
 * through readTable, and small converters then check single cells, naming the source file and line
 * when one fails. Teams are loaded before championships, because the name map filled by the first
 * step resolves entrants to numeric references in the second. The writer repeats none of the
 * checks, so it relies on data that has been through the loader.
 */
#include "gamedata.h"

#include "base/itemfile.h"
#include "base/paths.h"
#include "base/recordfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

namespace kickdeck::gamedata {

namespace {

// Serves as the country's name in master.kdk, as the name of the division list file and as the
// prefix of the numbered team files, so the three stay in step.
constexpr const char* kCountryName = "International";

// Strips spaces and tabs only, so a '\r' would survive: " ab\t" has first 1 and last 2 and gives
// "ab".
std::string trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    // Text of nothing but blanks has no first position, and substr would throw if it were given
    // npos.
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A source table: '#' lines and blank lines are notes, the first other line
// names the columns, every further line is one row of exactly that many cells.
struct Table {
    // Kept with the rows so that the converters can name the source in their errors.
    std::filesystem::path file;
    struct Row {
        // Counted from 1 over the whole file, notes and blank lines included, so it matches what
        // an editor shows.
        int line;
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;
};

// Splits the file into lines and the lines at commas. There is no quoting, so a cell cannot
// contain a comma. A file with a column line but no rows gives an empty table; callers that need
// rows check for that themselves.
Table readTable(const std::filesystem::path& file, const std::vector<std::string>& columns) {
    if (!std::filesystem::exists(file))
        throw DataError(file, 0, "the file is missing");
    const std::string text = readWholeFile(file);
    Table table{file, {}};
    bool headerSeen = false;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line(text.substr(pos, end - pos));
        // When the last line has no '\n', end is text.size(), so pos moves past the size and the
        // loop stops.
        pos = end + 1;
        ++lineNo;
        // Sources may have Windows line ends. Left in place, the '\r' would stick to the last cell
        // and the comparison with the column names would fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The emptiness test comes first because the second test reads the first character.
        if (trim(line).empty() || trim(line)[0] == '#')
            continue;
        std::vector<std::string> cells;
        size_t start = 0;
        // Runs once more after the last comma, so "a,b," gives three cells, the last one empty.
        // Without a further comma the length passed to substr is huge, and substr cuts it to the
        // end of the line.
        while (true) {
            size_t comma = line.find(',', start);
            cells.push_back(trim(line.substr(start, comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (!headerSeen) {
            // Names, spelling and order must all match, since later code picks cells by position.
            if (cells != columns) {
                std::string expected;
                for (const auto& c : columns)
                    expected += (expected.empty() ? "" : ",") + c;
                throw DataError(file, lineNo, "expected the column line \"" + expected + "\"");
            }
            headerSeen = true;
            continue;
        }
        if (cells.size() != columns.size())
            throw DataError(file, lineNo,
                            "expected " + std::to_string(columns.size()) + " cells, found " +
                                std::to_string(cells.size()));
        // The line number travels with the cells because most value checks happen after the whole
        // file has been split.
        table.rows.push_back({lineNo, std::move(cells)});
    }
    if (!headerSeen)
        throw DataError(file, 0, "the column line is missing");
    return table;
}

// Accepts a decimal number within low and high, both included. from_chars takes a leading minus
// but no plus sign, and reports overflow through ec. Comparing ptr with the end refuses trailing
// text: "12x" would otherwise pass as 12.
int toInt(const Table& table, const Table::Row& row, size_t cell, int low, int high) {
    const std::string& text = row.cells[cell];
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < low ||
        value > high)
        throw DataError(table.file, row.line,
                        "expected a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", found \"" + text + "\"");
    return value;
}

std::int16_t toFlag(const Table& table, const Table::Row& row, size_t cell) {
    const std::string& text = row.cells[cell];
    if (sameName(text, "yes"))
        return kFlagYes;
    if (sameName(text, "no"))
        return kFlagNo;
    throw DataError(table.file, row.line, "expected yes or no, found \"" + text + "\"");
}

// Splits the six hex digits into red, green and blue, in that order: "#F77F00" parses to 0xF77F00,
// and the shifts by 16, 8 and 0 give 247, 127 and 0.
std::array<std::int16_t, 3> toColour(const Table& table, const Table::Row& row, size_t cell) {
    const std::string& text = row.cells[cell];
    unsigned value = 0;
    // The length is settled before parsing, so the fixed offsets 1 and 7 stay inside the text, and
    // a short form such as "#FFF" is refused.
    bool ok = text.size() == 7 && text[0] == '#';
    if (ok) {
        auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        ok = ec == std::errc() && ptr == text.data() + 7;
    }
    if (!ok)
        throw DataError(table.file, row.line, "expected a colour #RRGGBB, found \"" + text + "\"");
    return {static_cast<std::int16_t>((value >> 16) & 0xFF),
            static_cast<std::int16_t>((value >> 8) & 0xFF),
            static_cast<std::int16_t>(value & 0xFF)};
}

// A name for a fixed single-byte field: it must survive the trip to
// Windows-1252 unchanged and fit the field.
std::string toFixedName(const Table& table, const Table::Row& row, size_t cell, size_t width) {
    const std::string& name = row.cells[cell];
    if (name.empty())
        throw DataError(table.file, row.line, "the name is empty");
    // The width is measured on the converted text, as the field holds one byte per character:
    // "Côte d'Ivoire" takes 14 bytes in UTF-8 but 13 here. The conversion serves the checks only;
    // the caller gets the UTF-8 name back.
    const std::string stored = utf8ToCp1252(name);
    if (cp1252ToUtf8(stored) != name)
        throw DataError(table.file, row.line,
                        "\"" + name + "\" has characters Windows-1252 cannot hold");
    if (stored.size() > width)
        throw DataError(table.file, row.line,
                        "\"" + name + "\" is longer than " + std::to_string(width) + " characters");
    return name;
}

// Text written as a quoted item: the item files have no way to escape a quote.
std::string toQuotedText(const Table& table, const Table::Row& row, size_t cell) {
    const std::string& text = row.cells[cell];
    if (text.find('"') != std::string::npos)
        throw DataError(table.file, row.line, "\"" + text + "\" may not contain a double quote");
    return text;
}

// For names that become part of a path or name a picture or folder. The base name is joined into
// file names in both the source and the output folder, so something like "../cup" must not get
// through.
std::string toPlainName(const Table& table, const Table::Row& row, size_t cell) {
    const std::string& name = row.cells[cell];
    if (!isPlainComponent(name))
        throw DataError(table.file, row.line,
                        "\"" + name + "\" is not a plain file or folder name");
    return name;
}

// Fills the divisions in file order and records in byName where each team stands. A division is
// created by the first row that mentions it.
void loadTeams(GameData& data, std::map<std::string, TeamRef>& byName,
               const std::filesystem::path& dataDir) {
    const Table table =
        readTable(dataDir / "teams.csv", {"Division", "Team", "Skill", "Size", "Back", "Fore"});
    for (const auto& row : table.rows) {
        const std::string divisionName = toQuotedText(table, row, 0);
        if (divisionName.empty())
            throw DataError(table.file, row.line, "the division name is empty");
        auto division = std::find_if(data.divisions.begin(), data.divisions.end(),
                                     [&](const Division& d) { return d.name == divisionName; });
        if (division == data.divisions.end()) {
            if (static_cast<int>(data.divisions.size()) == kMaxDivisions)
                throw DataError(table.file, row.line,
                                "more than " + std::to_string(kMaxDivisions) + " divisions");
            data.divisions.push_back({divisionName, {}});
            // push_back may move the vector's storage, which makes the iterator from find_if
            // invalid, so it is taken afresh.
            division = data.divisions.end() - 1;
        } else if (division != data.divisions.end() - 1) {
            // Only the division begun last can take more teams. Once a row for "Second" has been
            // read, a further row for "First" is an error.
            throw DataError(table.file, row.line,
                            "the teams of division \"" + divisionName + "\" must stand together");
        }
        // Tested before the team is added, so the tenth row passes and the eleventh is refused.
        if (static_cast<int>(division->teams.size()) == kMaxTeamsPerDivision)
            throw DataError(table.file, row.line,
                            "more than " + std::to_string(kMaxTeamsPerDivision) +
                                " teams in division \"" + divisionName + "\"");
        TeamRecord team;
        team.TeamName = toFixedName(table, row, 1, kTeamNameWidth);
        team.TeamSkill = static_cast<std::int16_t>(toInt(table, row, 2, 10, 100));
        team.TeamSize = static_cast<std::int16_t>(toInt(table, row, 3, 10, 100));
        team.BackColour = toColour(table, row, 4);
        team.ForeColour = toColour(table, row, 5);
        division->teams.push_back(team);
        // All three numbers count from 1. The size is read after push_back, so it is already this
        // team's number: the second team of the first division gets {1, 1, 2}.
        const TeamRef ref{1, static_cast<int>(division - data.divisions.begin()) + 1,
                          static_cast<int>(division->teams.size())};
        // Names must be unique across all divisions, not just within one, because an entrant list
        // gives a team by its name alone.
        if (!byName.emplace(team.TeamName, ref).second)
            throw DataError(table.file, row.line, "team \"" + team.TeamName + "\" is listed twice");
    }
    if (data.divisions.empty())
        throw DataError(table.file, 0, "no teams");
}

// Works in three passes: the championship list, then the stages attached to it by base name, then
// the counts and the entrant lists. The list must be complete first, since a stage row may refer
// to any championship in it.
void loadChampionships(GameData& data, const std::map<std::string, TeamRef>& byName,
                       const std::filesystem::path& dataDir) {
    const Table list = readTable(dataDir / "championships.csv",
                                 {"Title", "Name", "Trophy", "Stages", "Teams", "Reserved"});
    for (const auto& row : list.rows) {
        Championship c;
        c.entry.ReservedText = toQuotedText(list, row, 0);
        c.entry.BaseName = toPlainName(list, row, 1);
        c.entry.CupPicture = toPlainName(list, row, 2);
        c.entry.StageCount = toInt(list, row, 3, 1, 32);
        c.entry.TeamCount = toInt(list, row, 4, 2, 51);
        // The limits are those of a signed 16-bit integer.
        c.entry.ReservedNumber = toInt(list, row, 5, -32768, 32767);
        // Stage and entrant files are named after the base name, so two entries sharing one would
        // write over each other's files.
        for (const auto& other : data.championships)
            if (sameName(other.entry.BaseName, c.entry.BaseName))
                throw DataError(list.file, row.line,
                                "championship \"" + c.entry.BaseName + "\" is listed twice");
        data.championships.push_back(std::move(c));
    }
    if (data.championships.empty())
        throw DataError(list.file, 0, "no championships");

    const Table stages =
        readTable(dataDir / "stages.csv",
                  {"Championship", "Stage", "Kind", "RoundRobins", "TwoLegs", "AwayGoals",
                   "ExtraTime", "GoldenGoal", "Shootout", "HomeAdvantage", "SeededDraw"});
    for (const auto& row : stages.rows) {
        // Rows of different championships may be mixed, unlike divisions in teams.csv. Within one
        // championship the row order becomes the stage order.
        auto c =
            std::find_if(data.championships.begin(), data.championships.end(),
                         [&](const Championship& ch) { return ch.entry.BaseName == row.cells[0]; });
        if (c == data.championships.end())
            throw DataError(stages.file, row.line,
                            "championship \"" + row.cells[0] + "\" is not in championships.csv");
        StageRecord stage;
        stage.StageName = toFixedName(stages, row, 1, kStageNameWidth);
        if (row.cells[2] == "group")
            stage.IsGroupStage = kFlagYes;
        else if (row.cells[2] != "knockout")
            throw DataError(stages.file, row.line,
                            "expected the kind group or knockout, found \"" + row.cells[2] + "\"");
        // The allowed range depends on the kind, so the kind has to be settled first: a group
        // stage needs 1 or 2, a knockout stage exactly 0.
        stage.RoundRobins = static_cast<std::int16_t>(
            toInt(stages, row, 3, stage.IsGroupStage ? 1 : 0, stage.IsGroupStage ? 2 : 0));
        stage.TwoLegs = toFlag(stages, row, 4);
        stage.AwayGoals = toFlag(stages, row, 5);
        stage.ExtraTime = toFlag(stages, row, 6);
        stage.GoldenGoal = toFlag(stages, row, 7);
        stage.Shootout = toFlag(stages, row, 8);
        stage.HomeAdvantage = toFlag(stages, row, 9);
        stage.SeededDraw = toFlag(stages, row, 10);
        c->stages.push_back(stage);
    }

    for (auto& c : data.championships) {
        if (static_cast<int>(c.stages.size()) != c.entry.StageCount)
            throw DataError(stages.file, 0,
                            "championship \"" + c.entry.BaseName + "\" has " +
                                std::to_string(c.stages.size()) + " stages, its line says " +
                                std::to_string(c.entry.StageCount));
        // The base name leads to the file: "cup" reads cupteams.csv.
        const Table entrants = readTable(dataDir / (c.entry.BaseName + "teams.csv"), {"Team"});
        std::set<std::string> seen;
        for (const auto& row : entrants.rows) {
            auto team = byName.find(row.cells[0]);
            if (team == byName.end())
                throw DataError(entrants.file, row.line,
                                "team \"" + row.cells[0] + "\" is not in teams.csv");
            if (!seen.insert(row.cells[0]).second)
                throw DataError(entrants.file, row.line,
                                "team \"" + row.cells[0] + "\" is entered twice");
            // Stores the numeric position instead of the name and keeps the order of the rows,
            // which the written list follows.
            c.entrants.push_back(team->second);
        }
        if (static_cast<int>(c.entrants.size()) != c.entry.TeamCount)
            throw DataError(entrants.file, 0,
                            std::to_string(c.entrants.size()) + " entrants, the championship has " +
                                std::to_string(c.entry.TeamCount));
    }
}

void loadSkins(GameData& data, const std::filesystem::path& dataDir) {
    const Table table = readTable(dataDir / "skins.csv", {"File", "Folder"});
    for (const auto& row : table.rows) {
        const std::string folder = toPlainName(table, row, 1);
        if (row.cells[0] == "SkinBackdrop.txt")
            data.backdrop = folder;
        else if (row.cells[0] == "SkinCards.txt")
            data.cardset = folder;
        else
            throw DataError(table.file, row.line,
                            "expected SkinBackdrop.txt or SkinCards.txt, found \"" + row.cells[0] +
                                "\"");
    }
    // A row that never came leaves its string empty. The two rows may stand in either order.
    if (data.backdrop.empty() || data.cardset.empty())
        throw DataError(table.file, 0, "both SkinBackdrop.txt and SkinCards.txt need a folder");
}

// Joins the records without header or separator, so a reader finds one by its number times the
// record length: with 36-byte team records, the second starts at byte 36.
void writeRecords(const std::filesystem::path& path,
                  const std::vector<std::vector<std::uint8_t>>& records) {
    std::string bytes;
    for (const auto& record : records)
        bytes.append(record.begin(), record.end());
    writeFileAtomically(path, bytes);
}

} // namespace

DataError::DataError(const std::filesystem::path& file, int line, const std::string& what)
    : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                         what) {}

// A fault leaves by exception before anything is returned, and nothing is written here, so files
// from an earlier run stay as they were.
GameData loadGameData(const std::filesystem::path& dataDir) {
    GameData data;
    std::map<std::string, TeamRef> byName;
    loadTeams(data, byName, dataDir);
    loadChampionships(data, byName, dataDir);
    loadSkins(data, dataDir);
    return data;
}

// Writes one file after another with no rollback across them: if a save fails, the files already
// written remain.
void writeGameFiles(const GameData& data, const std::filesystem::path& filesDir) {
    std::filesystem::create_directories(filesDir);

    ItemWriter master;
    // The first line is the number of countries; the next describes the only one, with its name
    // and number of divisions.
    master.addInt(1).endLine();
    master.addString(kCountryName).addInt(static_cast<int>(data.divisions.size())).endLine();
    master.save(filesDir / "master.kdk");

    ItemWriter divisions;
    for (size_t d = 0; d < data.divisions.size(); ++d) {
        const Division& division = data.divisions[d];
        divisions.addInt(static_cast<int>(division.teams.size()))
            .addString(division.name)
            .endLine();
        std::vector<std::vector<std::uint8_t>> records;
        for (const auto& team : division.teams)
            records.push_back(encodeTeamRecord(team));
        // The number in the file name counts from 1 to match DivisionNo in a TeamRef, so division
        // 1 goes to International1.kdk.
        writeRecords(filesDir / (kCountryName + std::to_string(d + 1) + ".kdk"), records);
    }
    // The conversion to std::string is needed because two character pointers cannot be added.
    divisions.save(filesDir / (std::string(kCountryName) + ".kdk"));

    ItemWriter list;
    // List entries follow the order of championships.csv, and that position is the number by which
    // a championship is later read.
    for (const auto& c : data.championships) {
        list.addString(c.entry.ReservedText)
            .addString(c.entry.BaseName)
            .addString(c.entry.CupPicture)
            .addInt(c.entry.StageCount)
            .addInt(c.entry.TeamCount)
            .addInt(c.entry.ReservedNumber)
            .endLine();

        std::vector<std::vector<std::uint8_t>> records;
        for (const auto& stage : c.stages)
            records.push_back(encodeStageRecord(stage));
        writeRecords(filesDir / (c.entry.BaseName + ".kdk"), records);

        ItemWriter entrants;
        // One line per entrant, such as 1,2,1 for country 1, division 2, team 1.
        for (const auto& ref : c.entrants)
            entrants.addInt(ref.CountryNo).addInt(ref.DivisionNo).addInt(ref.TeamNo).endLine();
        entrants.save(filesDir / (c.entry.BaseName + "teams.kdk"));
    }
    list.save(filesDir / "Tournaments.kdk");

    ItemWriter backdrop;
    backdrop.addString(data.backdrop).endLine();
    backdrop.save(filesDir / "SkinBackdrop.txt");
    ItemWriter cards;
    cards.addString(data.cardset).endLine();
    cards.save(filesDir / "SkinCards.txt");
}

} // namespace kickdeck::gamedata
