// Damaged files met by the readers: every bad value is refused where it is
// read, with an error that names the file, the line and the item that hold
// it and what belongs there, and nothing of the game changes.

#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "gamefolder.h"
#include "match/matchengine.h"
#include "support/recordingmessages.h"
#include "teams/teamselection.h"
#include "tournament/stageplan.h"
#include "tournament/stagerecord.h"

namespace kickdeck::test {
namespace {

// The message of the FileError `action` throws; a failure when none.
template <class Action> std::string errorOf(Action&& action) {
    // Catches FileError and nothing else: another exception leaves the function and fails the
    // test, so the readers must report damage with this type.
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    // Marks the test as failed but lets it go on. The empty text returned next then fails the
    // caller's searches too, which shows which case it was.
    ADD_FAILURE() << "no error";
    return {};
}

// Searches for literal text, so the quotes and backslashes in an expected part must match the
// message exactly.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- The match set-up: numbers near the 32-bit limit and references to
// teams that are not there ----

struct SetUpCase {
    const char* fault;
    // One line for each side: country, division, team, a flag, form and a reserved number. The
    // items named in the errors count from 1 in this order.
    const char* line1;
    const char* line2;
    // The first two items are the starting scores of the two sides.
    const char* line4;
    const char* where;    // file, line and item named
    const char* expected; // what the message says belongs there
};

// Carries no state; folder, engine and messages are made anew for each case.
class SetUpFaults : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUpFaults, AreRefusedAtTheirLineBeforeTheMatchChanges) {
    const SetUpCase& c = GetParam();
    TempFolder folder;
    writeSmallLeague(folder);
    folder.write("Files/Temp.kdk", std::string(c.line1) + "\r\n" + c.line2 +
                                       "\r\n\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n" +
                                       c.line4 + "\r\n#FALSE#,0,0\r\n");
    RecordingMessages messages;
    // The engine needs a host, but the load fails before there is a match to end, so the calls do
    // nothing. The host, the random source and the messages are declared before the engine and so
    // outlive it.
    struct NoHost : MatchHost {
        void EndGame() override {}
        void showTitle() override {}
        void matchClosedByUser() override {}
    } host;
    ScriptedRandom random;
    MatchEngine engine(random, messages, host, folder.path(), "Friendly");
    const std::string message = errorOf([&] { engine.Load(); });
    // Searching for the file name, its closing quote and the position in one piece ties the line
    // and item to this file and not to another one mentioned in the message.
    EXPECT_TRUE(contains(message, "Temp.kdk\", " + std::string(c.where))) << message;
    EXPECT_TRUE(contains(message, c.expected)) << message;
    // An empty name and a form of 0 are the state of an engine that has loaded nothing. A load
    // that filled in side 1 before it had checked the rest would fail here.
    EXPECT_EQ(engine.state().side(1).name, "") << c.fault;
    EXPECT_EQ(engine.state().side(1).Form, 0) << c.fault;
}

// 2147483647 still fits 32 bits and is refused by its range, while 99999999999 does not fit and is
// refused as no integer. The small league has divisions of 10 and 3 teams, so team 11 of the first
// and team 4 of the second are each one too many. Division 7 lies within 1 to 11 and passes the
// range check; it fails because it has no team file, and the error points at the division, item 2,
// not at the team.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpFaults,
    ::testing::Values(
        SetUpCase{"form at the 32-bit limit", "1,1,1,#TRUE#,2147483647,0", "1,1,2,#FALSE#,0,0",
                  "0,0,#FALSE#", "line 1, item 5", "a form from -10 to 10, found 2147483647"},
        SetUpCase{"form just outside", "1,1,1,#TRUE#,0,0", "1,1,2,#FALSE#,-11,0", "0,0,#FALSE#",
                  "line 2, item 5", "a form from -10 to 10, found -11"},
        SetUpCase{"form past 32 bits", "1,1,1,#TRUE#,99999999999,0", "1,1,2,#FALSE#,0,0",
                  "0,0,#FALSE#", "line 1, item 5", "an integer, found \"99999999999\""},
        SetUpCase{"starting score near the limit", "1,1,1,#TRUE#,0,0", "1,1,2,#FALSE#,0,0",
                  "0,2147483647,#FALSE#", "line 4, item 2",
                  "a starting score from 0 to 99, found 2147483647"},
        SetUpCase{"negative starting score", "1,1,1,#TRUE#,0,0", "1,1,2,#FALSE#,0,0",
                  "-1,0,#FALSE#", "line 4, item 1", "a starting score from 0 to 99, found -1"},
        SetUpCase{"reserved number past 16 bits", "1,1,1,#TRUE#,0,40000", "1,1,2,#FALSE#,0,0",
                  "0,0,#FALSE#", "line 1, item 6", "from -32768 to 32767, found 40000"},
        SetUpCase{"country 0", "0,1,1,#TRUE#,0,0", "1,1,2,#FALSE#,0,0", "0,0,#FALSE#",
                  "line 1, item 1", "a country number from 1 to 3, found 0"},
        SetUpCase{"division 99", "1,99,1,#TRUE#,0,0", "1,1,2,#FALSE#,0,0", "0,0,#FALSE#",
                  "line 1, item 2", "a division number from 1 to 11, found 99"},
        SetUpCase{"team 11 of 10", "1,1,11,#TRUE#,0,0", "1,1,2,#FALSE#,0,0", "0,0,#FALSE#",
                  "line 1, item 3",
                  "a team of division 1 of country 1, which has 10 teams in "
                  "Files\\International1.kdk, found team 11"},
        SetUpCase{"team 4 of 3, second side", "1,1,1,#TRUE#,0,0", "1,2,4,#FALSE#,0,0",
                  "0,0,#FALSE#", "line 2, item 3", "which has 3 teams"},
        SetUpCase{"a division without a team file", "1,1,1,#TRUE#,0,0", "1,7,1,#FALSE#,0,0",
                  "0,0,#FALSE#", "line 2, item 2",
                  "division 7 of country 1 has no team file (Files\\International7.kdk could "
                  "not be opened)"}));

// ---- Entrant lists: team selection does not open on a list that would
// hand over fewer teams than the championship needs ----

struct EntrantCase {
    const char* fault;
    // The text of the entrant list, one team to a line as country, division and team.
    const char* list;
    // Line and item of the fault. For a list that ends early this is the place where the next
    // entrant should have stood.
    const char* where;
    const char* expected;
};

class EntrantFaults : public ::testing::TestWithParam<EntrantCase> {};

// The list is checked as a whole on loading, before the player can choose anything.
TEST_P(EntrantFaults, StopTeamSelectionNamingTheListAndLine) {
    const EntrantCase& c = GetParam();
    TempFolder folder;
    writeSmallLeague(folder);
    folder.write("Files/temp.kdk", "\"Tournament\"\r\n");
    folder.write("Files/cupteams.kdk", c.list);
    RecordingMessages messages;
    // The base name "cup" leads to cupteams.kdk, and 4 is the number of entrants it must list. The
    // constructor stands outside errorOf, so the error has to come from Load.
    TeamSelection selection(folder.path(), "Tournament", {"cup", 4, false}, messages);
    const std::string message = errorOf([&] { selection.Load(); });
    EXPECT_TRUE(contains(message, "cupteams.kdk\", " + std::string(c.where))) << message;
    EXPECT_TRUE(contains(message, c.expected)) << message;
    // The file that hands the teams over must not exist after a refused list, or a later step
    // could pick up a partial field.
    EXPECT_FALSE(folder.exists("Files/TournamentTemp.kdk"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntrantFaults,
    ::testing::Values(
        EntrantCase{"a team twice", "1,1,1\r\n1,1,2\r\n1,2,3\r\n1,1,2\r\n", "line 4, item 1",
                    "a team not listed before, found 1,1,2 again (first on line 2)"},
        EntrantCase{"a country the master list lacks", "1,1,1\r\n2,1,2\r\n1,2,3\r\n1,1,4\r\n",
                    "line 2, item 1",
                    "a country of Files\\master.kdk, which lists 1, found country 2"},
        EntrantCase{"a division the country lacks", "1,1,1\r\n1,3,2\r\n1,2,3\r\n1,1,4\r\n",
                    "line 2, item 2",
                    "a division of \"International\", which has 2, found "
                    "division 3"},
        EntrantCase{"team 4 of 3", "1,1,1\r\n1,1,2\r\n1,2,4\r\n1,1,4\r\n", "line 3, item 3",
                    "a team of division 2 of \"International\", which has 3 teams, found team 4"},
        EntrantCase{"a team beyond the screen's table", "1,1,1\r\n1,1,25\r\n1,2,3\r\n1,1,4\r\n",
                    "line 2, item 3", "a team number from 1 to 24, found 25"},
        EntrantCase{"a short list", "1,1,1\r\n1,1,2\r\n1,2,3\r\n", "line 4, item 1",
                    "entrant 4 of 4, found the end of the file"},
        EntrantCase{"a longer list", "1,1,1\r\n1,1,2\r\n1,2,3\r\n1,1,4\r\n1,1,5\r\n",
                    "line 5, item 1",
                    "the end of the list after the 4 entrants the championship list gives"}));

// Regression: where the championship list's team count or base name and the
// entrant list disagree, the message named only the entrant list, where a
// player found nothing wrong. It names both, and the list's line.
struct DisagreementCase {
    const char* fault;
    // The count the championship list claims. The entrant list in this test holds 4, so any other
    // number is a disagreement.
    int teamCount;
    // Joined with "teams.kdk" to give the name of the entrant list.
    const char* baseName;
    const char* file;     // the file the message leads with
    const char* expected; // what it says, the championship list's line included
};

class EntrantDisagreements : public ::testing::TestWithParam<DisagreementCase> {};

// Here the entrants themselves are good, and the fault is in how the list and the championship's
// entry fit together.
TEST_P(EntrantDisagreements, NameTheChampionshipListLineAndTheEntrantList) {
    const DisagreementCase& c = GetParam();
    TempFolder folder;
    writeSmallLeague(folder);
    folder.write("Files/temp.kdk", "\"Tournament\"\r\n");
    folder.write("Files/cupteams.kdk", "1,1,1\r\n1,1,2\r\n1,2,3\r\n1,1,4\r\n");
    RecordingMessages messages;
    // The last two values are the file and line the choice came from. Load needs them to say where
    // the count or the base name was given.
    const ChampionshipChoice choice{c.baseName, c.teamCount, false, "Files\\Tournaments.kdk", 2};
    TeamSelection selection(folder.path(), "Tournament", choice, messages);
    const std::string message = errorOf([&] { selection.Load(); });
    // The closing quote matters: the message leads with a quoted file name, while a file mentioned
    // later in brackets has no quote behind it. This keeps a mere mention from passing as the file
    // at fault.
    EXPECT_TRUE(contains(message, std::string(c.file) + "\"")) << message;
    EXPECT_TRUE(contains(message, c.expected)) << message;
    EXPECT_FALSE(folder.exists("Files/TournamentTemp.kdk"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntrantDisagreements,
    ::testing::Values(
        DisagreementCase{"one entrant more than listed", 5, "cup", "cupteams.kdk",
                         "line 5, item 1: expected entrant 5 of 5, found the end of the file "
                         "(line 2 of Files\\Tournaments.kdk gives the championship 5 teams)"},
        DisagreementCase{"one entrant fewer than listed", 3, "cup", "cupteams.kdk",
                         "line 4, item 1: expected the end of the list after the 3 entrants the "
                         "championship list gives, found more (line 2 of "
                         "Files\\Tournaments.kdk gives the championship 3 teams)"},
        DisagreementCase{"more than the screen holds", 129, "cup", "Files\\Tournaments.kdk",
                         "line 2: expected a team count of 1 to 128, the most entrants team "
                         "selection takes from Files\\cupteams.kdk, found 129"},
        DisagreementCase{"far more", 30000, "cup", "Files\\Tournaments.kdk",
                         "Files\\cupteams.kdk, found 30000"},
        DisagreementCase{"a base name with no entrant list", 4, "nowhere", "nowhereteams.kdk",
                         "the file could not be opened (line 2 of Files\\Tournaments.kdk gives "
                         "the base name \"nowhere\")"}));

// The counterpart to the refusals above: the checks must let a valid list through unchanged.
TEST(EntrantList, AGoodListStillOpensAndHandsOverEveryEntrant) {
    TempFolder folder;
    writeSmallLeague(folder);
    folder.write("Files/temp.kdk", "\"Tournament\"\r\n");
    // Deliberately out of order, with the last team of each division among them: team 10 of 10 and
    // team 3 of 3 are still valid.
    folder.write("Files/cupteams.kdk", "1,2,3\r\n1,1,10\r\n1,1,1\r\n1,2,1\r\n");
    RecordingMessages messages;
    TeamSelection selection(folder.path(), "Tournament", {"cup", 4, false}, messages);
    selection.Load();
    // All four entrants are chosen as soon as the list is loaded, so confirming needs no clicks
    // first.
    EXPECT_EQ(selection.view().lblPlayerNumber, "Players - 4/4");
    EXPECT_EQ(selection.cmdConfirmClick(), TeamSelectNext::Championship);
    // The teams are handed over in the order of the list, not sorted, each with a #FALSE# added.
    EXPECT_EQ(folder.read("Files/TournamentTemp.kdk"),
              "1,2,3,#FALSE#\r\n1,1,10,#FALSE#\r\n1,1,1,#FALSE#\r\n1,2,1,#FALSE#\r\n");
}

// ---- Errors that name the file holding the fault ----

TEST(FaultsNamed, AMasterListAskingForMoreDivisionsThanTheListHas) {
    TempFolder folder;
    writeSmallLeague(folder);
    folder.write("Files/master.kdk", "1\r\n\"International\",5\r\n");
    folder.write("Files/temp.kdk", "\"Friendly\"\r\n");
    RecordingMessages messages;
    // A friendly has no championship, so the choice is left at its defaults.
    TeamSelection selection(folder.path(), "Friendly", {}, messages);
    const std::string message = errorOf([&] { selection.Load(); });
    EXPECT_TRUE(contains(message, "International.kdk\", line 3, item 1: expected division 3 of "
                                  "the 5 that Files\\master.kdk gives \"International\""))
        << message;
}

TEST(FaultsNamed, AChampionshipWithMoreStagesThanItsStageFile) {
    TempFolder folder;
    std::string stages;
    // Three whole records, the stages that the two calls below are measured against.
    for (int k = 0; k < 3; ++k) {
        const auto bytes = encodeStageRecord(StageRecord{"Stage"});
        stages.append(bytes.begin(), bytes.end());
    }
    folder.write("Files/valochamp.kdk", stages);
    // Asking for exactly as many stages as the file holds must work. The last argument is the line
    // of the championship list that gave the count, which the error repeats.
    EXPECT_NO_THROW(readChampionshipStages(folder.path(), "valochamp", 3, 1));
    const std::string message =
        errorOf([&] { readChampionshipStages(folder.path(), "valochamp", 4, 2); });
    EXPECT_TRUE(contains(message, "Tournaments.kdk\", line 2, item 4: expected a stage count of at "
                                  "most 3, the stages Files\\valochamp.kdk holds, found 4"))
        << message;
}

// How often a group meets (RoundRobins) is the stage plan's to check, as
// only groups of four use it.
TEST(FaultsNamed, StageRecordsWithFlagsOutOfRange) {
    // A record that is valid as it stands, which the first read below confirms. The bad records
    // are copies of it with one field changed.
    StageRecord groups{"Groups"};
    groups.IsGroupStage = kFlagYes;
    groups.RoundRobins = 1;
    struct Case {
        const char* what;
        // A pointer to the member lets one loop damage a different field in each case.
        std::int16_t StageRecord::*field;
        std::int16_t value;
        const char* expected;
    };
    // The flags are -1 for yes and 0 for no. A 1 is therefore wrong even though C++ would take it
    // as true, and 32767 is the largest value the 16-bit field can hold.
    const Case cases[] = {
        {"a flag of 1", &StageRecord::TwoLegs, 1,
         "record 2: expected TwoLegs -1 (yes) or 0 (no), found 1"},
        {"a flag of 32767", &StageRecord::SeededDraw, 32767, "SeededDraw -1 (yes) or 0 (no)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        StageRecord bad = groups;
        bad.*c.field = c.value;
        const auto first = encodeStageRecord(groups);
        const auto second = encodeStageRecord(bad);
        // The good record goes first and the bad one second. Reading record 1 must still succeed,
        // and the error must count records from 1 and name record 2.
        std::string bytes(first.begin(), first.end());
        bytes.append(second.begin(), second.end());
        folder.write("Files/valochamp.kdk", bytes);
        EXPECT_NO_THROW(readStageRecord(folder.path(), "valochamp", 1));
        const std::string message =
            errorOf([&] { readStageRecord(folder.path(), "valochamp", 2); });
        EXPECT_TRUE(contains(message, "valochamp.kdk\", ")) << message;
        EXPECT_TRUE(contains(message, c.expected)) << message;
    }
}

// Division 2 has 3 teams, so its file ends at byte 108, just where record 4 would begin. The error
// gives the record number, as a file of fixed records has no lines to name.
TEST(FaultsNamed, RecordFilesNameTheRecord) {
    TempFolder folder;
    writeSmallLeague(folder);
    const std::string message =
        errorOf([&] { readTeamRecord(folder.path(), "International", 2, 4); });
    EXPECT_TRUE(contains(message, "International2.kdk\", record 4: expected a record of 36 bytes"))
        << message;
}

// ---- Absurdly long items and the messages that quote them ----

TEST(LongItems, AreMalformedAtTheReaderAndMessagesQuoteAnExcerpt) {
    // 1048576 characters, far beyond the limit of 4096 for one item.
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Quoted and unquoted items must have the same limit. The last case is one character over, has
    // no line end, and pins the length the message reports.
    const Case cases[] = {
        {"a 1 MB quoted name", "\"" + huge + "\"\r\n", "a string of at most 4096 characters"},
        {"a 1 MB unquoted item", huge + "\r\n", "a string of at most 4096 characters"},
        {"an item just over", std::string(4097, 'y'),
         "of at most 4096 characters, found one of 4097"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text is handed over directly, so the size limit that applies on opening a file does
        // not get in the way of the limit on items.
        ItemReader reader(c.text, "Files\\SkinCards.txt");
        const std::string message = errorOf([&] { reader.readString(); });
        // On failure just the start of the message is printed, so that a reader which quoted the
        // whole item would not flood the output.
        EXPECT_TRUE(contains(message, c.expected)) << message.substr(0, 200);
        // The message may state the length of the item but must not carry the item itself.
        EXPECT_LT(message.size(), 300u);
    }
    // An item of exactly the limit is still a name.
    ItemReader fits("\"" + std::string(4096, 'z') + "\"", "f");
    EXPECT_EQ(fits.readString().size(), 4096u);

    // A long wrong item is quoted as a short excerpt, control characters shown
    // as "?", ending in an ellipsis.
    ItemReader wrong("12" + std::string(3000, '\x01') + "\r\n", "Files\\Temp.kdk");
    const std::string message = errorOf([&] { wrong.readInt(); });
    EXPECT_TRUE(contains(message, "found \"12??????")) << message;
    // The three bytes are the ellipsis in UTF-8, followed by the closing quote, so the cut is
    // marked inside the quoted text.
    EXPECT_TRUE(contains(message, "\xE2\x80\xA6\"")) << message;
    EXPECT_LT(message.size(), 200u);
}

// The limit is on the file as a whole. Its first item is a perfectly good name, which must not be
// returned.
TEST(LongItems, AnItemFileOverOneMegabyteIsRefusedUnread) {
    TempFolder folder;
    // The name with its quotes and line end takes 11 bytes and the spaces 1048577, which gives the
    // 1048588 in the message, 12 over the limit. Rounded to KB, both sizes would read 1024.
    folder.write("Files/SkinCards.txt", "\"Classic\"\r\n" + std::string((1 << 20) + 1, ' '));
    const std::string message =
        errorOf([&] { ItemReader::open(resolvePath(folder.path(), "Files/SkinCards.txt")); });
    // Sizes in bytes, so a file a few bytes over never reads as one of the
    // limit's own size.
    EXPECT_TRUE(contains(message, "SkinCards.txt\": a file of at most 1024 KB (1048576 bytes), "
                                  "found one of 1048588 bytes"))
        << message;
}

TEST(FaultsNamed, AFolderWhereAFileBelongsIsNotReadAsAnEmptyFile) {
    TempFolder folder;
    // On Linux a folder can be opened for reading and fails at the first read, which a reader
    // could take for an empty file. It has to be recognised before that.
    std::filesystem::create_directories(folder.path() / "Files" / "Temp.kdk");
    const std::string message = errorOf([&] { readMatchSetUp(folder.path()); });
    EXPECT_TRUE(contains(message, "Temp.kdk\": the file could not be opened (it is a folder)"))
        << message;
}

// Lengths here are in characters, and the ellipsis comes on top of the limit: 40 letters are kept
// and the mark is the 41st character.
TEST(Excerpts, KeepWholeCharactersAndTheEndOfALongPath) {
    EXPECT_EQ(excerpt("short"), "short");
    EXPECT_EQ(excerpt(std::string(50, 'a'), 40), std::string(40, 'a') + "\xE2\x80\xA6");
    // Multi-byte characters count once and are never cut in two.
    EXPECT_EQ(excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9\xE2\x80\xA6");
    // A first byte of a two-byte character with nothing after it is not valid UTF-8. It is shown
    // as "?" so that the message stays readable text.
    EXPECT_EQ(excerpt("a\xC3"), "a?");
    // Over 500 characters with the file name at the very end, so an excerpt that kept the start
    // would lose the part the player needs.
    const std::string path = std::string(500, 'd') + "/Files/Temp.kdk";
    const std::string message = FileError(path, 0, "the file could not be opened").what();
    EXPECT_TRUE(contains(message, "/Files/Temp.kdk\": the file could not be opened")) << message;
    // Shorter than the path alone, so the path was cut, and the check before this one shows that
    // the cut was made at the front.
    EXPECT_LT(message.size(), 250u);
}

} // namespace
} // namespace kickdeck::test
