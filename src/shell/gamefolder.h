#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kickdeck {

class Messages;

// Both programs read and write their game folder as the current directory.
// Started inside a game folder (the build tree, the play script) they use it
// as it is. An installed program started anywhere else uses a folder of the
// player's own, made from the read-only copy the package delivers and topped
// up by later versions without ever replacing a file the player already has.

// What the player is told when no game folder can be had.
class GameFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// True when `folder` holds the master list, Files/master.kdk, in any case.
bool isGameFolder(const std::filesystem::path& folder);

// The player's own game folder: $XDG_DATA_HOME/kickdeck, or
// $HOME/.local/share/kickdeck when XDG_DATA_HOME is unset, empty or relative.
// Empty when neither gives an absolute folder.
std::filesystem::path userGameFolder(const char* xdgDataHome, const char* home);

// The delivered copy beside an installed program: share/kickdeck next to
// the bin folder that holds `executable`.
std::filesystem::path installedGameFolder(const std::filesystem::path& executable);

// Copies every file of `installed` that `user` has in no letter case yet,
// creating `user` and its folders as needed. Each file is written whole
// under a temporary name and renamed into place, so an interrupted copy
// leaves nothing half-written that a later start would take for the
// player's own. Throws GameFolderError.
void updateUserGameFolder(const std::filesystem::path& installed,
                          const std::filesystem::path& user);

// `current` when it is a game folder other than `installed`; otherwise
// `user`, brought up to date from `installed`. Throws GameFolderError with
// the text the player sees.
std::filesystem::path chooseGameFolder(const std::filesystem::path& current,
                                       const std::filesystem::path& installed,
                                       const std::filesystem::path& user);

// What a program's main calls first: chooses the game folder for this
// process and makes it the current directory. When that cannot be done it
// shows one "Error" saying where it tried and returns false.
bool enterGameFolder(Messages& messages);

} // namespace kickdeck
