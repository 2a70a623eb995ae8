/*
 * Checks files made of fixed-length records: the byte layout of numbers and strings, access by
 * record number, and replaceRecord, which changes one record without risking the rest. Records are
 * numbered from 1, and their length comes from the caller, since the file stores none. Several
 * replaceRecord tests take a snapshot of the folder before and after, so that a damaged neighbour
 * or a forgotten copy is noticed as well as a wrong record.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/paths.h"

#include "base/fileerror.h"
#include "base/recordfile.h"
#include "support/filesizelimit.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

// The low byte comes first: 0x1234 is stored as 34 12, and -1 as FF FF.
TEST(RecordFile, Int16IsLittleEndianAndSigned) {
    RecordBytes b(4, 0);
    putInt16(b, 0, -1);
    putInt16(b, 2, 0x1234);
    EXPECT_EQ(b, (RecordBytes{0xFF, 0xFF, 0x34, 0x12}));
    EXPECT_EQ(getInt16(b, 0), -1);
    EXPECT_EQ(getInt16(b, 2), 0x1234);
}

struct StringCase {
    const char* utf8;
    std::vector<std::uint8_t> stored; // first bytes of a width-6 field
};

class FixedStrings : public ::testing::TestWithParam<StringCase> {};

// The width counts stored bytes, not UTF-8 bytes: the two bytes of the umlaut become the single
// byte FC, leaving room for two spaces after "Türk". Longer text is cut to the width, and a
// character without a code in the table becomes one question mark.
TEST_P(FixedStrings, PaddedWithSpacesInWindows1252) {
    RecordBytes b(6, 0);
    putFixedString(b, 0, 6, GetParam().utf8);
    EXPECT_EQ(b, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStrings,
    ::testing::Values(StringCase{"Wales", {'W', 'a', 'l', 'e', 's', ' '}},
                      StringCase{"Exactly", {'E', 'x', 'a', 'c', 't', 'l'}},
                      StringCase{"T\xC3\xBCrk", {'T', 0xFC, 'r', 'k', ' ', ' '}},
                      StringCase{"\xE2\x82\xAC"
                                 "5",
                                 {0x80, '5', ' ', ' ', ' ', ' '}},
                      StringCase{"\xE4\xB8\xAD", {'?', ' ', ' ', ' ', ' ', ' '}}));

TEST(RecordFile, Cp1252RoundTrip) {
    // The literal is split because a hex escape swallows any hex digits that follow, so the "a" of
    // "ao" would be taken into \xA7.
    const std::string text = "Cura\xC3\xA7"
                             "ao \xC5\xA0"
                             "ibenik \xE2\x80\x93 \xC3\x98";
    EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(text)), text);
    EXPECT_EQ(trimSpaces("  Wales   "), "Wales");
    EXPECT_EQ(trimSpaces("    "), "");
}

TEST(RecordFile, WritingOneRecordTouchesNoOtherByte) {
    test::TempFolder folder;
    const auto p = folder.path() / "Files" / "r.kdk";
    std::string original(12, 'x');
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>('a' + i);
    folder.write("Files/r.kdk", original);
    // Record 2 of length 4 starts at byte (2 - 1) * 4 = 4 and so replaces "efgh".
    writeRecord(p, 2, RecordBytes{'1', '2', '3', '4'});
    EXPECT_EQ(readWholeFile(p), "abcd1234ijkl");
    EXPECT_EQ(readRecord(p, 3, 4), (RecordBytes{'i', 'j', 'k', 'l'}));
    EXPECT_EQ(recordCount(p, 4), 3);
}

TEST(RecordFile, ReadingPastTheEndOrAMissingFileIsAnError) {
    test::TempFolder folder;
    const auto p = folder.write("Files/r.kdk", std::string(10, 'x'));
    // Ten bytes hold two records of 5. Record 3 would start at byte 10, the very end of the file.
    EXPECT_NO_THROW(readRecord(p, 2, 5));
    try {
        readRecord(p, 3, 5);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.item(), 3);
    }
    // Record 2 of length 6 would need bytes 6 to 11, and the file stops after byte 9.
    EXPECT_THROW(readRecord(p, 2, 6), FileError); // a short last record
    EXPECT_THROW(readRecord(folder.path() / "Files" / "none.kdk", 1, 5), FileError);
}

// Every entry of the folder with its bytes, to see that nothing else moved.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    // Keyed by bare file name, so files in different subfolders of a test need distinct names.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = readWholeFile(entry.path());
    return files;
}

TEST(ReplaceRecord, ChangesOnlyThatRecordAndKeepsTheFilesLength) {
    test::TempFolder folder;
    // A trailing part record past the last whole one must survive too.
    const auto p = folder.write("Files/r.kdk", "abcdefghijklmn");
    folder.write("Files/other.kdk", "untouched");
    // Fourteen bytes are three records of 4 and the partial "mn", which must be carried over as it
    // is.
    replaceRecord(p, 2, RecordBytes{'1', '2', '3', '4'});
    auto files = snapshot(folder.path());
    EXPECT_EQ(files["r.kdk"], "abcd1234ijklmn");
    EXPECT_EQ(files["other.kdk"], "untouched");
    EXPECT_EQ(files.size(), 2u); // no copy left beside it
}

TEST(ReplaceRecord, WritesNothingToAFileItCouldNotReadWhole) {
    test::TempFolder folder;
    const auto p = folder.write("Files/r.kdk", "abcdefgh");
    const auto before = snapshot(folder.path());
    try {
        // Two records exist, so record 3 would begin exactly at the end. Replacing must refuse
        // this and not lengthen the file.
        replaceRecord(p, 3, RecordBytes{'1', '2', '3', '4'});
        FAIL() << "a record past the end was written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), p.string());
        EXPECT_EQ(e.item(), 3);
    }
    const auto missing = folder.path() / "Files" / "none.kdk";
    EXPECT_THROW(replaceRecord(missing, 1, RecordBytes{'1'}), FileError);
    EXPECT_FALSE(std::filesystem::exists(missing)); // never created
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(ReplaceRecord, AFullDiskLeavesTheOldFileWholeAndNoCopyBehind) {
    test::TempFolder folder;
    const std::string original(360, 'x');
    const auto p = folder.write("Files/r.kdk", original);
    const auto before = snapshot(folder.path());
    {
        // Record 2 covers bytes 36 to 71, below the limit of 100, so a write in place would
        // succeed and reach FAIL. Writing the full 360 bytes anew runs into the limit. The inner
        // block ends the limit before the folder is compared.
        test::FileSizeLimit full(100);
        try {
            replaceRecord(p, 2, RecordBytes(36, 'y'));
            FAIL() << "a write that cannot have finished was reported as done";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), p.string());
            EXPECT_NE(std::string(e.what()).find("could not be written"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(ReplaceRecord, ALinkedFileIsChangedWhereItLivesAndTheLinkStays) {
    test::TempFolder folder;
    const auto real = folder.write("Files/real.kdk", "abcdefgh");
    const auto link = folder.path() / "Files" / "link.kdk";
    std::filesystem::create_symlink(real, link);
    // Renaming a new copy over the link would replace the link itself and leave the real file with
    // its old content.
    replaceRecord(link, 2, RecordBytes{'1', '2', '3', '4'});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readWholeFile(real), "abcd1234");
}

TEST(ReplaceRecord, KeepsTheFilesPermissions) {
    test::TempFolder folder;
    const auto p = folder.write("Files/r.kdk", "abcdefgh");
    namespace fs = std::filesystem;
    // These rights, 0640, differ from the usual 0644 of a new file, so a copy that did not take
    // over the old file's permissions would show.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceRecord(p, 1, RecordBytes{'1', '2', '3', '4'});
    EXPECT_EQ(fs::status(p).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
} // namespace kickdeck
