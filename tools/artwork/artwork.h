#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace kickdeck::artwork {

struct ArtworkPaths {
    std::filesystem::path game;         // the game folder to fill
    std::filesystem::path readmeSource; // the player's guide as kept in the repo
    std::filesystem::path sheet;        // contact sheet PNG; empty: none
    std::filesystem::path overlay;      // penalty backdrop with its targets; empty: none
};

// One written file, relative to the game folder ("cards/Classic/PassCard.gif").
struct WrittenFile {
    QString group; // heading on the contact sheet
    std::filesystem::path relative;
};

// The delivered cardsets: folder name, author and description as written
// into each cardset's Details.txt.
struct CardsetInfo {
    const char* folder;
    const char* name;
    const char* author;
    const char* description;
};
const std::vector<CardsetInfo>& cardsets();

// The 31 file names every cardset holds, in the order the cardset screen
// numbers them.
const std::vector<const char*>& cardsetPictureNames();

// The picture set's file names.
const std::vector<const char*>& pictureSetNames();

// Draws and writes everything; returns the files in the order written.
// Throws FileError naming the file when one cannot be read or written.
std::vector<WrittenFile> generateArtwork(const ArtworkPaths& paths);

} // namespace kickdeck::artwork
