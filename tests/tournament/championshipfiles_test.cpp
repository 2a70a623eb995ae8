// The championship's hand-off files read from small texts: what each reader
// takes, and the error that names the line and item of a bad value.
#include <gtest/gtest.h>

#include <functional>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "tournament/championshipfiles.h"

namespace kickdeck::test {
namespace {

// Teams 1 to 4 of division 1 in country 1, with team 1 human. Draw files are checked against this
// list, so a draw text has to use these numbers unless it is meant to fail.
std::vector<Entrant> drawnTeams() {
    std::vector<Entrant> teams(4);
    for (int t = 0; t < 4; ++t)
        teams[static_cast<size_t>(t)] = Entrant{1, 1, t + 1, t == 0, 0, 0};
    return teams;
}

// One bad text and what its error must say. The file field both picks the reader and has to appear
// in the message; name becomes the end of the test's name, so it must be unique and hold no
// spaces.
struct BadFile {
    const char* name;
    const char* file;
    const char* text;
    const char* says;
};

void readAs(const BadFile& c) {
    ItemReader in(c.text, c.file);
    // A std::string makes the comparisons below go by characters; two char pointers would be
    // compared by address.
    const std::string file = c.file;
    // The 2 is the number of entrants expected, against which the table's short and long entrant
    // files are measured.
    if (file == kEntrantsFileName)
        readEntrantsFile(in, 2);
    else if (file == kDrawFileName)
        readDrawnOrder(in, drawnTeams());
    else
        readMatchResult(in);
}

class BadHandOffFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadHandOffFile, NamesTheFileTheLineAndWhatWasExpected) {
    const BadFile& c = GetParam();
    try {
        readAs(c);
        // Reached when the reader threw nothing, so a bad file that is accepted fails the test.
        FAIL() << "read without complaint";
    } catch (const FileError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(c.file), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

constexpr const char* kEntrants = kEntrantsFileName;
constexpr const char* kDraw = kDrawFileName;
constexpr const char* kResult = kMatchResultName;

INSTANTIATE_TEST_SUITE_P(
    Table, BadHandOffFile,
    ::testing::Values(
        BadFile{"EntrantCountryZero", kEntrants, "1,1,1,#TRUE#\r\n0,1,2,#FALSE#\r\n",
                "line 2, item 1: expected a country number from 1 to 3, found 0"},
        BadFile{"EntrantDivision99", kEntrants, "1,99,1,#TRUE#\r\n1,1,2,#FALSE#\r\n",
                "line 1, item 2: expected a division number from 1 to 11, found 99"},
        BadFile{"EntrantHugeTeam", kEntrants, "1,1,2147483647,#TRUE#\r\n1,1,2,#FALSE#\r\n",
                "line 1, item 3: expected a team number from 1 to 24, found 2147483647"},
        BadFile{"EntrantTwice", kEntrants, "1,1,2,#TRUE#\r\n1,1,2,#FALSE#\r\n",
                "line 2, item 1: expected a team not entered before, found 1,1,2 again (first "
                "on line 1)"},
        BadFile{"EntrantMissing", kEntrants, "1,1,2,#TRUE#\r\n",
                "line 2, item 1: expected entrant 2 of 2, found the end of the file"},
        BadFile{"EntrantTooMany", kEntrants, "1,1,1,#TRUE#\r\n1,1,2,#FALSE#\r\n1,1,3,#FALSE#\r\n",
                "line 3, item 1: expected the end of the file after the 2 entrants"},
        BadFile{"DrawFormTooHigh", kDraw,
                "1,1,1,#TRUE#,11\r\n1,1,2,#FALSE#,0\r\n1,1,3,#FALSE#,0\r\n1,1,4,#FALSE#,0\r\n",
                "line 1, item 5: expected a form from -10 to 10, found 11"},
        BadFile{"DrawTeamFromNowhere", kDraw,
                "1,1,1,#TRUE#,0\r\n1,1,2,#FALSE#,0\r\n1,2,3,#FALSE#,0\r\n1,1,4,#FALSE#,0\r\n",
                "line 3, item 1: expected one of the 4 teams being drawn, each once, found 1,2,3"},
        BadFile{"DrawTeamTwice", kDraw,
                "1,1,1,#TRUE#,0\r\n1,1,2,#FALSE#,0\r\n1,1,1,#TRUE#,0\r\n1,1,4,#FALSE#,0\r\n",
                "line 3, item 1: expected one of the 4 teams being drawn, each once, found 1,1,1"},
        BadFile{"DrawShort", kDraw, "1,1,1,#TRUE#,0\r\n1,1,2,#FALSE#,0\r\n",
                "line 3, item 1: expected slot 3 of 4, found the end of the file"},
        BadFile{"ResultNegative", kResult, "2,-1\r\n",
                "line 1, item 2: expected the away team's goals from 0 to 999, found -1"},
        BadFile{"ResultHuge", kResult, "99999999999,1\r\n", "line 1, item 1: expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandOffFiles, GoodFilesReadAsWritten) {
    ItemReader entrants("1,3,2,#TRUE#\r\n1,1,1,#FALSE#\r\n", kEntrantsFileName);
    // Receives the line on which each entrant was found.
    std::vector<int> lines;
    const auto read = readEntrantsFile(entrants, 2, &lines);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].ref(), (TeamRef{1, 3, 2}));
    EXPECT_TRUE(read[0].IsHuman);
    EXPECT_EQ(read[0].Form, 0);
    EXPECT_EQ(lines, (std::vector<int>{1, 2}));

    // The draw comes back in its new order, form kept and goals cleared.
    std::vector<Entrant> drawn = drawnTeams();
    drawn[1].Form = -4;
    drawn[1].Goals = 3;
    // Teams 4, 2, 1, 3. Team 2 carries form -4 and team 1 is the human, so after the round trip
    // they are looked for at indexes 1 and 2.
    std::vector<Entrant> order = {drawn[3], drawn[1], drawn[0], drawn[2]};
    ItemWriter out;
    addDrawLines(out, order);
    ItemReader back(out.text(), kDrawFileName);
    const auto again = readDrawnOrder(back, drawn);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0].ref(), drawn[3].ref());
    EXPECT_EQ(again[1].Form, -4);
    // The list passed to the reader has 3 goals for this team, so the 0 shows that goals are not
    // carried over from it.
    EXPECT_EQ(again[1].Goals, 0);
    EXPECT_TRUE(again[2].IsHuman);

    ItemReader result("3,0\r\n", kMatchResultName);
    // Home goals come first, then away goals.
    EXPECT_EQ(readMatchResult(result), (std::array<int, 2>{3, 0}));
}

} // namespace
} // namespace kickdeck::test
