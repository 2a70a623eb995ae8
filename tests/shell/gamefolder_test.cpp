#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>

#include "base/paths.h"
#include "shell/gamefolder.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

namespace fs = std::filesystem;

// An installed copy under share/kickdeck and an empty data home beside it,
// in one scratch folder.
struct Install {
    test::TempFolder root;
    fs::path installed = root.path() / "share" / "kickdeck";
    fs::path user = root.path() / "home" / "kickdeck";
    fs::path elsewhere = root.path() / "elsewhere";

    Install() {
        deliver("Files/master.kdk", "\"International\"\r\n");
        deliver("Files/International1.kdk", "delivered teams");
        deliver("Files/SkinCards.txt", "\"Classic\"\r\n");
        deliver("cards/Classic/PassCard.gif", "GIF89a");
        fs::create_directories(elsewhere);
    }
    void deliver(const std::string& name, const std::string& content) const {
        root.write("share/kickdeck/" + name, content);
    }
    std::string player(const std::string& name) const {
        return readWholeFile(resolvePath(user, name));
    }
};

TEST(GameFolder, AGameFolderAsCurrentDirectoryIsUsedAsItIs) {
    Install install;
    install.root.write("elsewhere/files/MASTER.KDK", "x");
    EXPECT_EQ(chooseGameFolder(install.elsewhere, install.installed, install.user),
              install.elsewhere);
    EXPECT_FALSE(fs::exists(install.user));
}

TEST(GameFolder, StartedInTheDeliveredCopyItPlaysInThePlayersFolder) {
    Install install;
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

TEST(GameFolder, LaterStartsAddNewFilesAndKeepThePlayersOwn) {
    Install install;
    chooseGameFolder(install.elsewhere, install.installed, install.user);
    writeFileAtomically(install.user / "Files/International1.kdk", "edited teams");
    writeFileAtomically(install.user / "Files/SkinCards.txt", "\"Floodlight\"\r\n");
    fs::remove(install.user / "cards/Classic/PassCard.gif");
    // A newer version delivers changed files and new ones.
    install.deliver("Files/International1.kdk", "newer teams");
    install.deliver("Files/SkinCards.txt", "\"Classic\"\r\n");
    install.deliver("Files/International7.kdk", "new division");
    install.deliver("cards/Night/PassCard.gif", "GIF89a night");

    chooseGameFolder(install.elsewhere, install.installed, install.user);
    EXPECT_EQ(install.player("Files/International1.kdk"), "edited teams");
    EXPECT_EQ(install.player("Files/SkinCards.txt"), "\"Floodlight\"\r\n");
    EXPECT_EQ(install.player("Files/International7.kdk"), "new division");
    EXPECT_EQ(install.player("cards/Night/PassCard.gif"), "GIF89a night");
    EXPECT_EQ(install.player("cards/Classic/PassCard.gif"), "GIF89a");
}

TEST(GameFolder, APlayersFileInAnotherCaseCountsAsTheirs) {
    Install install;
    install.root.write("home/kickdeck/files/skincards.txt", "\"Floodlight\"\r\n");
    chooseGameFolder(install.elsewhere, install.installed, install.user);
    EXPECT_EQ(install.player("Files/SkinCards.txt"), "\"Floodlight\"\r\n");
    EXPECT_FALSE(fs::exists(install.user / "Files"));
    EXPECT_EQ(std::distance(fs::directory_iterator(install.user / "files"), {}), 3);
}

// Each case names where the program tried, so the player knows what to fix.
TEST(GameFolder, WhatCannotBeSetUpSaysWhereItTried) {
    struct Case {
        const char* what;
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
            ADD_FAILURE() << "no error";
        } catch (const GameFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named(install)), std::string::npos)
                << error.what();
        }
    }
}

TEST(GameFolder, TheDataHomeFollowsTheBaseDirectoryRules) {
    EXPECT_EQ(userGameFolder("/data", "/home/p"), fs::path("/data/kickdeck"));
    EXPECT_EQ(userGameFolder("", "/home/p"), fs::path("/home/p/.local/share/kickdeck"));
    EXPECT_EQ(userGameFolder("relative", "/home/p"), fs::path("/home/p/.local/share/kickdeck"));
    EXPECT_EQ(userGameFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(installedGameFolder("/usr/bin/kickdeck"), fs::path("/usr/share/kickdeck"));
}

} // namespace
} // namespace kickdeck
