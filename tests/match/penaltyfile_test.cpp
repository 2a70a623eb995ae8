/*
 * Penalty.kdk is one file used in both directions: the match writes a request into it, and the
 * penalty screen replaces that with a result for a single penalty or a shoot-out. The tests check
 * the exact text written, the round trip through the readers, and that malformed content is
 * reported with the file's name and the number of the bad item.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "match/penaltyfile.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

TEST(PenaltyFile, RequestLineAndRoundTrip) {
    test::TempFolder folder;
    PenaltyRequest request;
    request.Kicker = 2;
    request.IsShootout = false;
    request.SideName = {"  Borduria, North ", "St \"Saints\" United"};
    request.IsHuman = {true, false};
    writePenaltyRequest(folder.path(), request);

    // Names trimmed, the comma kept inside the quotes, a quote made harmless.
    EXPECT_EQ(folder.read("Files\\Penalty.kdk"),
              "2,#FALSE#,\"Borduria, North\",\"St 'Saints' United\",#TRUE#,#FALSE#\r\n");

    // Reading gives back the cleaned names, not the ones first put in the request, because
    // trimming and the change of quotes happen on writing.
    const PenaltyRequest back = readPenaltyRequest(folder.path());
    EXPECT_EQ(back.Kicker, 2);
    EXPECT_FALSE(back.IsShootout);
    EXPECT_EQ(back.SideName[0], "Borduria, North");
    EXPECT_EQ(back.SideName[1], "St 'Saints' United");
    EXPECT_TRUE(back.IsHuman[0]);
    EXPECT_FALSE(back.IsHuman[1]);
}

TEST(PenaltyFile, ResultsReplaceTheWholeFileInItsExistingCase) {
    test::TempFolder folder;
    folder.write("Files/penalty.KDK", "1,#TRUE#,\"A\",\"B\",#FALSE#,#FALSE#\r\n");

    writePenaltyResult(folder.path(), {true, 1});
    // The result takes the place of the whole request line, in the file that was already there. A
    // second file differing only in letter case would leave two candidates for the next reader.
    EXPECT_EQ(folder.read("Files/penalty.KDK"), "#TRUE#,1\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Files" / "Penalty.kdk"));
    const PenaltyResult penalty = readPenaltyResult(folder.path());
    EXPECT_TRUE(penalty.Scored);
    EXPECT_EQ(penalty.Kicker, 1);

    writePenaltyResult(folder.path(), {false, 2});
    EXPECT_EQ(folder.read("Files\\Penalty.kdk"), "#FALSE#,2\r\n");

    // A winner of 0 must survive the round trip just like 1 and 2.
    for (int winner : {1, 2, 0}) {
        writeShootoutResult(folder.path(), {winner});
        EXPECT_EQ(folder.read("Files\\Penalty.kdk"), std::to_string(winner) + "\r\n");
        EXPECT_EQ(readShootoutResult(folder.path()).Winner, winner);
    }
}

TEST(PenaltyFile, ShootoutRequestTakesAnyPossessionSide) {
    // The side in possession is not used by a shoot-out, so even an odd value
    // there must not stop one.
    ItemReader reader("0,#TRUE#,\"A\",\"B\",#FALSE#,#TRUE#\r\n", "Penalty.kdk");
    const PenaltyRequest request = readPenaltyRequest(reader);
    EXPECT_TRUE(request.IsShootout);
    EXPECT_TRUE(request.IsHuman[1]);
}

// Chooses which of the three readers is run on the text, since the same text can be good for one
// and bad for another.
enum class Content { Request, Penalty, Shootout };

struct BadFile {
    Content content;
    const char* text;
    // The item the error must name, counted from 1 across the line.
    int item;
};

class PenaltyFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(PenaltyFileErrors, NameTheFileAndTheItem) {
    const BadFile& c = GetParam();
    test::TempFolder folder;
    folder.write("Files/Penalty.kdk", c.text);
    try {
        switch (c.content) {
        case Content::Request:
            readPenaltyRequest(folder.path());
            break;
        case Content::Penalty:
            readPenaltyResult(folder.path());
            break;
        case Content::Shootout:
            readShootoutResult(folder.path());
            break;
        }
        // Reached only if the reader accepted the text; it ends the test as a failure.
        FAIL() << "no error for " << c.text;
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Penalty.kdk"), std::string::npos) << e.what();
        EXPECT_EQ(e.item(), c.item) << c.text;
    }
}

// An item that is absent counts as the bad one: a request with five items fails at 6, and a lone
// #TRUE# fails at 2. The stale request fails at 2 rather than 1 because its leading 1 passes as a
// truth value, and then #TRUE# is no kicker. A shoot-out result must be a number, so #TRUE# fails
// at once.
INSTANTIATE_TEST_SUITE_P(
    Malformed, PenaltyFileErrors,
    ::testing::Values(BadFile{Content::Request, "", 1},
                      BadFile{Content::Request, "3,#FALSE#,\"A\",\"B\",#TRUE#,#TRUE#", 1},
                      BadFile{Content::Request, "1,yes,\"A\",\"B\",#TRUE#,#TRUE#", 2},
                      BadFile{Content::Request, "1,#FALSE#,\"A\",\"B\",#TRUE#", 6},
                      // Found by fuzzing: a shoot-out's kicker took any 32-bit number.
                      BadFile{Content::Request, "2147483647,#TRUE#,\"A\",\"B\",#TRUE#,#TRUE#", 1},
                      BadFile{Content::Penalty, "1,#TRUE#,\"A\"", 2}, // a stale request
                      BadFile{Content::Penalty, "#TRUE#,3", 2},
                      BadFile{Content::Penalty, "#TRUE#", 2},
                      BadFile{Content::Shootout, "#TRUE#,1", 1},
                      BadFile{Content::Shootout, "3", 1}));

TEST(PenaltyFile, MissingFileIsAnError) {
    test::TempFolder folder;
    EXPECT_THROW(readPenaltyRequest(folder.path()), FileError);
    EXPECT_THROW(readShootoutResult(folder.path()), FileError);
}

} // namespace
} // namespace kickdeck
