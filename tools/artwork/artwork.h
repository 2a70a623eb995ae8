#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "cardfaces.h"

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
    int scale = 1; // 2 for the sharper copy a high-resolution screen shows
};

// The scales every picture is drawn at. The 1x picture keeps the name the
// game reads; each larger one stands beside it under Qt's "@2x" convention.
const std::vector<int>& pictureScales();
std::filesystem::path scaledName(const std::filesystem::path& relative, int scale);

// The delivered cardsets: folder name, author and description as written
// into each cardset's Details.txt, and how its pictures look. A further
// delivered cardset is one more row.
struct CardsetInfo {
    const char* folder;
    const char* name;
    const char* author;
    const char* description;
    CardStyle style;
};
const std::vector<CardsetInfo>& cardsets();

// The 31 file names every cardset holds, in the order the cardset screen
// numbers them.
const std::vector<const char*>& cardsetPictureNames();

// The picture set's file names, as the game reads them; each has its 2x copy
// beside it.
const std::vector<const char*>& pictureSetNames();

// Draws and writes everything; returns the files in the order written.
// Throws FileError naming the file when one cannot be read or written.
std::vector<WrittenFile> generateArtwork(const ArtworkPaths& paths);

} // namespace kickdeck::artwork
