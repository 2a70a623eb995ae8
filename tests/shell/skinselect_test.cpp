#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "shell/cardsets.h"
#include "shell/skinselect.h"
#include "support/recordingmessages.h"
#include "support/tempfolder.h"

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
    test::RecordingMessages messages;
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

TEST_F(SkinSelectTest, ListIsSortedByNameAndHoldsPlainFilesButNoUnusableNames) {
    writeCardset("alpine");
    folder.write("cards/notes.txt", "PIC but not a folder");
    // Names that could not be written back as one plain folder name.
    folder.write("cards/with\"quote/Details.txt", details("x"));
    std::ofstream(folder.path() / "cards" / "back\\slash") << "PIC";
    logic.Load();
    EXPECT_EQ(logic.CardsetList(),
              (std::vector<std::string>{"alpine", "Classic", "Floodlight", "notes.txt"}));
    EXPECT_EQ(logic.view().ListIndex, 2);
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
    EXPECT_EQ(logic.view().lblName, "Floodlight");
    EXPECT_EQ(cardsFile(), "\"Floodlight\"\r\n");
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

TEST(CardsetFile, NeverWritesANameThatIsNotOnePlainFolderName) {
    test::TempFolder folder;
    folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
    for (const char* name : {"", ".", "..", "../up", "a/b", "a\\b", "say \"hi\"", "line\nbreak"})
        EXPECT_THROW(writeCardsetFile(folder.path(), name), FileError) << name;
    EXPECT_EQ(folder.read("Files/SkinCards.txt"), "\"Classic\"\r\n");
}

} // namespace
} // namespace kickdeck
