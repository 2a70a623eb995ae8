/*
 * Checks the text format in which items are separated by commas or line breaks, from both sides.
 * The reader tests pull typed items one after another, and the error tests expect a FileError
 * carrying the file, the 1-based item number and the expected type. The writer test builds
 * records, compares the exact text, then saves the file and reads it back in the same order,
 * because items carry no names and their position alone tells them apart.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

// A comma followed by a line break counts as one separator, so no empty item appears between them.
// The comma inside the quotes belongs to the string, and a trailing line break does not stop atEnd
// from being true.
TEST(ItemReader, ItemsInOrderWhateverTheLineBreaks) {
    for (const char* text : {"1,\"A, B\",#TRUE#,-7\r\n", "1\r\n\"A, B\"\r\n#TRUE#\r\n-7\r\n",
                             "  1 ,  \"A, B\" ,#true#,\n-7", "1,\"A, B\"\n#TRUE#,-7"}) {
        ItemReader r(text, "f.kdk");
        EXPECT_EQ(r.readInt(), 1) << text;
        EXPECT_EQ(r.readString(), "A, B") << text;
        EXPECT_TRUE(r.readBool()) << text;
        EXPECT_EQ(r.readInt(), -7) << text;
        EXPECT_TRUE(r.atEnd()) << text;
    }
}

// Without quotes, spaces at both ends are dropped but those between words stay.
TEST(ItemReader, UnquotedStringsAndFalse) {
    ItemReader r("Friendly,#FALSE#, spaced words \r\n", "f.kdk");
    EXPECT_EQ(r.readString(), "Friendly");
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readString(), "spaced words");
}

// Items are parsed on demand, so the malformed text further on causes no error until someone reads
// that far.
TEST(ItemReader, StoppingEarlyLeavesTheRestUnread) {
    ItemReader r("\"Stadium\",\"ignored\",garbage#\r\nmore", "f.kdk");
    EXPECT_EQ(r.readString(), "Stadium");
    EXPECT_EQ(r.itemsRead(), 1);
}

struct BadItem {
    const char* text;
    int readsBefore; // integers read successfully first
    int failingItem;
    const char* expected;
};

class ItemReaderErrors : public ::testing::TestWithParam<BadItem> {};

TEST_P(ItemReaderErrors, NameFileItemAndExpectedType) {
    const BadItem& c = GetParam();
    ItemReader r(c.text, "Files/master.kdk");
    // These reads stand outside the try block, so one that fails too early escapes as an exception
    // and fails the test instead of passing for the expected error.
    for (int i = 0; i < c.readsBefore; ++i)
        r.readInt();
    try {
        r.readInt();
        FAIL() << "no error for " << c.text;
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "Files/master.kdk");
        EXPECT_EQ(e.item(), c.failingItem);
        const std::string message = e.what();
        EXPECT_NE(message.find("master.kdk"), std::string::npos);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// "1,2" with two reads before it covers running off the end: the third item is reported. "12abc"
// must be refused whole, not read as 12.
INSTANTIATE_TEST_SUITE_P(Cases, ItemReaderErrors,
                         ::testing::Values(BadItem{"1,2", 2, 3, "integer"},
                                           BadItem{"\"International\"", 0, 1, "integer"},
                                           BadItem{"3,x4", 1, 2, "integer"},
                                           BadItem{"#TRUE#", 0, 1, "integer"},
                                           BadItem{"", 0, 1, "integer"},
                                           BadItem{"12abc", 0, 1, "integer"}));

TEST(ItemReader, BadBooleanAndUnterminatedQuote) {
    ItemReader a("yes", "f");
    EXPECT_THROW(a.readBool(), FileError);
    ItemReader b("\"open", "f");
    EXPECT_THROW(b.readString(), FileError);
}

TEST(ItemReader, MissingFileIsAFileError) {
    test::TempFolder folder;
    EXPECT_THROW(ItemReader::open(folder.path() / "Files" / "nothing.kdk"), FileError);
}

TEST(ItemWriter, OneRecordPerLineWithCrLf) {
    // The writer puts commas between the items of a line, and endLine adds CR LF without a
    // trailing comma.
    ItemWriter w;
    w.addString("Friendly").endLine();
    w.addInt(1).addInt(-3).addBool(true).addBool(false).endLine();
    w.addString("A, B").addInt(0).endLine();
    EXPECT_EQ(w.text(), "\"Friendly\"\r\n1,-3,#TRUE#,#FALSE#\r\n\"A, B\",0\r\n");

    test::TempFolder folder;
    w.save(folder.path() / "Files" / "out.kdk");
    ItemReader r = ItemReader::open(folder.path() / "Files" / "out.kdk");
    EXPECT_EQ(r.readString(), "Friendly");
    EXPECT_EQ(r.readInt(), 1);
    EXPECT_EQ(r.readInt(), -3);
    EXPECT_TRUE(r.readBool());
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readString(), "A, B");
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_TRUE(r.atEnd());
}

} // namespace
} // namespace kickdeck
