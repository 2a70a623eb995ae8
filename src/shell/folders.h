#pragma once

#include <filesystem>
#include <string>

namespace kickdeck {

class ItemReader;

// Process-wide folders and mode shared by every screen. Folders end in "/".
struct ShellState {
    std::string ProgramFolder;
    std::string PicturesFolder;
    std::string CardsFolder;
    std::string ModeWord; // "Friendly" or "Tournament"; empty before the first mode command
};

ShellState& shellState();

// Sets the three folders from `currentDir`, the backdrop named in
// Files/SkinBackdrop.txt and the cardset named in Files/SkinCards.txt. A
// missing file, or a name that is not one plain folder name, throws FileError
// and leaves `state` as it was.
void ComputeFolders(ShellState& state, const std::filesystem::path& currentDir);
// The same for the process's state and the current directory.
void ComputeFolders();

// Reads the first item of a skin file and checks it is one plain folder name.
std::string readSkinName(const std::filesystem::path& programFolder, const char* fileName);
std::string readSkinName(ItemReader& reader);

} // namespace kickdeck
