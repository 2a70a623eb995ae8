/*
 * Exercises the team database of a temporary game folder: a master list gives the countries and
 * their division counts, a country's list gives its divisions, and numbered files hold teams as
 * 36-byte records counted from 1. The tests put files in place through writeTeamRecord or as raw
 * bytes, then read them back through the library's readers. Failure tests expect a FileError,
 * usually checking the file it names and part of its message. Each test makes its own TempFolder,
 * so nothing carries over from one to the next.
 */
#include "teams/teamfiles.h"

#include "base/fileerror.h"
#include "base/recordfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kickdeck {
namespace {

using test::TempFolder;

// Fills the size and colours with fixed values, so a test names only the fields it is about.
TeamRecord makeTeam(std::string name, std::int16_t skill) {
    TeamRecord team;
    team.TeamName = std::move(name);
    team.TeamSkill = skill;
    team.TeamSize = 22;
    team.BackColour = {255, 0, 0};
    team.ForeColour = {255, 255, 255};
    return team;
}

// Expects `action` to throw a FileError whose file ends in `file` and whose
// message mentions `what`.
template <typename Action>
void expectFileError(Action action, const std::string& file, const std::string& what) {
    // ADD_FAILURE does not throw, so a missing error is recorded and the helper returns normally.
    // An exception of another type is not caught here and fails the test through the framework.
    try {
        action();
        ADD_FAILURE() << "no error; expected one about " << file;
    } catch (const FileError& e) {
        // Comparing only the ending lets callers leave out whatever folder stands before the name.
        EXPECT_TRUE(e.file().ends_with(file)) << e.what();
        EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
}

TEST(TeamFiles, RecordLayoutOnDisk) {
    TempFolder folder;
    // The skill is negative and the six colour parts all differ, so a lost sign or two swapped
    // fields would change the bytes.
    TeamRecord team = makeTeam("Reds", -300);
    team.TeamSize = 100;
    team.BackColour = {1, 2, 3};
    team.ForeColour = {253, 254, 255};
    writeTeamRecord(folder.path(), "International", 1, 2, team);

    const std::string raw = folder.read("Files/International1.kdk");
    // This must stop the test on failure, because substr(36) throws when the file is shorter than
    // that.
    ASSERT_EQ(raw.size(), 72u); // record 2 of 36 bytes; record 1 left as a gap
    const std::string rec = raw.substr(36);
    EXPECT_EQ(rec.substr(0, 20), "Reds                ");
    // Eight 16-bit integers, low byte first: skill, size, then three parts for each colour. -300
    // is 0xFED4, stored as D4 FE, and 100 is 64 00. The length 16 has to be given because the
    // literal contains zero bytes, where a plain C string would end.
    const std::string ints("\xD4\xFE"
                           "\x64\x00"
                           "\x01\x00\x02\x00\x03\x00"
                           "\xFD\x00\xFE\x00\xFF\x00",
                           16);
    EXPECT_EQ(rec.substr(20), ints);
    // Reading must restore the sign: the same two bytes taken as unsigned would give 65236.
    EXPECT_EQ(readTeamRecord(folder.path(), "International", 1, 2).TeamSkill, -300);
}

TEST(TeamFiles, NamesReadBackTrimmed) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"Exactly Twenty Chars", "Exactly Twenty Chars"}, // fills the field, no padding
        {"Short", "Short"},
        {"  Leading", "Leading"}, // typed leading spaces are not kept
        {"Côte d'Ivoire", "Côte d'Ivoire"},
        {"", ""},
    };
    TempFolder folder;
    int teamNo = 0;
    for (const Case& c : cases)
        writeTeamRecord(folder.path(), "International", 3, ++teamNo, makeTeam(c.stored, 50));
    const std::string raw = folder.read("Files/International3.kdk");
    EXPECT_EQ(raw.substr(0, 20), "Exactly Twenty Chars");
    // Record 4 starts at byte 108. The name has 13 characters, so 7 spaces fill the field to 20;
    // in UTF-8 the accented letter would take two bytes and leave room for only 6.
    EXPECT_EQ(raw.substr(36 * 3, 20), "C\xF4te d'Ivoire       "); // one byte per character
    // The count starts again so that each case is compared with the record written for it.
    teamNo = 0;
    for (const Case& c : cases)
        EXPECT_EQ(displayName(readTeamRecord(folder.path(), "International", 3, ++teamNo)),
                  c.shown);
}

TEST(TeamFiles, TeamFileNames) {
    EXPECT_EQ(teamFileName("International", 1), "Files\\International1.kdk");
    EXPECT_EQ(teamFileName("International", 10), "Files\\International10.kdk");
    EXPECT_EQ(countryStem(1), "International");
    // A country number without a stem of its own gives an empty string, not an error.
    EXPECT_EQ(countryStem(2), "");
    EXPECT_EQ(countryStem(0), "");

    // Division 10 is its own file, not division 1 with a stray digit.
    TempFolder folder;
    writeTeamRecord(folder.path(), "International", 10, 1, makeTeam("Tenth", 10));
    writeTeamRecord(folder.path(), "International", 1, 1, makeTeam("First", 90));
    EXPECT_TRUE(folder.exists("Files/International10.kdk"));
    // The TeamRef overload starts from the country number, so country 1 must lead to the files
    // written under the name International above.
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 10, 1})), "Tenth");
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 1, 1})), "First");
}

TEST(TeamFiles, WritingOneRecordLeavesTheRestOfTheFile) {
    TempFolder folder;
    for (int t = 1; t <= 12; ++t)
        writeTeamRecord(folder.path(), "International", 2, t,
                        makeTeam("T" + std::to_string(t), 50));
    const std::string before = folder.read("Files/International2.kdk");
    writeTeamRecord(folder.path(), "International", 2, 7, makeTeam("Changed", 99));
    const std::string after = folder.read("Files/International2.kdk");
    ASSERT_EQ(after.size(), before.size());
    // Record 7 covers bytes 216 to 251, so the six records before it and everything from byte 252
    // on must be unchanged.
    EXPECT_EQ(after.substr(0, 36 * 6), before.substr(0, 36 * 6));
    EXPECT_EQ(after.substr(36 * 7), before.substr(36 * 7));
    // Teams 11 and 12 of a twelve-team division are there for entrant lists.
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 2, 12})), "T12");
    EXPECT_EQ(readTeamRecord(folder.path(), TeamRef{1, 2, 7}).TeamSkill, 99);
}

TEST(TeamFiles, FileNamesIgnoreLetterCase) {
    TempFolder folder;
    // On a case-sensitive file system, opening these by the usual spelling would miss them, so the
    // readers have to search the folder without regard to case.
    folder.write("Files/MASTER.KDK", "1\r\n\"International\",1\r\n");
    folder.write("Files/international.KDK", "3,\"Only\"\r\n");
    // The record is encoded and written by hand because writeTeamRecord would choose the name of a
    // new file itself.
    const auto rec = encodeTeamRecord(makeTeam("Lower", 70));
    folder.write("Files/INTERNATIONAL1.kdk", std::string(rec.begin(), rec.end()));
    EXPECT_EQ(readMasterList(folder.path()).at(0).name, "International");
    EXPECT_EQ(readDivisionList(folder.path(), "International", 1).at(0).name, "Only");
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 1, 1})), "Lower");

    // Writing goes to the file that is there, in its own spelling.
    writeTeamRecord(folder.path(), "International", 1, 1, makeTeam("Changed", 70));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Files"))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, hence the sort; capitals come before small letters.
    // A write that ignored the existing spelling would leave a fourth name here.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"INTERNATIONAL1.kdk", "MASTER.KDK", "international.KDK"}));
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 1, 1})), "Changed");
}

TEST(TeamFiles, MasterAndDivisionLists) {
    TempFolder folder;
    // Items in order however they are split over lines.
    folder.write("Files/master.kdk", "2\r\n\"International\",\r\n3,\"Clubs\"\r\n1\r\n");
    folder.write("Files/International.kdk",
                 "10,\"Europe A\"\r\n12,\"Europe B\"\r\n0,\"Empty\"\r\n4,\"Extra\"\r\n");
    // After the count of 2 come pairs of name and division count. International's 3 belongs to it
    // although it stands on the next line.
    const auto countries = readMasterList(folder.path());
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[1].name, "Clubs");
    EXPECT_EQ(countries[1].divisionCount, 1);

    // The game reads as many entries as the master list says; the editor all.
    const auto game = readDivisionList(folder.path(), "International", countries[0].divisionCount);
    // Three of the four lines are returned, and a division with no teams still takes its place in
    // the list.
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[1].teamCount, 12);
    EXPECT_EQ(game[2].teamCount, 0);
    // A count of -1 reads to the end of the file, past the three divisions the master list allows.
    EXPECT_EQ(readDivisionList(folder.path(), "International", -1).size(), 4u);
}

TEST(TeamFiles, EntrantListInFileOrder) {
    TempFolder folder;
    folder.write("Files/cupteams.kdk", "1,1,1\r\n1,10,12\r\n2,3,4\r\n1,1,2\r\n");
    // Reading stops after three teams, and the fourth line is no error here, unlike in
    // readChosenTeams. Had the list been sorted first, 1,1,2 would have been among them.
    EXPECT_EQ(readEntrantList(folder.path(), "cup", 3),
              (std::vector<TeamRef>{{1, 1, 1}, {1, 10, 12}, {2, 3, 4}}));
}

TEST(TeamFiles, MissingShortAndMalformedFilesNameTheFile) {
    TempFolder folder;
    const auto root = folder.path();
    // This has to run before the first write, while the folder has no master list.
    expectFileError([&] { readMasterList(root); }, "master.kdk", "could not be opened");

    // The unquoted 3 is accepted as a name, so the swap only shows at item 2, where a number is
    // due.
    folder.write("Files/master.kdk", "1\r\n3,\"International\"\r\n"); // name and count swapped
    expectFileError([&] { readMasterList(root); }, "master.kdk",
                    "line 2, item 2: expected an integer");
    folder.write("Files/master.kdk", "two\r\n");
    expectFileError([&] { readMasterList(root); }, "master.kdk",
                    "line 1, item 1: expected an integer");
    folder.write("Files/master.kdk", "2\r\n\"International\",1\r\n");
    expectFileError([&] { readMasterList(root); }, "master.kdk",
                    "line 3, item 1: expected a string, found the end");
    // A negative count is refused in the file, although readDivisionList takes -1 as an argument
    // to mean the whole list.
    folder.write("Files/master.kdk", "1\r\n\"International\",-1\r\n");
    expectFileError([&] { readMasterList(root); }, "master.kdk", "division count");

    expectFileError([&] { readDivisionList(root, "International", 1); }, "International.kdk",
                    "could not be opened");
    // The count of 2 comes from the argument; the message points to the master list because that
    // is where the game takes it from.
    folder.write("Files/International.kdk", "10,\"A\"\r\n");
    expectFileError([&] { readDivisionList(root, "International", 2); }, "International.kdk",
                    "line 2, item 1: expected division 2 of the 2 that Files\\master.kdk gives");
    folder.write("Files/International.kdk", "\"A\",10\r\n");
    expectFileError([&] { readDivisionList(root, "International", 1); }, "International.kdk",
                    "line 1, item 1: expected an integer");

    expectFileError([&] { readEntrantList(root, "cup", 1); }, "cupteams.kdk",
                    "could not be opened");
    // The second reference lacks its third item, and the error names the place after the last
    // line, not the line that is short.
    folder.write("Files/cupteams.kdk", "1,1,1\r\n1,1\r\n");
    expectFileError([&] { readEntrantList(root, "cup", 2); }, "cupteams.kdk", "line 3, item 1");
    // A flag does not pass for a team number.
    folder.write("Files/cupteams.kdk", "1,1,#TRUE#\r\n");
    expectFileError([&] { readEntrantList(root, "cup", 1); }, "cupteams.kdk", "line 1, item 3");
}

TEST(TeamFiles, ReadingPastTheEndOfATeamFileIsAnError) {
    TempFolder folder;
    expectFileError(
        [&] {
            readTeamRecord(folder.path(), TeamRef{1, 4, 1});
        },
        "International4.kdk", "could not be opened");
    // Two whole records and a truncated third.
    std::string bytes;
    for (int t = 0; t < 2; ++t) {
        const auto rec = encodeTeamRecord(makeTeam("Whole", 60));
        bytes.append(rec.begin(), rec.end());
    }
    // Twenty bytes are less than a record's 36, so record 3 begins inside the file but cannot be
    // completed.
    bytes += std::string(20, 'X');
    folder.write("Files/International4.kdk", bytes);
    // The torn tail does not affect the whole records before it.
    EXPECT_EQ(displayName(readTeamRecord(folder.path(), TeamRef{1, 4, 2})), "Whole");
    expectFileError(
        [&] {
            readTeamRecord(folder.path(), TeamRef{1, 4, 3});
        },
        "International4.kdk", "ends before");
    // Record 24 lies wholly past the end and gives the same error as the torn one.
    expectFileError(
        [&] {
            readTeamRecord(folder.path(), TeamRef{1, 4, 24});
        },
        "International4.kdk", "ends before");
    // Record 0 would lie before the start of the file, so it is refused with a message about the
    // range.
    expectFileError(
        [&] {
            readTeamRecord(folder.path(), TeamRef{1, 4, 0});
        },
        "International4.kdk", "from 1");
}

TEST(TeamFiles, ADivisionReadInOneGo) {
    TempFolder folder;
    expectFileError([&] { readTeamRecords(folder.path(), "International", 4, 1); },
                    "International4.kdk", "could not be opened");
    std::string bytes;
    for (const char* name : {"One", "Two", "Three"}) {
        const auto rec = encodeTeamRecord(makeTeam(name, 60));
        bytes.append(rec.begin(), rec.end());
    }
    bytes += std::string(20, 'X'); // a torn fourth record
    folder.write("Files/international4.kdk", bytes);

    // Asking for no teams gives an empty list.
    EXPECT_TRUE(readTeamRecords(folder.path(), "International", 4, 0).empty());
    // Only the three records asked for are needed, so the torn fourth does no harm.
    const auto teams = readTeamRecords(folder.path(), "International", 4, 3);
    ASSERT_EQ(teams.size(), 3u);
    // The single-record reader serves as the reference: element t - 1 of the list must match
    // record t on disk.
    for (int t = 1; t <= 3; ++t) {
        const TeamRecord one = readTeamRecord(folder.path(), "International", 4, t);
        EXPECT_EQ(teams[size_t(t - 1)].TeamName, one.TeamName);
        EXPECT_EQ(teams[size_t(t - 1)].BackColour, one.BackColour);
    }
    try {
        // Five records are asked for and three are whole. The call throws instead of returning a
        // shortened list.
        readTeamRecords(folder.path(), "International", 4, 5);
        ADD_FAILURE() << "no error for a division longer than its file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.item(), 4) << e.what(); // the first record it lacks
        EXPECT_NE(std::string(e.what()).find("ends before"), std::string::npos) << e.what();
    }
}

// Country names come from the master list and become file names.
TEST(TeamFiles, CountryNamesMustStayInsideFiles) {
    TempFolder folder;
    folder.write("Files/master.kdk", "1\r\n\"..\\..\\etc\",1\r\n");
    expectFileError([&] { readMasterList(folder.path()); }, "master.kdk",
                    "line 2, item 1: expected a country name that is one plain file name");
    // These stems are passed in directly, without going through the master list, so the check
    // there cannot help and each function has to refuse them itself.
    for (const std::string stem : {"../x", "a\\b", "..", "."}) {
        SCOPED_TRACE(stem);
        EXPECT_THROW(readDivisionList(folder.path(), stem, -1), FileError);
        EXPECT_THROW(readTeamRecord(folder.path(), stem, 1, 1), FileError);
        EXPECT_THROW(writeTeamRecord(folder.path(), stem, 1, 1, makeTeam("X", 50)), FileError);
    }
    // With division 1, the stem ../x would have put x1.kdk beside the Files folder; its absence
    // shows that the refused write left nothing there.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x1.kdk"));
    EXPECT_THROW(readEntrantList(folder.path(), "../cup", 1), FileError);
}

} // namespace
} // namespace kickdeck
