// A championship whose files cannot make it: one clear error naming the
// file, and it does not start.
#include <gtest/gtest.h>

#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

// Gives a case's breakIt function access to the running fixture. The members are references, so
// changes to `values` reach the championship that load() makes afterwards.
struct World {
    TempFolder& folder;
    ChampionshipValues& values;
    ChampionshipFixture& fixture;
};

// One way to spoil a good world: `file` and `says` are the parts the single error message must
// contain.
struct LoadCase {
    const char* name;
    bool full;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes through World.
    void (*breakIt)(World&);
    const char* file;
    const char* says;
};

// The writers in ChampionshipFixture are protected, and the table's lambdas are outside the class,
// so public forwarders let them in.
class LoadErrors : public ChampionshipFixture, public ::testing::WithParamInterface<LoadCase> {
  public:
    void writeStagesFor(const std::vector<StageRecord>& stages) {
        // Uses the base name as it is at the time of the call, so a case that renames the
        // championship must set `values` first.
        writeStages(values.BaseName, stages);
    }
    void writeEntrantsFor(int count) { writeEntrants(count); }
};

// Starts from a complete world, breaks one thing, then loads. Besides the message, it checks that
// the broken championship answers both playing on and ending with a return to the title.
TEST_P(LoadErrors, TheChampionshipDoesNotStart) {
    const LoadCase& c = GetParam();
    if (c.full)
        full();
    else
        finals();
    World world{folder, values, *this};
    c.breakIt(world);
    EXPECT_FALSE(load());
    ASSERT_EQ(messages.errors().size(), 1u);
    const std::string error = messages.errors()[0];
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(championship->broken());
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::ShowTitle);
    EXPECT_EQ(championship->EndGame(), ChampionshipNext::ShowTitle);
}

LoadErrors& fixtureOf(World& w) {
    // The cast is not checked at run time. It holds because the one World is made in the test
    // above from `*this`, which is a LoadErrors.
    return static_cast<LoadErrors&>(w.fixture);
}

// Takes the list by value and returns the changed copy. The index counts from 0 while messages
// count records from 1, so index 2 shows up as record 3.
std::vector<StageRecord> withStage(std::vector<StageRecord> stages, size_t index,
                                   void (*change)(StageRecord&)) {
    change(stages[index]);
    return stages;
}

// The name in each case becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadErrors,
    ::testing::Values(
        LoadCase{"NoStageFile", false,
                 [](World& w) { std::filesystem::remove(w.folder.path() / "Files/valochamp.kdk"); },
                 "valochamp.kdk", "could not be opened"},
        LoadCase{"StageFileShort", false,
                 [](World& w) {
                     auto stages = finalsStages();
                     // The file now has three records while `values` still says four, and that
                     // disagreement is the error looked for.
                     stages.pop_back();
                     fixtureOf(w).writeStagesFor(stages);
                 },
                 "valochamp.kdk",
                 "holds 3 stages, but Files\\Tournaments.kdk gives the championship 4"},
        LoadCase{
            "NoEntrants", false,
            [](World& w) { std::filesystem::remove(w.folder.path() / "Files/TournamentTemp.kdk"); },
            "TournamentTemp.kdk", "could not be opened"},
        LoadCase{"TooFewEntrants", false, [](World& w) { fixtureOf(w).writeEntrantsFor(15); },
                 "TournamentTemp.kdk", "line 16, item 1: expected entrant 16 of 16, found the end"},
        LoadCase{"TooManyEntrants", true, [](World& w) { fixtureOf(w).writeEntrantsFor(52); },
                 "TournamentTemp.kdk",
                 "line 52, item 1: expected the end of the file after the 51"},
        LoadCase{"EntrantNotANumber", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     // The first character of the file is entrant 1's country number.
                     text.replace(0, 1, "x");
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk", "an integer"},
        LoadCase{"EntrantNotABoolean", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     // Finds the first such flag, that of entrant 1, as no humans are given here;
                     // 7 is the length of #FALSE#.
                     text.replace(text.find("#FALSE#"), 7, "no");
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk", "#TRUE# or #FALSE#"},
        LoadCase{"NoSuchTeamFile", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     // The first five characters are entrant 1's country, division and team,
                     // 1,1,1. Sixteen teams reach only division 2, so division 5 has no file.
                     text.replace(0, 5, "1,5,1");
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk",
                 "line 1, item 2: expected a division that exists, but division 5 of country 1 has "
                 "no team file (Files\\International5.kdk could not be opened)"},
        LoadCase{"NoSuchTeam", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     text.replace(0, 5, "1,2,9"); // division 2 holds six
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk",
                 "line 1, item 3: expected a team of division 2 of country 1, which has 6 teams in "
                 "Files\\International2.kdk, found team 9"},
        LoadCase{"TeamNumberZero", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     // Zero is refused by the range of team numbers, whereas team 9 in the case
                     // above is within that range and fails on the size of its division.
                     text.replace(0, 5, "1,1,0");
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk",
                 "line 1, item 3: expected a team number from 1 to 24, found 0"},
        LoadCase{"CountryOutOfTheTables", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     text.replace(0, 1, "4");
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk", "line 1, item 1: expected a country number from 1 to 3"},
        // Team selection once wrote a team twice; the championship would
        // then have played it against itself.
        LoadCase{"TeamEnteredTwice", false,
                 [](World& w) {
                     std::string text = w.folder.read("Files/TournamentTemp.kdk");
                     // Each offset is the start of a line, just past the previous line end. With
                     // lines of 15 characters they are 15, 30 and 45.
                     const size_t second = text.find("\r\n") + 2;
                     const size_t third = text.find("\r\n", second) + 2;
                     const size_t fourth = text.find("\r\n", third) + 2;
                     text.replace(third, fourth - third, text.substr(0, second));
                     w.folder.write("Files/TournamentTemp.kdk", text);
                 },
                 "TournamentTemp.kdk", "line 3, item 1: expected a team not entered before"},
        LoadCase{"StageFlagNeitherYesNorNo", false,
                 [](World& w) {
                     fixtureOf(w).writeStagesFor(
                         withStage(finalsStages(), 2, [](StageRecord& s) { s.Shootout = 1; }));
                 },
                 "valochamp.kdk", "record 3: expected Shootout -1 (yes) or 0 (no), found 1"},
        LoadCase{"GroupsOfFourThatDoNotDivide", false,
                 [](World& w) {
                     // Count and entrants are lowered together so that they still agree; 14 teams
                     // make three groups of four with two left over.
                     w.values.TeamCount = 14;
                     fixtureOf(w).writeEntrantsFor(14);
                 },
                 "valochamp.kdk", "groups of 4"},
        LoadCase{"NoRoundRobin", false,
                 [](World& w) {
                     fixtureOf(w).writeStagesFor(
                         withStage(finalsStages(), 0, [](StageRecord& s) { s.RoundRobins = 0; }));
                 },
                 "valochamp.kdk", "RoundRobins 1 or 2"},
        LoadCase{"GroupsInTwoLegs", false,
                 [](World& w) {
                     fixtureOf(w).writeStagesFor(withStage(
                         finalsStages(), 0, [](StageRecord& s) { s.TwoLegs = kFlagYes; }));
                 },
                 "valochamp.kdk", "one leg"},
        LoadCase{"QuarterFinalsWithoutGroups", false,
                 [](World& w) {
                     fixtureOf(w).writeStagesFor(withStage(
                         finalsStages(), 0, [](StageRecord& s) { s.IsGroupStage = kFlagNo; }));
                 },
                 "valochamp.kdk", "four groups of four"},
        LoadCase{"PlayOffsAsGroups", true,
                 [](World& w) {
                     fixtureOf(w).writeStagesFor(withStage(fullStages(), 1, [](StageRecord& s) {
                         s.IsGroupStage = kFlagYes;
                         // The play-offs are written with 0 round robins, which a group stage may
                         // not have. Setting 1 keeps that rule from being the one that is broken.
                         s.RoundRobins = 1;
                     }));
                 },
                 "valochampfull.kdk", "record 2: expected stage 2"},
        LoadCase{"QualifyingWithoutItsHost", true,
                 [](World& w) {
                     // As with the 14 teams above, the entrant list shrinks too, so that its
                     // length is not what fails.
                     w.values.TeamCount = 50;
                     fixtureOf(w).writeEntrantsFor(50);
                 },
                 "valochampfull.kdk", "51 teams"},
        LoadCase{"NoFinal", false,
                 [](World& w) {
                     auto stages = finalsStages();
                     stages.pop_back();
                     // The stage count drops along with the file, so the two agree and the check
                     // of the structure is reached: play now stops after the semi-finals.
                     w.values.StageCount = 3;
                     fixtureOf(w).writeStagesFor(stages);
                 },
                 "valochamp.kdk", "a final of two teams"},
        LoadCase{"TiesThatDoNotPair", false,
                 [](World& w) {
                     // Six teams in ties give three winners, who cannot pair.
                     w.values = {"cup", "Cup.gif", 2, 6, false};
                     // The quarter-final record serves as a plain knockout stage and is used for
                     // both stages of this cup.
                     auto ko = finalsStages()[1];
                     fixtureOf(w).writeStagesFor({ko, ko});
                     fixtureOf(w).writeEntrantsFor(6);
                 },
                 "cup.kdk", "pair its 3 teams into ties"},
        LoadCase{"TooManyTeams", false,
                 [](World& w) {
                     // No stage file is written under this name. The expected message is about the
                     // team count, so that must be refused before the stage file is missed.
                     w.values.BaseName = "big";
                     w.values.TeamCount = 64;
                 },
                 "Tournaments.kdk", "a team count from 2 to 51, not 64"},
        LoadCase{"BaseNameThatIsAPath", false, [](World& w) { w.values.BaseName = "../valochamp"; },
                 "valochamp", "one plain file name"},
        LoadCase{"DrawFileCannotBeWritten", false,
                 [](World& w) {
                     w.values.RandomizeGroups = true;
                     // A folder with the file's name stands in the way, so the draw cannot be
                     // opened for writing. The randomize flag is needed to make the championship
                     // write a draw at all.
                     std::filesystem::create_directories(w.folder.path() /
                                                         "Files/TransferFile.kdk");
                 },
                 "TransferFile.kdk", "could not be"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kickdeck::test

namespace kickdeck::test {
namespace {

using ChampionshipLoad = ChampionshipFixture;

// A team file of a gigabyte (here sparse, so the test stays quick) used to
// be read whole into memory at the championship's start.
TEST_F(ChampionshipLoad, AHugeTeamFileIsReadOnlyAsFarAsATeamCanReach) {
    finals();
    // Growing the file leaves its first records as they were and adds zero bytes after them, so
    // team 1 must still be read correctly; 1ull << 30 is 1,073,741,824 bytes.
    std::filesystem::resize_file(folder.path() / "Files" / "International1.kdk", 1ull << 30);
    ASSERT_TRUE(load());
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(championship->teams().name(teamRef(1)), "Team 1");
}

} // namespace
} // namespace kickdeck::test
