/*
 * Checks the parts of the title menu that need no window: recording the chosen mode and composing
 * the credits. chooseMode() works from the ProgramFolder in the ShellState it is given, writes the
 * mode word to the set-up file there and keeps it in ModeWord. The tests compare the file's exact
 * bytes, quotes and CRLF included, and cover a write that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/titlemenu.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

TEST(TitleMenu, ModeFileHoldsTheQuotedModeWordAndReplacesTheSetUpFile) {
    test::TempFolder folder;
    // A set-up file from an earlier match, spelt in the other case.
    folder.write("Files/Temp.kdk", "1,2,3,#TRUE#,0,0\r\n");
    ShellState state;
    state.ProgramFolder = folder.folder();
    chooseMode(state, kFriendlyMode);
    EXPECT_EQ(state.ModeWord, "Friendly");
    EXPECT_EQ(folder.read("Files/temp.kdk"), "\"Friendly\"\r\n");
    // One file, whatever the case: no second file appears beside it.
    int files = 0;
    // On a case-sensitive file system, a new temp.kdk beside the old Temp.kdk would make this
    // count 2.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder.path() / "Files"))
        ++files;
    EXPECT_EQ(files, 1);
    // The second choice must replace the first, not be added after it.
    chooseMode(state, kTournamentMode);
    EXPECT_EQ(folder.read("Files/Temp.kdk"), "\"Tournament\"\r\n");
}

TEST(TitleMenu, FailedWriteKeepsTheModeWord) {
    test::TempFolder folder;
    ShellState state;
    // The folder does not exist, so the write must fail, and the exception has to leave the
    // earlier mode word in place.
    state.ProgramFolder = (folder.path() / "no such folder").generic_string() + "/";
    state.ModeWord = "Friendly";
    EXPECT_ANY_THROW(chooseMode(state, kTournamentMode));
    EXPECT_EQ(state.ModeWord, "Friendly");
}

TEST(TitleMenu, CreditsHaveEightLinesJoinedByCrLf) {
    const std::string text = creditsText();
    std::vector<std::string> lines;
    size_t start = 0;
    // Each pass skips the two characters of the CRLF, and the text after the last one is added
    // below, so seven separators give eight lines.
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    // ASSERT ends the test here on a wrong count, before lines[7] could be read out of range.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Goalstack: VALO 2004 Edition");
    EXPECT_EQ(lines[1], "v1.01");
    EXPECT_EQ(lines[2], "");
    EXPECT_TRUE(lines[3].starts_with("Programming: "));
    EXPECT_TRUE(lines[4].starts_with("Artwork: "));
    EXPECT_TRUE(lines[5].starts_with("With thanks to "));
    EXPECT_TRUE(lines[5].ends_with(" and all who tested the game for me"));
    EXPECT_EQ(lines[6], "");
    EXPECT_TRUE(lines[7].ends_with("This game is freeware - pass it around and enjoy it!"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

} // namespace
} // namespace kickdeck
