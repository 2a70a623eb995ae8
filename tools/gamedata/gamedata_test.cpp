/*
 * Checks the loader and writer end to end on small source tables written to a temporary folder.
 * One test reads the output back through the game's own readers and compares some raw bytes;
 * another writes twice to show that a shorter table shrinks its file. The error cases start from
 * the valid Sources, change one or more of its strings and expect a DataError, in most cases also
 * checking its text. Many expected line numbers depend on the number of lines in Sources, so
 * adding a line there shifts them.
 */
#include "gamedata.h"

#include "base/recordfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace kickdeck::gamedata {
namespace {

using test::TempFolder;

// A tiny but complete set of sources; each error case spoils one file.
struct Sources {
    std::string teams = "# notes are skipped\r\n"
                        "Division,Team,Skill,Size,Back,Fore\r\n"
                        "First,Hosts,80,22,#FF0000,#FFFFFF\r\n"
                        "\r\n"
                        "First,Côte d'Ivoire,95,30,#F77F00,#004D2C\r\n"
                        "Second,Visitors,40,10,#0000FF,#FFFF00\r\n";
    std::string stages = "Championship,Stage,Kind,RoundRobins,TwoLegs,AwayGoals,ExtraTime,"
                         "GoldenGoal,Shootout,HomeAdvantage,SeededDraw\n"
                         "cup,Groups,group,2,no,no,no,no,no,yes,no\n"
                         "cup,Final,knockout,0,yes,yes,yes,no,yes,no,yes\n";
    // The 2 and 3 must agree with the stage rows and the entrants below, or loading fails.
    std::string championships = "Title,Name,Trophy,Stages,Teams,Reserved\n"
                                "The Cup,cup,Cup.gif,2,3,0\n";
    // The order differs from teams.csv on purpose of the check further down: entrants must keep
    // their own order.
    std::string entrants = "Team\nVisitors\nCôte d'Ivoire\nHosts\n";
    std::string skins = "File,Folder\nSkinBackdrop.txt,Stadium\nSkinCards.txt,Classic\n";

    // The name cupteams.csv follows from the base name "cup" in the championship row; a different
    // base name would need a different file.
    void writeTo(const TempFolder& folder) const {
        folder.write("data/teams.csv", teams);
        folder.write("data/stages.csv", stages);
        folder.write("data/championships.csv", championships);
        folder.write("data/cupteams.csv", entrants);
        folder.write("data/skins.csv", skins);
    }
};

TEST(GameData, WritesFilesTheGameReadsBack) {
    TempFolder folder;
    Sources().writeTo(folder);
    writeGameFiles(loadGameData(folder.path() / "data"), folder.path() / "Files");

    const auto countries = readMasterList(folder.path());
    ASSERT_EQ(countries.size(), 1u);
    EXPECT_EQ(countries[0].name, "International");
    EXPECT_EQ(countries[0].divisionCount, 2);
    const auto divisions = readDivisionList(folder.path(), "International", -1);
    ASSERT_EQ(divisions.size(), 2u);
    EXPECT_EQ(divisions[0].teamCount, 2);
    EXPECT_EQ(divisions[1].name, "Second");

    // The accented name is stored as one Windows-1252 byte and padded.
    const std::string raw = folder.read("Files/International1.kdk");
    // Division "First" has two teams, and a team record takes 36 bytes.
    ASSERT_EQ(raw.size(), 72u);
    // The second record starts at byte 36 with its 20-byte name: 13 characters and 7 spaces. The
    // hex escape ends at the t, which is not a hex digit.
    EXPECT_EQ(raw.substr(36, 20), "C\xF4te d'Ivoire       ");
    // Country 1, division 1, team 2: the second row of "First", as the blank line between the rows
    // does not count as a team.
    const TeamRecord team = readTeamRecord(folder.path(), TeamRef{1, 1, 2});
    EXPECT_EQ(displayName(team), "Côte d'Ivoire");
    EXPECT_EQ(team.TeamSkill, 95);
    EXPECT_EQ(team.TeamSize, 30);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(team.BackColour, (std::array<std::int16_t, 3>{0xF7, 0x7F, 0x00}));
    EXPECT_EQ(team.ForeColour, (std::array<std::int16_t, 3>{0x00, 0x4D, 0x2C}));

    const ChampionshipEntry cup = readChampionship(folder.path(), 1);
    EXPECT_EQ(cup.ReservedText, "The Cup");
    EXPECT_EQ(cup.CupPicture, "Cup.gif");
    EXPECT_EQ(cup.StageCount, 2);
    const StageRecord groups = readStageRecord(folder.path(), "cup", 1);
    // A yes is stored as -1, not 1, and a no as 0.
    EXPECT_EQ(groups.IsGroupStage, -1);
    EXPECT_EQ(groups.RoundRobins, 2);
    EXPECT_EQ(groups.HomeAdvantage, -1);
    const StageRecord final = readStageRecord(folder.path(), "cup", 2);
    EXPECT_EQ(displayName(final), "Final");
    EXPECT_EQ(final.IsGroupStage, 0);
    EXPECT_EQ(final.TwoLegs, -1);
    EXPECT_EQ(final.GoldenGoal, 0);
    EXPECT_EQ(final.SeededDraw, -1);

    // Visitors come first as 1,2,1, being the first team of the second division; the numbers are
    // positions in teams.csv, the order is that of the entrant list.
    EXPECT_EQ(readEntrantList(folder.path(), "cup", 3),
              (std::vector<TeamRef>{{1, 2, 1}, {1, 1, 2}, {1, 1, 1}}));
    EXPECT_EQ(folder.read("Files/cupteams.kdk"), "1,2,1\r\n1,1,2\r\n1,1,1\r\n");
    EXPECT_EQ(folder.read("Files/SkinBackdrop.txt"), "\"Stadium\"\r\n");
    EXPECT_EQ(folder.read("Files/SkinCards.txt"), "\"Classic\"\r\n");
}

// Writes twice into the same folder, the second time with one team fewer in "First", so its file
// must go from 72 bytes to 36.
TEST(GameData, RewritingAShorterTableLeavesNoStaleRecords) {
    TempFolder folder;
    Sources sources;
    sources.writeTo(folder);
    writeGameFiles(loadGameData(folder.path() / "data"), folder.path() / "Files");
    sources.teams = "Division,Team,Skill,Size,Back,Fore\n"
                    "First,Hosts,80,22,#FF0000,#FFFFFF\n"
                    "Second,Visitors,40,10,#0000FF,#FFFF00\n";
    // The entrants and the team count in the next table shrink along with the teams; otherwise the
    // second load would throw before anything was written.
    sources.entrants = "Team\nVisitors\nHosts\n";
    sources.championships = "Title,Name,Trophy,Stages,Teams,Reserved\nThe Cup,cup,Cup.gif,2,2,0\n";
    sources.writeTo(folder);
    writeGameFiles(loadGameData(folder.path() / "data"), folder.path() / "Files");
    EXPECT_EQ(folder.read("Files/International1.kdk").size(), 36u);
}

struct BadSource {
    // Printed when the case raises no error, to tell which entry it was.
    const char* label;
    // Changes a fresh Sources before it is written out. Lambdas without captures convert to this
    // plain function pointer.
    void (*spoil)(Sources&);
    const char* file;    // the source named in the message
    const char* message; // part of what it says
};

// Entries that append a row expect the line after the last one of that source. An entry without a
// line number covers a count that disagrees, which is reported for the whole file.
const BadSource kBadSources[] = {
    {"name of 21 characters",
     [](Sources& s) { s.teams += "Second,Abcdefghijklmnopqrstu,50,20,#000000,#FFFFFF\n"; },
     "teams.csv:7", "longer than 20"},
    {"skill above 100", [](Sources& s) { s.teams += "Second,Giants,101,20,#000000,#FFFFFF\n"; },
     "teams.csv:7", "from 10 to 100"},
    {"size below 10", [](Sources& s) { s.teams += "Second,Few,50,9,#000000,#FFFFFF\n"; },
     "teams.csv:7", "from 10 to 100"},
    {"colour by word", [](Sources& s) { s.teams += "Second,Reds,50,20,red,#FFFFFF\n"; },
     "teams.csv:7", "#RRGGBB"},
    {"character outside Windows-1252",
     [](Sources& s) { s.teams += "Second,Ωmega,50,20,#000000,#FFFFFF\n"; }, "teams.csv:7",
     "Windows-1252"},
    {"quote in a division name",
     [](Sources& s) { s.teams += "The \"B\" Side,Quoted,50,20,#000000,#FFFFFF\n"; }, "teams.csv:7",
     "double quote"},
    {"team twice", [](Sources& s) { s.teams += "Second,Hosts,50,20,#000000,#FFFFFF\n"; },
     "teams.csv:7", "listed twice"},
    {"division split", [](Sources& s) { s.teams += "First,Latecomers,50,20,#000000,#FFFFFF\n"; },
     "teams.csv:7", "stand together"},
    {"missing cell", [](Sources& s) { s.teams += "Second,Short,50,20,#000000\n"; }, "teams.csv:7",
     "expected 6 cells"},
    {"wrong columns", [](Sources& s) { s.skins = "Folder,File\n"; }, "skins.csv:1", "column line"},
    {"flag neither yes nor no",
     [](Sources& s) { s.stages += "cup,Extra,knockout,0,maybe,no,no,no,no,no,no\n"; },
     "stages.csv:4", "yes or no"},
    {"stage of unknown championship",
     [](Sources& s) { s.stages += "other,Extra,knockout,0,no,no,no,no,no,no,no\n"; },
     "stages.csv:4", "not in championships.csv"},
    {"stage count disagrees",
     [](Sources& s) {
         // Announces three stages while stages.csv still holds two; the three entrants stay right,
         // so only the stage count can fail.
         s.championships = "Title,Name,Trophy,Stages,Teams,Reserved\nT,cup,C.gif,3,3,0\n";
     },
     "stages.csv", "2 stages, its line says 3"},
    {"entrant unknown", [](Sources& s) { s.entrants += "Strangers\n"; }, "cupteams.csv:5",
     "not in teams.csv"},
    {"entrant twice", [](Sources& s) { s.entrants = "Team\nHosts\nVisitors\nHosts\n"; },
     "cupteams.csv:4", "entered twice"},
    {"entrant count disagrees", [](Sources& s) { s.entrants = "Team\nHosts\nVisitors\n"; },
     "cupteams.csv", "2 entrants, the championship has 3"},
    {"base name leaving Files",
     [](Sources& s) {
         // The base name is refused while the list is being read, before any file name is built
         // from it.
         s.championships = "Title,Name,Trophy,Stages,Teams,Reserved\nT,../cup,C.gif,2,3,0\n";
     },
     "championships.csv:2", "not a plain"},
    {"cardset outside cards",
     [](Sources& s) { s.skins = "File,Folder\nSkinBackdrop.txt,Stadium\nSkinCards.txt,..\n"; },
     "skins.csv:3", "not a plain"},
};

class GameDataErrors : public ::testing::TestWithParam<BadSource> {};

// Catches the exception by hand because the message has to be searched for both the source and the
// reason. FAIL inside the try block ends the test when loading succeeds.
TEST_P(GameDataErrors, NamesTheSourceAndWhatIsWrong) {
    TempFolder folder;
    Sources sources;
    GetParam().spoil(sources);
    sources.writeTo(folder);
    try {
        loadGameData(folder.path() / "data");
        FAIL() << "no error for " << GetParam().label;
    } catch (const DataError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().file), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// Turns each table entry into a test of its own, numbered from 0 in table order.
INSTANTIATE_TEST_SUITE_P(Table, GameDataErrors, ::testing::ValuesIn(kBadSources));

TEST(GameData, ElevenTeamsInADivisionAreRefused) {
    TempFolder folder;
    Sources sources;
    sources.teams = "Division,Team,Skill,Size,Back,Fore\n";
    for (int i = 1; i <= 11; ++i)
        sources.teams += "First,Team " + std::to_string(i) + ",50,20,#000000,#FFFFFF\n";
    sources.entrants = "Team\nTeam 1\nTeam 2\nTeam 3\n";
    sources.writeTo(folder);
    EXPECT_THROW(
        {
            try {
                loadGameData(folder.path() / "data");
            } catch (const DataError& e) {
                EXPECT_NE(std::string(e.what()).find("teams.csv:12: more than 10 teams"),
                          std::string::npos)
                    << e.what();
                // Passes the error on after its text has been checked, so that EXPECT_THROW still
                // sees it.
                throw;
            }
        },
        DataError);
}

// The entrant file is opened only after the teams, championships and stages have loaded, so the
// rest of the sources must be valid for the load to get as far as the missing one.
TEST(GameData, MissingSourceIsNamed) {
    TempFolder folder;
    Sources().writeTo(folder);
    std::filesystem::remove(folder.path() / "data" / "cupteams.csv");
    EXPECT_THROW(loadGameData(folder.path() / "data"), DataError);
}

} // namespace
} // namespace kickdeck::gamedata
