#pragma once

#include <filesystem>
#include <string>

#include "shell/folders.h"

namespace kickdeck {

// The title menu's own logic: the mode it hands to team selection and the
// texts it shows.

constexpr const char* kModeFileName = "Files\\temp.kdk";
constexpr const char* kFriendlyMode = "Friendly";
constexpr const char* kTournamentMode = "Tournament";

// Rewrites the mode file with the one quoted mode word. Throws FileError when
// it cannot be written.
void writeModeFile(const std::filesystem::path& programFolder, const std::string& modeWord);

// Sets ModeWord and writes the mode file. The mode word is set only once the
// file is written, so a failed write leaves the mode as it was.
void chooseMode(ShellState& state, const std::string& modeWord);

// The credits box: eight lines joined by CR LF.
std::string creditsText();

// The line along the bottom of the title screen.
std::string bannerText();

} // namespace kickdeck
