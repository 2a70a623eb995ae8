/*
 * Checks the championship simulator by playing the delivered championships in a scratch copy of
 * the game folder's files. The runs share one fixed seed, so exact totals can be expected and two
 * reports compared row by row. The tests look at the sums, at the pull of team skill, at
 * continuing from a kept championship and at the errors for a bad entrant list or name. The option
 * tests at the end need no game folder.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "base/fileerror.h"
#include "champsim.h"
#include "simoptions.h"
#include "support/tempfolder.h"
#include "support/testenv.h"

namespace kickdeck::sim {
namespace {

// The simulator writes the entrants and draw files, so it plays in a copy
// of the built game folder's data.
class ChampionshipSim : public ::testing::Test {
  protected:
    // Runs before each test, so a list spoilt by one test does not reach the next. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        const auto files = test::gameDir() / "Files";
        ASSERT_TRUE(std::filesystem::exists(files / "Tournaments.kdk")) << "build the game folder";
        std::filesystem::remove_all(scratch.path() / "Files");
        std::filesystem::copy(files, scratch.path() / "Files",
                              std::filesystem::copy_options::recursive);
    }
    // Calls within one test share the scratch folder, so a later call finds the files an earlier
    // one wrote.
    ChampionshipReport run(const std::string& name, int runs, bool randomize = false,
                           int resumeEvery = 0) {
        SimOptions options;
        options.resumeEvery = resumeEvery;
        options.championship = name;
        options.runs = runs;
        options.seed = 9;
        options.randomize = randomize;
        return runChampionships(options, scratch.path());
    }
    test::TempFolder scratch;
};

// The pointer to member picks the tally to add up, such as &EntrantTally::final.
long long total(const ChampionshipReport& r, long long EntrantTally::*field) {
    long long n = 0;
    for (const EntrantTally& t : r.entrants)
        n += t.*field;
    return n;
}

TEST_F(ChampionshipSim, FiguresAddUpAndASeedRepeatsTheRun) {
    const ChampionshipReport a = run("valochamp", 50, true);
    EXPECT_EQ(a.runs, 50);
    EXPECT_EQ(a.entrants.size(), 16u);
    // 31 fixtures less the 24 in groups leave 7, as many as eight teams need to come down to one.
    EXPECT_EQ(a.fixtures, 50 * 31);
    EXPECT_EQ(a.simulatedFixtures, a.fixtures);
    EXPECT_EQ(a.groupFixtures, 50 * 24);
    EXPECT_EQ(a.levelTieErrors, 0);
    // Each run ends with one champion or none, and has two finalists: 50 and 2 * 50 = 100.
    EXPECT_EQ(total(a, &EntrantTally::champion) + a.noChampion, 50);
    EXPECT_EQ(total(a, &EntrantTally::final), 100);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "Files" / "TransferFile.kdk"))
        << "the randomised finals draw through the draw file";

    const ChampionshipReport b = run("valochamp", 50, true);
    for (size_t i = 0; i < a.entrants.size(); ++i)
        EXPECT_EQ(a.entrants[i].champion, b.entrants[i].champion);
    EXPECT_EQ(a.simulatedGoals, b.simulatedGoals);

    std::ostringstream json;
    writeChampionshipJson(json, a);
    EXPECT_NE(json.str().find("\"championship\": \"valochamp\""), std::string::npos);
    // 1550 fixtures over 50 runs, printed with four decimals.
    EXPECT_NE(json.str().find("\"fixturesPerChampionship\": 31.0000"), std::string::npos);
    EXPECT_NE(json.str().find("\"levelTieErrors\": 0"), std::string::npos);
}

TEST_F(ChampionshipSim, StrongTeamsWinMoreOften) {
    const ChampionshipReport r = run("valochampfull", 200);
    EXPECT_EQ(r.fixtures, 200 * 241);
    EXPECT_EQ(r.levelTieErrors, 0);
    // The ten strongest entrants against the ten weakest, by skill.
    std::vector<EntrantTally> bySkill = r.entrants;
    // Sorted in a copy, strongest first; the report itself stays in the entrant list's order.
    std::sort(bySkill.begin(), bySkill.end(),
              [](const auto& a, const auto& b) { return a.skill > b.skill; });
    long long strong = 0, weak = 0;
    for (size_t i = 0; i < 10; ++i) {
        strong += bySkill[i].champion;
        // Counts in from the weak end: i = 0 is the last entry. The two tens stay apart as long as
        // there are at least 20 entrants.
        weak += bySkill[bySkill.size() - 1 - i].champion;
    }
    EXPECT_GT(strong, 100) << "the ten strongest win over half the titles";
    EXPECT_LT(weak, 10);
}

// Kept and continued in a fresh engine, every few presses or after every
// one, both delivered championships play as the straight run from the seed.
TEST_F(ChampionshipSim, ContinuedFromWhatWasKeptPlaysAsTheStraightRun) {
    for (const char* name : {"valochamp", "valochampfull"}) {
        SCOPED_TRACE(name);
        const ChampionshipReport straight = run(name, 20, true);
        // 1 swaps the engine before every press but the first. 7 lets it play on for a while, so
        // the swaps fall at other points of the championship.
        for (int every : {1, 7}) {
            SCOPED_TRACE(every);
            const ChampionshipReport resumed = run(name, 20, true, every);
            EXPECT_EQ(resumed.fixtures, straight.fixtures);
            EXPECT_EQ(resumed.simulatedGoals, straight.simulatedGoals);
            EXPECT_EQ(resumed.levelGroupFixtures, straight.levelGroupFixtures);
            // Rows can be compared by index, as both reports list the entrants in the order of the
            // same file.
            for (size_t i = 0; i < straight.entrants.size(); ++i) {
                EXPECT_EQ(resumed.entrants[i].champion, straight.entrants[i].champion);
                EXPECT_EQ(resumed.entrants[i].final, straight.entrants[i].final);
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "Files" / "KeptChampionship.txt"))
        << "the simulator keeps nothing in the game folder";
}

// Regression: the simulator read the entrant list more loosely than team
// selection, taking a spare line and naming "Files/1.kdk" for a country the
// master list does not have. It now stops where the game stops.
TEST_F(ChampionshipSim, ReadsTheEntrantListWithTheGamesChecks) {
    const auto list = scratch.path() / "Files" / "valochampteams.kdk";
    const std::string delivered = readWholeFile(list);
    const std::pair<std::string, std::string> cases[] = {
        {delivered + "3,1,1\r\n",
         "found more (line 1 of Files\\Tournaments.kdk gives the championship 16 teams)"},
        {"2,1,1\r\n" + delivered.substr(delivered.find('\n') + 1),
         "line 1, item 1: expected a country of Files\\master.kdk, which lists 1, found "
         "country 2"},
    };
    for (const auto& [content, expected] : cases) {
        scratch.write("Files/valochampteams.kdk", content);
        try {
            run("valochamp", 1);
            // Reached when the run accepts the bad list; a FileError jumps past it to the checks
            // on its text.
            ADD_FAILURE() << "ran with " << expected;
        } catch (const FileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("valochampteams.kdk"), std::string::npos) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

// The name is looked up before the entrants file is written, so this run ends without touching the
// folder.
TEST_F(ChampionshipSim, AnUnknownChampionshipIsAnError) {
    EXPECT_THROW(run("worldcup", 1), FileError);
}

// The same options object goes through all the calls. A refused value leaves the field alone, so
// runs is still 7 after "--runs 0".
TEST(ChampionshipSimOptions, Parse) {
    SimOptions options;
    bool help = false;
    ASSERT_TRUE(parseOptions({"--championship", "valochampfull", "--randomize", "--runs", "7",
                              "--seed", "3"},
                             options, help)
                    .empty());
    EXPECT_EQ(options.championship, "valochampfull");
    EXPECT_TRUE(options.randomize);
    EXPECT_EQ(options.runs, 7);
    EXPECT_FALSE(parseOptions({"--runs", "0"}, options, help).empty());
    EXPECT_FALSE(parseOptions({"--championship"}, options, help).empty());
    ASSERT_TRUE(parseOptions({"--resume-every", "5"}, options, help).empty());
    EXPECT_EQ(options.resumeEvery, 5);
    EXPECT_FALSE(parseOptions({"--resume-every", "0"}, options, help).empty());
}

} // namespace
} // namespace kickdeck::sim
