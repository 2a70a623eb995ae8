/*
 * Exercises the choice of the folder the game plays in: the current directory if it is a game
 * folder, otherwise the player's own folder, filled from the installed copy and brought up to date
 * on later starts. Install builds both places in a scratch tree, and the tests alternate starts
 * with player edits and new deliveries. What links one start to the next is the record of
 * checksums left in the player's folder: a file that still matches its recorded sum may be
 * replaced, one that differs is kept. Order therefore matters, as an edit made before the first
 * start has no record to be compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>

#include "base/checksum.h"
#include "base/paths.h"
#include "shell/deliveredrecord.h"
#include "shell/gamefolder.h"
#include "support/filesizelimit.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

namespace fs = std::filesystem;

// An installed copy under share/kickdeck and an empty data home beside it,
// in one scratch folder.
struct Install {
    // Has to stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    test::TempFolder root;
    fs::path installed = root.path() / "share" / "kickdeck";
    fs::path user = root.path() / "home" / "kickdeck";
    // Holds no Files/master.kdk, so a start from here has to fall back on the player's folder.
    fs::path elsewhere = root.path() / "elsewhere";

    Install() {
        deliver("Files/master.kdk", "\"International\"\r\n");
        deliver("Files/International1.kdk", "delivered teams");
        deliver("Files/SkinCards.txt", "\"Classic\"\r\n");
        deliver("cards/Classic/PassCard.gif", "GIF89a");
        deliver("Readme.htm", "<p>guide, first edition</p>");
        fs::create_directories(elsewhere);
    }
    void deliver(const std::string& name, const std::string& content) const {
        root.write("share/kickdeck/" + name, content);
    }
    // Looks the name up through resolvePath, so a file the player holds in another case is found
    // too.
    std::string player(const std::string& name) const {
        return readWholeFile(resolvePath(user, name));
    }
    // A start of the installed game from elsewhere; returns what it logged.
    std::string start() const {
        std::ostringstream log;
        // Every call also checks which folder was chosen. EXPECT_EQ is used because the fatal
        // ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(chooseGameFolder(elsewhere, installed, user, log), user);
        return log.str();
    }
};

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(GameFolder, AGameFolderAsCurrentDirectoryIsUsedAsItIs) {
    Install install;
    // Neither the case of the name nor the content counts: "x" is no valid list, yet the folder is
    // accepted.
    install.root.write("elsewhere/files/MASTER.KDK", "x");
    EXPECT_EQ(chooseGameFolder(install.elsewhere, install.installed, install.user),
              install.elsewhere);
    // Choosing the current directory must not set up the player's folder as a side effect.
    EXPECT_FALSE(fs::exists(install.user));
}

TEST(GameFolder, StartedInTheDeliveredCopyItPlaysInThePlayersFolder) {
    Install install;
    // The installed copy has a Files/master.kdk as well, so as the current directory it would pass
    // for a game folder; being the delivered copy has to override that, or play would write into
    // it.
    EXPECT_EQ(chooseGameFolder(install.installed, install.installed, install.user), install.user);
    EXPECT_TRUE(isGameFolder(install.user));
}

TEST(GameFolder, FirstStartElsewhereCopiesTheWholeDeliveredFolder) {
    Install install;
    EXPECT_EQ(chooseGameFolder(install.elsewhere, install.installed, install.user), install.user);
    EXPECT_EQ(install.player("Files/International1.kdk"), "delivered teams");
    EXPECT_EQ(install.player("cards/Classic/PassCard.gif"), "GIF89a");
    EXPECT_TRUE(isGameFolder(install.user));
}

TEST(GameFolder, ANewerDeliveryUpdatesWhatThePlayerNeverChangedAndKeepsTheRest) {
    Install install;
    EXPECT_EQ(install.start(), ""); // a first start has nothing to report
    writeFileAtomically(install.user / "Files/International1.kdk", "edited teams");
    writeFileAtomically(install.user / "Files/SkinCards.txt", "\"Floodlight\"\r\n");
    // A deleted file is not treated as an edit to respect: it comes back below with the newly
    // delivered content.
    fs::remove(install.user / "cards/Classic/PassCard.gif");
    // A newer version delivers changed files and new ones.
    install.deliver("Readme.htm", "<p>guide, second edition</p>");
    install.deliver("Files/International1.kdk", "newer teams");
    // Differs from the first delivery by one space, enough to count as a new version, and still
    // must not undo the player's choice.
    install.deliver("Files/SkinCards.txt", "\"Classic\" \r\n");
    install.deliver("Files/International7.kdk", "new division");
    install.deliver("cards/Night/PassCard.gif", "GIF89a night");
    install.deliver("cards/Classic/PassCard.gif", "GIF89a fixed");

    EXPECT_EQ(install.start(), "");
    EXPECT_EQ(install.player("Readme.htm"), "<p>guide, second edition</p>");
    EXPECT_EQ(install.player("Files/International1.kdk"), "edited teams");
    EXPECT_EQ(install.player("Files/SkinCards.txt"), "\"Floodlight\"\r\n");
    EXPECT_EQ(install.player("Files/International7.kdk"), "new division");
    EXPECT_EQ(install.player("cards/Night/PassCard.gif"), "GIF89a night");
    EXPECT_EQ(install.player("cards/Classic/PassCard.gif"), "GIF89a fixed");

    // The edit stays the player's through every later delivery too, while
    // the guide keeps following.
    install.deliver("Files/International1.kdk", "newest teams");
    install.deliver("Readme.htm", "<p>guide, third edition</p>");
    EXPECT_EQ(install.start(), "");
    EXPECT_EQ(install.player("Files/International1.kdk"), "edited teams");
    EXPECT_EQ(install.player("Readme.htm"), "<p>guide, third edition</p>");
    const DeliveredRecord record = readDeliveredRecord(install.user);
    ASSERT_EQ(record.state, DeliveredRecord::State::Whole);
    EXPECT_EQ(record.sums.at("Readme.htm"), sha256Hex("<p>guide, third edition</p>"));
    // The sum kept for an edited file is that of the version last delivered into the player's
    // folder, "delivered teams", not of the edit or of the newer deliveries. Recording the edit's
    // sum would make "edited teams" look unchanged at the next start, and the delivery would
    // overwrite it.
    EXPECT_EQ(record.sums.at("Files/International1.kdk"), sha256Hex("delivered teams"));
}

// A record lost or damaged, or never made by an earlier version, says
// nothing about what the player changed: every file that differs may be
// theirs, so nothing is replaced, and the log gets one line. What still
// matches the delivery is recorded again and follows later ones.
TEST(GameFolder, WithoutAWholeRecordNothingIsReplaced) {
    struct Case {
        const char* what;
        const char* record; // nullptr: no record at all
        const char* logged;
    };
    // Any well-formed checksum will do, since these records are rejected for their form and not
    // for a sum that fails to match.
    const std::string digest = sha256Hex("x");
    // Lacks the closing newline, which is what marks the line as cut short. Both strings are named
    // variables because the table keeps pointers into them for the whole loop.
    const std::string cutShort = digest + "  Readme.htm";
    const std::string twice = digest + "  Readme.htm\n" + digest + "  Readme.htm\n";
    const Case cases[] = {
        {"an earlier version's folder", nullptr, "is missing"},
        {"an empty record", "", "is damaged (it is empty)"},
        {"a record cut short", cutShort.c_str(), "is damaged (line 1 is cut short)"},
        {"a line of something else", "Files/master.kdk\n",
         "is damaged (line 1 is not a checksum and a file name)"},
        {"a name twice", twice.c_str(), "is damaged (line 2 names \"Readme.htm\" a second time)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install install;
        install.start();
        writeFileAtomically(install.user / "Files/International1.kdk", "edited teams");
        const fs::path record = install.user / kDeliveredRecordName;
        // Removed in every case, so that the table alone decides what record the next start finds.
        fs::remove(record);
        if (c.record)
            writeFileAtomically(record, c.record);
        install.deliver("Readme.htm", "<p>guide, second edition</p>");
        install.deliver("Files/International1.kdk", "newer teams");
        install.deliver("Files/International7.kdk", "new division");

        // The guide was never touched, but its first edition differs from the second one now
        // delivered, and without a record that looks the same as an edit. With the edited team
        // that makes two files; International7.kdk is not counted, as the player has no copy of it
        // yet.
        const std::string log = install.start();
        EXPECT_EQ(lines(log), 1) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // The guide and the edited team.
        EXPECT_NE(log.find(": 2 files that differ from the delivered copy kept as the player's"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(record.string()), std::string::npos) << log;
        EXPECT_EQ(install.player("Readme.htm"), "<p>guide, first edition</p>");
        EXPECT_EQ(install.player("Files/International1.kdk"), "edited teams");
        EXPECT_EQ(install.player("Files/International7.kdk"), "new division");

        // This card still matched the delivery at the last start, so it was recorded again and may
        // be replaced now. The guide did not match, so it stays at its first edition, and with a
        // whole record back in place there is nothing more to log.
        install.deliver("cards/Classic/PassCard.gif", "GIF89a fixed");
        EXPECT_EQ(install.start(), "");
        EXPECT_EQ(install.player("cards/Classic/PassCard.gif"), "GIF89a fixed");
        EXPECT_EQ(install.player("Readme.htm"), "<p>guide, first edition</p>");
    }
}

TEST(GameFolder, AFirstStartCutShortBeforeTheRecordHasNothingToReport) {
    Install install;
    install.start();
    fs::remove(install.user / kDeliveredRecordName);
    // Leaves what an interrupted copy would: some files in place, one absent and no record.
    // Everything present equals the delivery, so no file is in doubt and the missing record is not
    // worth a line in the log.
    fs::remove(install.user / "Readme.htm");
    EXPECT_EQ(install.start(), "");
    EXPECT_EQ(readDeliveredRecord(install.user).state, DeliveredRecord::State::Whole);
}

TEST(GameFolder, ARecordThatCannotBeWrittenCostsNoStart) {
    Install install;
    // A folder under the record's name cannot be replaced by a file. The start has to log that and
    // go on, and start() itself checks that the player's folder is still the one returned.
    fs::create_directories(install.user / kDeliveredRecordName);
    const std::string log = install.start();
    EXPECT_NE(log.find("could not be replaced (Is a directory)"), std::string::npos) << log;
    EXPECT_TRUE(isGameFolder(install.user));
}

TEST(GameFolder, ACopyThatFailsSaysTheSystemsReason) {
    Install install;
    std::string message;
    {
        // Every delivered file is longer than 4 bytes, the shortest being the six of "GIF89a". The
        // inner block destroys the limit before the checks below run. If nothing is thrown,
        // message stays empty and the first check fails.
        test::FileSizeLimit full(4);
        try {
            chooseGameFolder(install.elsewhere, install.installed, install.user);
        } catch (const GameFolderError& error) {
            message = error.what();
        }
    }
    EXPECT_NE(message.find("the file could not be written (File too large)"), std::string::npos)
        << message;
    // With the system's own reason at hand, the message must not guess at another one.
    EXPECT_EQ(message.find("is the disk full"), std::string::npos) << message;
}

TEST(DeliveredRecord, ReadsBackWhatItWrote) {
    // A name with spaces has to survive the round trip: the two spaces after the checksum end that
    // field, and the rest of the line is the name.
    const DeliveredSums sums = {{"Files/master.kdk", sha256Hex("m")},
                                {"cards/My Cards/Pass Card.gif", sha256Hex("")}};
    const std::string text = deliveredRecordText(sums);
    EXPECT_EQ(text, sha256Hex("m") + "  Files/master.kdk\n" + sha256Hex("") +
                        "  cards/My Cards/Pass Card.gif\n");
    const DeliveredRecord back = parseDeliveredRecord(text);
    EXPECT_EQ(back.state, DeliveredRecord::State::Whole);
    EXPECT_EQ(back.sums, sums);
    // The record holds one name per line, so a name with a newline would read back as two broken
    // lines; such names have to be refused before they are written.
    for (const char* name : {"", "a\nb", "\\escaped", "r\r"})
        EXPECT_FALSE(isRecordableName(name)) << name;
}

TEST(GameFolder, APlayersFileInAnotherCaseCountsAsTheirs) {
    Install install;
    // The player's folder exists before the first start, with both the folder and the file in
    // lower case.
    install.root.write("home/kickdeck/files/skincards.txt", "\"Floodlight\"\r\n");
    install.start();
    EXPECT_EQ(install.player("Files/SkinCards.txt"), "\"Floodlight\"\r\n");
    EXPECT_FALSE(fs::exists(install.user / "Files"));
    // The three are the player's skincards.txt and the delivered master.kdk and
    // International1.kdk, which joined the existing folder. A fourth entry would mean
    // SkinCards.txt had been copied in beside the player's file.
    EXPECT_EQ(std::distance(fs::directory_iterator(install.user / "files"), {}), 3);
}

// Each case names where the program tried, so the player knows what to fix.
TEST(GameFolder, WhatCannotBeSetUpSaysWhereItTried) {
    struct Case {
        const char* what;
        // Functions rather than plain values, because the paths are known once the loop has made
        // the case's own Install.
        std::function<void(Install&)> arrange;
        std::function<std::string(const Install&)> named;
    };
    const Case cases[] = {
        {"no installed copy", [](Install& i) { fs::remove_all(i.installed); },
         [](const Install& i) { return i.installed.string(); }},
        {"a file where the data home should be",
         [](Install& i) { i.root.write("home", "not a folder"); },
         [](const Install& i) { return i.user.string(); }},
        {"a file where a delivered folder goes",
         [](Install& i) { i.root.write("home/kickdeck/cards", "not a folder"); },
         [](const Install& i) { return (i.user / "cards").string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install install;
        c.arrange(install);
        try {
            chooseGameFolder(install.elsewhere, install.installed, install.user);
            // Does not leave the test as FAIL() would, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const GameFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named(install)), std::string::npos)
                << error.what();
        }
    }
}

TEST(GameFolder, TheDataHomeFollowsTheBaseDirectoryRules) {
    // The first argument is the data home and the second the home folder. An empty or relative
    // data home counts as unset and gives way to .local/share under the home folder; with neither
    // there is no place to name, and the result is an empty path.
    EXPECT_EQ(userGameFolder("/data", "/home/p"), fs::path("/data/kickdeck"));
    EXPECT_EQ(userGameFolder("", "/home/p"), fs::path("/home/p/.local/share/kickdeck"));
    EXPECT_EQ(userGameFolder("relative", "/home/p"), fs::path("/home/p/.local/share/kickdeck"));
    EXPECT_EQ(userGameFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(installedGameFolder("/usr/bin/kickdeck"), fs::path("/usr/share/kickdeck"));
}

} // namespace
} // namespace kickdeck
