#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "shell/cardsets.h"
#include "shell/skinselect.h"
#include "support/tempfolder.h"
#include "widgets/recordingmessages.h"

namespace kickdeck {
namespace {

namespace fs = std::filesystem;

// Stands in for the screen's decoder: a picture "decodes" when its file
// starts with "PIC". Remembers which files were asked for, in order.
class FakePictures : public CardPictures {
  public:
    void clear() override {
        ++clears;
        asked.clear();
        loaded.clear();
    }
    bool load(int number, const fs::path& file) override {
        asked.push_back(number);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec) || readWholeFile(file).rfind("PIC", 0) != 0)
            return false;
        loaded.push_back(number);
        return true;
    }
    int clears = 0;
    std::vector<int> asked;
    std::vector<int> loaded;
};

std::string details(const std::string& name) {
    return "\"" + name + "\",\"Author of " + name + "\",\"About " + name + "\"\r\n";
}

class SkinSelectTest : public ::testing::Test {
  protected:
    SkinSelectTest() {
        writeCardset("Classic");
        writeCardset("Floodlight");
        setCurrent("\"Floodlight\"\r\n");
        shell.ProgramFolder = folder.folder();
        shell.CardsFolder = folder.folder() + "cards/Floodlight/";
    }

    void writeCardset(const std::string& name) const {
        for (int no = 1; no <= kCardsetPictureCount; ++no)
            folder.write("cards/" + name + "/" + cardsetPictureFiles()[static_cast<size_t>(no)],
                         "PIC " + name);
        folder.write("cards/" + name + "/Details.txt", details(name));
    }
    void setCurrent(const std::string& content) const {
        folder.write("Files/SkinCards.txt", content);
    }
    std::string cardsFile() const { return folder.read("Files/SkinCards.txt"); }
    std::string cardsFolder(const std::string& name) const {
        return folder.folder() + "cards/" + name + "/";
    }
    int indexOf(const std::string& name) const {
        const auto& list = logic.CardsetList();
        return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
    }

    test::TempFolder folder;
    ShellState shell;
    FakePictures pictures;
    RecordingMessages messages;
    SkinSelect logic{shell, pictures, messages};
};

TEST_F(SkinSelectTest, OpensOnTheCurrentCardsetAndWritesItBack) {
    // Written loosely by hand; the screen writes it in its own form.
    setCurrent("  \"Floodlight\" , \"left over\"\n");
    logic.Load();
    EXPECT_EQ(logic.CardsetList(), (std::vector<std::string>{"Classic", "Floodlight"}));
    EXPECT_EQ(logic.view().ListIndex, 1);
    EXPECT_TRUE(logic.LoadOk());
    EXPECT_FALSE(logic.view().lblErrorVisible);
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(logic.view().lblAuthor, "Author of Floodlight");
    EXPECT_EQ(logic.view().lblDescription, "About Floodlight");
    // All 31 in their order, into places emptied first.
    std::vector<int> all(kCardsetPictureCount);
    for (int i = 0; i < kCardsetPictureCount; ++i)
        all[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(pictures.asked, all);
    EXPECT_EQ(pictures.clears, 1);
    EXPECT_TRUE(messages.asked.empty());
}

// A current name that is not exactly a listed entry opens on the first
// entry, which becomes current as it loads.
class UnlistedCurrentName : public SkinSelectTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(UnlistedCurrentName, SelectsAndKeepsTheFirstCardset) {
    setCurrent(GetParam());
    logic.Load();
    EXPECT_EQ(logic.view().ListIndex, 0);
    EXPECT_EQ(cardsFile(), "\"Classic\"\r\n");
    EXPECT_EQ(logic.currentName(), "Classic");
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Classic"));
    EXPECT_TRUE(messages.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, UnlistedCurrentName,
                         ::testing::Values("\"Nowhere\"\r\n", "\"floodlight\"\r\n",
                                           "\"FLOODLIGHT\"\r\n", "\"../cards/Floodlight\"\r\n",
                                           "\"\"\r\n"));

TEST_F(SkinSelectTest, AMissingCardsetFileIsToldAndMendedByTheFirstCardset) {
    fs::remove(resolvePath(folder.path(), "Files/SkinCards.txt"));
    logic.Load();
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("SkinCards.txt"), std::string::npos);
    EXPECT_EQ(logic.view().ListIndex, 0);
    EXPECT_EQ(cardsFile(), "\"Classic\"\r\n");
}

TEST_F(SkinSelectTest, ListIsSortedByNameAndHoldsPlainFilesButNoNameThatIsNoFolderName) {
    writeCardset("alpine");
    folder.write("cards/notes.txt", "PIC but not a folder");
    // Listed, though it cannot be chosen (below).
    folder.write("cards/with\"quote/Details.txt", details("x"));
    // Not one folder name on every system the game runs on.
    std::ofstream(folder.path() / "cards" / "back\\slash") << "PIC";
    std::ofstream(folder.path() / "cards" / "line\nbreak") << "PIC";
    logic.Load();
    EXPECT_EQ(logic.CardsetList(), (std::vector<std::string>{"alpine", "Classic", "Floodlight",
                                                             "notes.txt", "with\"quote"}));
    EXPECT_EQ(logic.view().ListIndex, 2);
}

// Regression: a folder whose name holds a double quote was left out of the
// list without a word. It is listed, and choosing it says why it cannot be.
TEST_F(SkinSelectTest, ACardsetNamedWithAQuoteIsListedAndRefusedWithTheReason) {
    writeCardset("Say \"Cheese\"");
    logic.Load();
    logic.cmbSkinSelectClick(indexOf("Say \"Cheese\""));
    ASSERT_EQ(messages.errors().size(), 1u);
    const std::string message = messages.errors()[0];
    EXPECT_NE(message.find("cards/Say \"Cheese\"/"), std::string::npos) << message;
    EXPECT_NE(message.find("double quote"), std::string::npos) << message;
    EXPECT_NE(message.find("SkinCards.txt"), std::string::npos) << message;
    EXPECT_TRUE(logic.view().lblErrorVisible);
    EXPECT_NE(logic.view().lblErrorToolTip.find("double quote"), std::string::npos);
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
    EXPECT_EQ(logic.currentName(), "Floodlight");
    logic.cmdBackClick();
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
}

// Regression: a cardset file made read-only to keep the choice was replaced
// by a writable one when another cardset was chosen. The permission bits
// count even for a user the system lets write anything.
TEST_F(SkinSelectTest, AReadOnlyCardsetFileKeepsItsChoiceAndTheScreenShowsIt) {
    const fs::path file = resolvePath(folder.path(), "Files/SkinCards.txt");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Opening on the cardset the file names needs no write and says nothing.
    logic.Load();
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(logic.view().ListIndex, indexOf("Floodlight"));

    logic.cmbSkinSelectClick(indexOf("Classic"));
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("SkinCards.txt"), std::string::npos);
    EXPECT_NE(messages.errors()[0].find("read-only"), std::string::npos);
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The screen goes back to the cardset a match would use.
    EXPECT_EQ(logic.view().ListIndex, indexOf("Floodlight"));
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
    EXPECT_FALSE(logic.view().lblErrorVisible);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

// A cardset with a picture missing or unreadable: the others are shown,
// the error label is up, the current cardset stays.
struct BrokenPicture {
    const char* file;
    const char* content; // nullptr: the file is missing
};

class BrokenCardset : public SkinSelectTest, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(BrokenCardset, ShowsTheRestAndKeepsTheCurrentCardset) {
    writeCardset("Patchy");
    const fs::path broken =
        resolvePath(folder.path(), std::string("cards/Patchy/") + GetParam().file);
    if (GetParam().content)
        folder.write(std::string("cards/Patchy/") + GetParam().file, GetParam().content);
    else
        fs::remove(broken);
    logic.Load();
    const std::string before = cardsFile();
    logic.cmbSkinSelectClick(indexOf("Patchy"));
    EXPECT_FALSE(logic.LoadOk());
    EXPECT_TRUE(logic.view().lblErrorVisible);
    EXPECT_EQ(pictures.asked.size(), 31u);
    EXPECT_EQ(pictures.loaded.size(), 30u);
    const auto files = cardsetPictureFiles();
    for (int no = 1; no <= kCardsetPictureCount; ++no)
        EXPECT_EQ(logic.view().pictureLoaded[static_cast<size_t>(no)],
                  std::string(files[static_cast<size_t>(no)]) != GetParam().file)
            << no;
    EXPECT_EQ(cardsFile(), before);
    EXPECT_EQ(logic.currentName(), "Floodlight");
    // "Error In Load!" tells in its tool tip which picture failed.
    EXPECT_EQ(logic.view().lblErrorToolTip,
              std::string("This picture did not load:\n") + GetParam().file);
    // Previewed while the screen is open, and put back by Back.
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Patchy"));
    EXPECT_EQ(logic.view().lblName, "Patchy");
    logic.cmdBackClick();
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
    EXPECT_TRUE(messages.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenCardset,
                         ::testing::Values(BrokenPicture{"Time.bmp", nullptr},
                                           BrokenPicture{"Goal1on1Card.gif", nullptr},
                                           BrokenPicture{"3Skill.gif", "not a picture"},
                                           BrokenPicture{"PassCard.gif", ""}));

TEST_F(SkinSelectTest, AGoodCardsetAfterABadOneHidesTheErrorAndBecomesCurrent) {
    writeCardset("Patchy");
    fs::remove(resolvePath(folder.path(), "cards/Patchy/Time.bmp"));
    logic.Load();
    logic.cmbSkinSelectClick(indexOf("Patchy"));
    ASSERT_TRUE(logic.view().lblErrorVisible);
    logic.cmbSkinSelectClick(indexOf("Classic"));
    EXPECT_TRUE(logic.LoadOk());
    EXPECT_FALSE(logic.view().lblErrorVisible);
    EXPECT_EQ(logic.view().lblErrorToolTip, "");
    EXPECT_EQ(cardsFile(), "\"Classic\"\r\n");
    EXPECT_EQ(logic.view().lblName, "Classic");
    logic.cmdBackClick();
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Classic"));
}

TEST_F(SkinSelectTest, APlainFileFailsEveryPictureAndKeepsTheLabels) {
    folder.write("cards/readme.txt", "PIC");
    logic.Load();
    logic.cmbSkinSelectClick(indexOf("readme.txt"));
    EXPECT_TRUE(pictures.loaded.empty());
    EXPECT_EQ(pictures.asked.size(), 31u);
    EXPECT_TRUE(logic.view().lblErrorVisible);
    EXPECT_EQ(logic.view().lblErrorToolTip,
              "None of the 31 pictures loaded from " + cardsFolder("readme.txt"));
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
}

TEST_F(SkinSelectTest, ErrorToolTipNamesAFewOfManyFailedPicturesAndCountsTheRest) {
    writeCardset("Patchy");
    const auto files = cardsetPictureFiles();
    for (int no = 1; no <= 10; ++no)
        fs::remove(resolvePath(folder.path(),
                               std::string("cards/Patchy/") + files[static_cast<size_t>(no)]));
    logic.Load();
    logic.cmbSkinSelectClick(indexOf("Patchy"));
    std::string expected = "These pictures did not load:";
    for (int no = 1; no <= 8; ++no)
        expected += std::string("\n") + files[static_cast<size_t>(no)];
    EXPECT_EQ(logic.view().lblErrorToolTip, expected + "\nand 2 more");
}

class BrokenDetails : public SkinSelectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenDetails, KeepThePreviousTextsWithoutAMessage) {
    writeCardset("Plain");
    if (*GetParam())
        folder.write("cards/Plain/Details.txt", GetParam());
    else
        fs::remove(resolvePath(folder.path(), "cards/Plain/Details.txt"));
    logic.Load();
    logic.cmbSkinSelectClick(indexOf("Plain"));
    EXPECT_TRUE(logic.LoadOk());
    EXPECT_EQ(cardsFile(), "\"Plain\"\r\n");
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(logic.view().lblAuthor, "Author of Floodlight");
    EXPECT_EQ(logic.view().lblDescription, "About Floodlight");
    EXPECT_TRUE(messages.asked.empty());
}

// "" stands for no file at all.
INSTANTIATE_TEST_SUITE_P(Files, BrokenDetails,
                         ::testing::Values("", "\"Plain\",\"Only two items\"\r\n", "   \r\n",
                                           "\"Plain\",\"Someone\",\"unterminated"));

TEST_F(SkinSelectTest, FirstSelectionWithoutDetailsLeavesTheLabelsEmpty) {
    fs::remove(resolvePath(folder.path(), "cards/Floodlight/Details.txt"));
    logic.Load();
    EXPECT_EQ(logic.view().lblName, "");
    EXPECT_EQ(logic.view().lblDescription, "");
}

class NoCardsets : public SkinSelectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoCardsets, AreToldAndLeaveAnEmptyListAndTheCardsAsTheyWere) {
    const bool folderExists = GetParam();
    fs::remove_all(folder.path() / "cards");
    if (folderExists)
        fs::create_directories(folder.path() / "cards");
    logic.Load();
    EXPECT_TRUE(logic.CardsetList().empty());
    EXPECT_EQ(logic.view().ListIndex, -1);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find(folder.folder() + "cards"), std::string::npos);
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
    EXPECT_TRUE(pictures.asked.empty());
    logic.cmdBackClick();
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
}

INSTANTIATE_TEST_SUITE_P(Folder, NoCardsets, ::testing::Values(true, false));

TEST_F(SkinSelectTest, AFailedWriteIsToldAndTheCardsetIsNotCurrent) {
    logic.Load();
    // A folder where the file should be: the new file cannot be renamed
    // over it, and nothing half-written is left beside it.
    fs::remove(resolvePath(folder.path(), "Files/SkinCards.txt"));
    fs::create_directories(folder.path() / "Files" / "SkinCards.txt" / "keep");
    logic.cmbSkinSelectClick(indexOf("Classic"));
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("SkinCards.txt"), std::string::npos);
    EXPECT_FALSE(logic.view().lblErrorVisible);
    EXPECT_EQ(logic.currentName(), "Floodlight");
    // Regression: the screen went on showing the cardset that was not saved.
    EXPECT_EQ(logic.view().ListIndex, indexOf("Floodlight"));
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path() / "Files"))
        ++entries;
    EXPECT_EQ(entries, 1);
    logic.cmdBackClick();
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Floodlight"));
}

TEST(CardsetDetails, ABrokenFileNamesTheLineAndItemItStopsAt) {
    ItemReader in("\"Classic\"\r\n\"The studio\"\r\n", "cards/Classic/Details.txt");
    try {
        readCardsetDetails(in);
        FAIL() << "two items read as three";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File \"cards/Classic/Details.txt\", line 3, item 1: expected "
                                   "a string, found the end of the file");
    }
}

// Regression: a "Details.txt" saved in the Western code page showed broken
// characters. UTF-8 is taken as it is, anything else as Windows-1252.
TEST(CardsetDetails, AreReadAsUtf8WhenTheyAreElseAsTheWesternCodePage) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"Caf\xC3\xA9 \xC3\xBC\"", "\"Caf\xC3\xA9 \xC3\xBC\""},           // UTF-8
        {"\xEF\xBB\xBF\"Caf\xC3\xA9\"", "\"Caf\xC3\xA9\""},                 // with its mark
        {"\"Caf\xE9 \xFC \x80\"", "\"Caf\xC3\xA9 \xC3\xBC \xE2\x82\xAC\""}, // code page
        {"\"\xC3\xA9 and \xE9\"", "\"\xC3\x83\xC2\xA9 and \xC3\xA9\""},     // mixed: code page
        {"\"\xED\xA0\x80\"", "\"\xC3\xAD\xC2\xA0\xE2\x82\xAC\""}, // a surrogate is no UTF-8
        {"\"plain\"", "\"plain\""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(detailsText(bytes), text) << bytes;

    test::TempFolder folder;
    folder.write("cards/Old/Details.txt", "\"Caf\xE9\",\"Fran\xE7ois\",\"\x93Night\x94\"\r\n");
    const CardsetDetails details = readCardsetDetails(folder.path() / "cards" / "Old");
    EXPECT_EQ(details.name, "Caf\xC3\xA9");
    EXPECT_EQ(details.author, "Fran\xC3\xA7ois");
    EXPECT_EQ(details.description, "\xE2\x80\x9CNight\xE2\x80\x9D");
}

// Regression: a cardset file naming a folder that is gone was only found
// when a match could not load its pictures.
TEST_F(SkinSelectTest, AGoneCardsetGivesWayToTheFirstThatLoadsAndIsTold) {
    writeCardset("Broken");
    fs::remove(resolvePath(folder.path(), "cards/Broken/Sub.bmp"));
    setCurrent("\"Gone\"\r\n");
    shell.CardsFolder = cardsFolder("Gone");
    // "Broken" sorts first but does not load; "Classic" does.
    std::string told = keepCardsetInForce(shell, pictures);
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Classic"));
    EXPECT_EQ(told, "File \"" + folder.folder() +
                        "Files/SkinCards.txt\": the cardset \"Gone\" it names is not in the cards "
                        "folder any more; the game goes on with \"Classic\". Choose a cardset "
                        "with \"Select Cardset\" to keep one.");
    // The file stays as the player left it.
    EXPECT_EQ(cardsFile(), "\"Gone\"\r\n");

    // A cardset that is there is left alone, even one that does not load.
    shell.CardsFolder = cardsFolder("Broken");
    EXPECT_EQ(keepCardsetInForce(shell, pictures), "");
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Broken"));

    // With nothing that loads, the player is told and the folder stays.
    for (const char* name : {"Classic", "Floodlight"})
        fs::remove(resolvePath(folder.path(), std::string("cards/") + name + "/Time.bmp"));
    shell.CardsFolder = cardsFolder("Gone");
    told = keepCardsetInForce(shell, pictures);
    EXPECT_NE(told.find("no other cardset loads"), std::string::npos) << told;
    EXPECT_EQ(shell.CardsFolder, cardsFolder("Gone"));
}

TEST(CardsetFile, NeverWritesANameThatIsNotOnePlainFolderName) {
    test::TempFolder folder;
    folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
    for (const char* name : {"", ".", "..", "../up", "a/b", "a\\b", "say \"hi\"", "line\nbreak"})
        EXPECT_THROW(writeCardsetFile(folder.path(), name), FileError) << name;
    EXPECT_EQ(folder.read("Files/SkinCards.txt"), "\"Classic\"\r\n");
}

} // namespace
} // namespace kickdeck
