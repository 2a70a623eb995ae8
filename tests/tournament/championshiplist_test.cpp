/*
 * Checks how the list of championships is read and how a chosen line becomes the values a
 * championship starts from. Each test writes its own list into a scratch folder and reads it back
 * through the list functions, with lines counted from 1. The last test feeds in damaged lists and
 * expects an error that names the file and the place.
 */
#include "teams/teamfiles.h"
#include "tournament/championshiplist.h"

#include "base/fileerror.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace kickdeck {
namespace {

using test::TempFolder;

// The last numbers differ, 0 and 7, so a reader that took this item from the wrong line would be
// noticed.
const char* const kList = "\"Finals\",\"valochamp\",\"ValoCup.gif\",4,16,0\r\n"
                          "\"Full\",\"valochampfull\",\"ValoCupFull.gif\",6,51,7\r\n";

TEST(ChampionshipList, ReadsTheChosenLine) {
    TempFolder folder;
    // The name is in capitals here and in mixed case in the other tests, so the file must be found
    // whatever its case.
    folder.write("Files/TOURNAMENTS.KDK", kList);
    const ChampionshipEntry first = readChampionship(folder.path(), 1);
    EXPECT_EQ(first.ReservedText, "Finals");
    EXPECT_EQ(first.BaseName, "valochamp");
    EXPECT_EQ(first.CupPicture, "ValoCup.gif");
    EXPECT_EQ(first.StageCount, 4);
    EXPECT_EQ(first.TeamCount, 16);

    const ChampionshipEntry second = readChampionship(folder.path(), 2);
    EXPECT_EQ(second.BaseName, "valochampfull");
    EXPECT_EQ(second.CupPicture, "ValoCupFull.gif");
    EXPECT_EQ(second.StageCount, 6);
    EXPECT_EQ(second.TeamCount, 51);
    EXPECT_EQ(second.ReservedNumber, 7);

    EXPECT_EQ(readChampionshipList(folder.path()).size(), 2u);
    // The name is built from the base name alone, with the game's backslash; no such file exists
    // in this folder.
    EXPECT_EQ(entrantListName(second.BaseName), "Files\\valochampfullteams.kdk");
}

TEST(ChampionshipList, ChoosingSetsTheSharedValues) {
    TempFolder folder;
    folder.write("Files/Tournaments.kdk", kList);
    ChampionshipValues values;
    // The last argument is the randomize choice, which comes from the caller and not from the
    // list.
    chooseChampionship(values, readChampionship(folder.path(), 2), true);
    EXPECT_EQ(values.BaseName, "valochampfull");
    EXPECT_EQ(values.CupPicture, "ValoCupFull.gif");
    EXPECT_EQ(values.StageCount, 6);
    EXPECT_EQ(values.TeamCount, 51);
    EXPECT_TRUE(values.RandomizeGroups);
    // The box's state at the moment of choosing is what counts.
    chooseChampionship(values, readChampionship(folder.path(), 1), false);
    // The second choice must overwrite what the first one left, including the flag that was true.
    EXPECT_EQ(values.BaseName, "valochamp");
    EXPECT_FALSE(values.RandomizeGroups);
}

TEST(ChampionshipList, BadListsAreNamedErrors) {
    struct Case {
        // Null means that no list is written at all, which gives the case of the absent file.
        const char* content;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, 1, "could not be opened"},
        {"\"Finals\",\"valochamp\",\"ValoCup.gif\",4,16,0\r\n", 2,
         "line 2, item 1: expected a string"},
        {"\"Finals\",\"valochamp\",\"ValoCup.gif\",four,16,0\r\n", 1,
         "line 1, item 4: expected an integer"},
        {"\"Finals\",\"valochamp\",\"ValoCup.gif\",4,16\r\n", 1,
         "line 2, item 1: expected an integer"},
        {"\"Finals\",\"..\\valochamp\",\"ValoCup.gif\",4,16,0\r\n", 1,
         "item 2: expected a base name"},
        {"\"Finals\",\"valochamp\",\"../../x.gif\",4,16,0\r\n", 1, "item 3: expected a trophy"},
        {"\"Finals\",\"valochamp\",\"ValoCup.gif\",0,16,0\r\n", 1, "stage count"},
        {"\"Finals\",\"valochamp\",\"ValoCup.gif\",4,-3,0\r\n", 1, "team count"},
        {kList, 0, "a championship line from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new folder for each case keeps one case's list from being read by the next.
        TempFolder folder;
        if (c.content)
            folder.write("Files/Tournaments.kdk", c.content);
        try {
            readChampionship(folder.path(), c.line);
            // Reached only when the read did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.file().ends_with("Tournaments.kdk")) << e.what();
            // Compares just a part of the text, so the wording around it may change without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace kickdeck
