/*
 * Covers finding game files by names whose case and separators may differ from the disk, and the
 * check that a string is a single folder name. Each test works in a temporary folder of its own.
 * resolvePath turns an asked name into a real path, which is then compared or handed to
 * writeFileAtomically, so that saving under another spelling updates the existing file instead of
 * adding a second one.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/paths.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

struct SameFileCase {
    const char* onDisk;
    const char* asked;
};

class ResolveExisting : public ::testing::TestWithParam<SameFileCase> {};

// The expected value is the path as written to disk, so matching without regard to case is not
// enough: the result must carry the disk's spelling.
TEST_P(ResolveExisting, FindsTheFileWhateverTheCaseAndSeparator) {
    test::TempFolder folder;
    const auto real = folder.write(GetParam().onDisk, "x");
    EXPECT_EQ(resolvePath(folder.path(), GetParam().asked), real);
}

// A leading backslash still means a path below the game folder, and doubled or mixed separators
// count as one.
INSTANTIATE_TEST_SUITE_P(Names, ResolveExisting,
                         ::testing::Values(SameFileCase{"Files/Temp.kdk", "Files\\Temp.kdk"},
                                           SameFileCase{"Files/Temp.kdk", "files/temp.kdk"},
                                           SameFileCase{"Files/Temp.kdk", "FILES\\TEMP.KDK"},
                                           SameFileCase{"cards/Classic/GoalCard.gif",
                                                        "\\Cards\\classic\\goalcard.GIF"},
                                           SameFileCase{"pictures/Stadium/OptionBack.bmp",
                                                        "pictures//Stadium\\Optionback.bmp"}));

TEST(ResolvePath, WritingANameThatExistsInAnotherCaseWritesThatFile) {
    test::TempFolder folder;
    folder.write("Files/temp.kdk", "\"Friendly\"\r\n");
    writeFileAtomically(resolvePath(folder.path(), "Files\\Temp.kdk"), "new\r\n");
    EXPECT_EQ(folder.read("Files/temp.kdk"), "new\r\n");
    // On a case-sensitive file system a wrongly resolved name would add Temp.kdk beside temp.kdk,
    // which the count reveals.
    int entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(folder.path() / "Files"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ResolvePath, NewFileKeepsTheSpellingAsked) {
    test::TempFolder folder;
    // The part that exists takes the disk's spelling, so "files" becomes "Files"; from the first
    // missing part onwards the asked spelling is kept and backslashes still separate folders.
    const auto p = resolvePath(folder.path(), "files\\Penalty.kdk");
    EXPECT_EQ(p, folder.path() / "Files" / "Penalty.kdk");
    const auto q = resolvePath(folder.path(), "NewDir\\Sub\\Name.TXT");
    EXPECT_EQ(q, folder.path() / "NewDir" / "Sub" / "Name.TXT");
}

TEST(PlainComponent, AcceptsOnlyOneFolderName) {
    EXPECT_TRUE(isPlainComponent("Stadium"));
    EXPECT_TRUE(isPlainComponent("My Cards 2"));
    // Either kind of slash disqualifies a name, as do the empty string and the two dot names.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(isPlainComponent(bad)) << bad;
}

TEST(ReadWholeFile, MissingFileNamesTheFile) {
    test::TempFolder folder;
    try {
        readWholeFile(folder.path() / "Files" / "missing.kdk");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.kdk"), std::string::npos);
    }
}

} // namespace
} // namespace kickdeck
