#pragma once

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace kickdeck {

class Messages;

// Both programs read and write their game folder as the current directory.
// Started inside a game folder (the build tree, the play script) they use it
// as it is. An installed program started anywhere else uses a folder of the
// player's own, made from the read-only copy the package delivers and kept
// up to date by later versions: what the player never changed follows each
// new delivery, what the player changed stays.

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
// the bin folder that holds `executable` (share/games/kickdeck next to
// games/ in the Debian package).
std::filesystem::path installedGameFolder(const std::filesystem::path& executable);

// Brings `user` up to date with `installed`, creating it and its folders as
// needed. A delivered file the player does not have (in any letter case) is
// added; one the player has is replaced only when the folder's record of
// deliveries shows it is still the version delivered before, so edited teams
// and the chosen cardset stay. Without a whole record nothing is replaced:
// a damaged record, or a missing one where files differ, gets one line in
// `log` saying how many files were kept. Every file goes through the durable
// writer, the record last. Throws GameFolderError when a file cannot be
// had; a record that cannot be written is only logged.
void updateUserGameFolder(const std::filesystem::path& installed, const std::filesystem::path& user,
                          std::ostream& log = std::clog);

// `current` when it is a game folder other than `installed`; otherwise
// `user`, brought up to date from `installed`. Throws GameFolderError with
// the text the player sees.
std::filesystem::path chooseGameFolder(const std::filesystem::path& current,
                                       const std::filesystem::path& installed,
                                       const std::filesystem::path& user,
                                       std::ostream& log = std::clog);

// What a program's main calls first: chooses the game folder for this
// process, makes it the current directory and removes the temporary files
// a crash left in its Files folder. When that cannot be done it shows one
// "Error" saying where it tried and returns false. The log is the standard
// error stream.
bool enterGameFolder(Messages& messages);

} // namespace kickdeck
