/*
 * Checks the match simulator with teams built in memory, so no game folder is needed. Fixed seeds
 * make the runs repeatable, and the expected figures come from how the stages of a match follow on
 * from each other. The last test puts good and bad command lines through parseOptions.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "match/matchstate.h"

#include "simoptions.h"
#include "simrun.h"

namespace kickdeck::sim {
namespace {

// Fields other than name and skill keep the defaults of TeamRecord.
TeamRecord team(const char* name, int skill) {
    TeamRecord t;
    t.TeamName = name;
    t.TeamSkill = static_cast<std::int16_t>(skill);
    return t;
}

// Adds up matches, not goals: {0: 3, 2: 1} means three matches without a goal and one with two,
// and gives 4.
long long sum(const std::map<int, long long>& histogram) {
    long long n = 0;
    for (auto [goals, count] : histogram)
        n += count;
    return n;
}

TEST(SimulatorTest, FiguresAddUpAndASeedRepeatsTheRun) {
    SimOptions options;
    options.matches = 400;
    options.seed = 11;
    const SimReport a = runSimulation(options, team("Northland", 70), team("South Isles", 70));
    const SimReport b = runSimulation(options, team("Northland", 70), team("South Isles", 70));
    EXPECT_EQ(a.afterSecondPeriod.played(), 400);
    // Extra time follows exactly the level second halves, the shoot-out the
    // level extra periods, and a shoot-out always has a winner.
    EXPECT_EQ(a.afterExtraTime.played(), a.afterSecondPeriod.draw);
    EXPECT_EQ(a.afterShootout.played(), a.afterExtraTime.draw);
    EXPECT_EQ(a.afterShootout.draw, 0);
    EXPECT_EQ(sum(a.goals1), 400);
    EXPECT_EQ(sum(a.goals2), 400);
    // Two halves in each of 400 matches make 800, and each match that went to extra time adds one
    // more.
    EXPECT_EQ(a.stats.cardsTurned[EndOfHalf], 800 + a.afterExtraTime.played());
    EXPECT_EQ(a.afterSecondPeriod.win1, b.afterSecondPeriod.win1);
    EXPECT_EQ(a.goals1, b.goals1);
    EXPECT_EQ(a.stats.commands, b.stats.commands);

    std::ostringstream json;
    writeJson(json, options, a);
    EXPECT_NE(json.str().find("\"matches\": 400"), std::string::npos);
    EXPECT_NE(json.str().find("\"seed\": 11"), std::string::npos);
}

TEST(SimulatorTest, WithoutExtraTimeLevelMatchesStayLevel) {
    SimOptions options;
    options.matches = 200;
    options.seed = 5;
    options.extraTime = false;
    const SimReport r = runSimulation(options, team("Northland", 70), team("South Isles", 70));
    EXPECT_EQ(r.afterExtraTime.played(), 0);
    EXPECT_EQ(r.afterShootout.played(), 0);
    // Makes sure the seed does give level matches; without them the two zeros above would prove
    // nothing.
    EXPECT_GT(r.afterSecondPeriod.draw, 0);
}

TEST(SimulatorTest, OptionsAreCheckedAndReportedInPlainWords) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // An empty answer from parseOptions means accepted. The bad values sit just outside the
    // limits: a country of 0, no matches, a form of 11.
    const Case cases[] = {{{"--team1", "1,2,3", "--matches", "10", "--seed", "4"}, true},
                          {{"--team2", "1/2/3", "--golden-goal", "--no-shootout"}, true},
                          {{"--team1", "1,2"}, false},
                          {{"--team1", "1,2,x"}, false},
                          {{"--team1", "0,1,1"}, false},
                          {{"--matches"}, false},
                          {{"--matches", "0"}, false},
                          {{"--form1", "11"}, false},
                          {{"--what"}, false}};
    for (const Case& c : cases) {
        SimOptions options;
        bool help = false;
        EXPECT_EQ(parseOptions(c.args, options, help).empty(), c.ok) << c.args[0];
    }
    SimOptions options;
    bool help = false;
    // "-4" is taken as the value of --form2 although it starts with a dash.
    ASSERT_TRUE(parseOptions({"--team1", "1,2,3", "--form2", "-4"}, options, help).empty());
    EXPECT_EQ(options.team1, (TeamRef{1, 2, 3}));
    EXPECT_EQ(options.form2, -4);
}

} // namespace
} // namespace kickdeck::sim
