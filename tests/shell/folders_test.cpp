/*
 * Checks how ComputeFolders fills a ShellState with folder paths, working from two small files
 * that name the backdrop and the cardset. writeSkins puts those files in a scratch folder,
 * ComputeFolders reads them, and the tests compare the resulting paths or expect a FileError. Both
 * files have to be there before the call, since a missing one is an error.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/paths.h"
#include "shell/folders.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

void writeSkins(const test::TempFolder& folder, const std::string& backdrop,
                const std::string& cards) {
    folder.write("Files/SkinBackdrop.txt", "\"" + backdrop + "\"\r\n");
    folder.write("Files/SkinCards.txt", "\"" + cards + "\"\r\n");
}

TEST(ComputeFolders, EveryFolderFollowsTheCurrentDirectory) {
    test::TempFolder folder;
    writeSkins(folder, "Stadium", "Classic");
    ShellState state;
    state.ModeWord = "Friendly";
    ComputeFolders(state, folder.path());
    EXPECT_EQ(state.ProgramFolder, folder.folder());
    // No pictures or cards folder exists here, so that part of the path stays in lower case.
    EXPECT_EQ(state.PicturesFolder, folder.folder() + "pictures/Stadium/");
    EXPECT_EQ(state.CardsFolder, folder.folder() + "cards/Classic/");
    EXPECT_EQ(state.ModeWord, "Friendly");
}

TEST(ComputeFolders, ANewCardsetTakesEffectOnTheNextRun) {
    test::TempFolder folder;
    writeSkins(folder, "Stadium", "Classic");
    ShellState state;
    ComputeFolders(state, folder.path());
    // The backslash and lower case have to resolve to the Files/SkinCards.txt already there; a
    // second file beside it could leave Classic in force.
    writeFileAtomically(resolvePath(folder.path(), "files\\skincards.txt"), "\"Floodlight\"\r\n");
    ComputeFolders(state, folder.path());
    EXPECT_EQ(state.CardsFolder, folder.folder() + "cards/Floodlight/");
}

TEST(ComputeFolders, FolderNamesTakeTheirRealCase) {
    test::TempFolder folder;
    writeSkins(folder, "stadium", "classic");
    folder.write("Pictures/Stadium/Back1.jpg", "");
    folder.write("Cards/Classic/Details.txt", "");
    ShellState state;
    ComputeFolders(state, folder.path());
    EXPECT_EQ(state.PicturesFolder, folder.folder() + "Pictures/Stadium/");
    EXPECT_EQ(state.CardsFolder, folder.folder() + "Cards/Classic/");
}

class UnsafeSkinNames : public ::testing::TestWithParam<const char*> {};

TEST_P(UnsafeSkinNames, AreAnErrorAndChangeNothing) {
    test::TempFolder folder;
    writeSkins(folder, "Stadium", GetParam());
    ShellState state;
    state.CardsFolder = "unchanged";
    try {
        ComputeFolders(state, folder.path());
        FAIL() << GetParam();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("SkinCards.txt"), std::string::npos);
    }
    // The backdrop name is valid and the cards name fails, so these checks show that an error in
    // the second file leaves no half-updated state.
    EXPECT_EQ(state.CardsFolder, "unchanged");
    EXPECT_EQ(state.ProgramFolder, "");
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeSkinNames,
                         ::testing::Values("..", ".", "", "../../etc", "a/b", "a\\b"));

TEST(ComputeFolders, MissingSkinFileIsAnError) {
    test::TempFolder folder;
    // The cardset is given, so the missing file is the backdrop's.
    folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
    ShellState state;
    EXPECT_THROW(ComputeFolders(state, folder.path()), FileError);
}

} // namespace
} // namespace kickdeck
