#include "teams/matchsetupfile.h"

#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

using test::TempFolder;

MatchSetUp friendly() {
    return friendlySetUp({1, 3, 2}, true, {1, 5, 7}, false);
}

// A second leg under the away-goals rule, with every field away from its
// default so a field the writer or the reader drops shows.
MatchSetUp secondLeg() {
    MatchSetUp setUp;
    setUp.sides[1] = {2, 11, 24, false, -10, 3};
    setUp.sides[2] = {3, 1, 1, true, 10, kMaxStartingScore};
    setUp.CompetitionName = "Play-Offs Leg 2";
    setUp.ExtraTime = true;
    setUp.GoldenGoal = true;
    setUp.Shootout = true;
    setUp.AwayGoals = true;
    setUp.HomeAdvantage = true;
    return setUp;
}

TEST(MatchSetUpFile, TheFriendlyFileKeepsItsFiveLines) {
    EXPECT_EQ(matchSetUpText(friendly()), "1,3,2,#TRUE#,0,0\r\n"
                                          "1,5,7,#FALSE#,0,0\r\n"
                                          "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n"
                                          "0,0,#FALSE#\r\n"
                                          "#FALSE#,0,0\r\n");
    // The championship's last line is the reserved flag alone.
    EXPECT_TRUE(matchSetUpText(secondLeg())
                    .ends_with("-10,0\r\n"
                               "3,1,1,#TRUE#,10,0\r\n"
                               "\"Play-Offs Leg 2\",#TRUE#,#TRUE#,#TRUE#,"
                               "#TRUE#\r\n"
                               "3,99,#TRUE#\r\n"
                               "#FALSE#\r\n"));
}

TEST(MatchSetUpFile, WhatIsWrittenReadsBackAsItWas) {
    for (const MatchSetUp& written : {friendly(), secondLeg()}) {
        TempFolder folder;
        writeMatchSetUp(folder.path(), written);
        // The match's spelling of the name finds the file the writers made.
        EXPECT_TRUE(folder.exists("files/temp.kdk"));
        const MatchSetUp read = readMatchSetUp(folder.path());
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(read.sides[static_cast<size_t>(s)], written.sides[static_cast<size_t>(s)])
                << "side " << s;
        EXPECT_EQ(read.CompetitionName, written.CompetitionName);
        EXPECT_EQ(read.ExtraTime, written.ExtraTime);
        EXPECT_EQ(read.GoldenGoal, written.GoldenGoal);
        EXPECT_EQ(read.Shootout, written.Shootout);
        EXPECT_EQ(read.AwayGoals, written.AwayGoals);
        EXPECT_EQ(read.HomeAdvantage, written.HomeAdvantage);
        EXPECT_TRUE(read.fileName.ends_with("Temp.kdk")) << read.fileName;
        EXPECT_EQ(read.sideLine[1], 1);
        EXPECT_EQ(read.sideLine[2], 2);
    }
}

// The game's team tables, on both sides of every bound, as the set-up and
// the entrant lists read a reference.
TEST(MatchSetUpFile, TeamReferencesStayWithinTheGamesTables) {
    struct Case {
        const char* items;
        const char* refused; // the item the error names, or nullptr
    };
    const Case cases[] = {
        {"1,1,1", nullptr},
        {"3,11,24", nullptr},
        {"0,1,1", "a country number"},
        {"4,1,1", "a country number"},
        {"1,0,1", "a division number"},
        {"1,12,1", "a division number"},
        {"1,1,0", "a team number"},
        {"1,1,25", "a team number"},
    };
    for (const Case& c : cases) {
        ItemReader in(std::string(c.items) + "\r\n", "Files\\Temp.kdk");
        int line = 0;
        try {
            const TeamRef ref = readGameTeamRef(in, line);
            EXPECT_EQ(c.refused, nullptr) << c.items;
            EXPECT_TRUE(inGameTables(ref)) << c.items;
            EXPECT_EQ(line, 1);
        } catch (const FileError& e) {
            ASSERT_NE(c.refused, nullptr) << c.items << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(inGameTables({kGameCountries + 1, 1, 1}));
    EXPECT_FALSE(inGameTables({1, kGameDivisions + 1, 1}));
    EXPECT_FALSE(inGameTables({1, 1, kGameTeams + 1}));
}

} // namespace
} // namespace kickdeck
