#include "gamefolder.h"

#include <cstdlib>
#include <system_error>

#include "base/fileerror.h"
#include "base/messages.h"
#include "base/paths.h"

namespace fs = std::filesystem;

namespace kickdeck {

namespace {

// Where the delivered copy lies relative to the program; the build fills it
// in from the install layout.
#ifndef KICKDECK_INSTALLED_DATA_RELATIVE
#define KICKDECK_INSTALLED_DATA_RELATIVE "../share/kickdeck"
#endif

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

[[noreturn]] void cannotSetUp(const fs::path& user, const std::string& why) {
    throw GameFolderError("The game folder could not be set up in " + quoted(user) + ": " + why +
                          ".");
}

// The same relative name below `user`, following the folders and files the
// player already has in whatever letter case they are spelt.
fs::path counterpart(const fs::path& user, const fs::path& relative) {
    return resolvePath(user, relative.generic_string());
}

void copyMissingFile(const fs::path& from, const fs::path& to, const fs::path& user) {
    std::string content;
    try {
        content = readWholeFile(from);
    } catch (const FileError&) {
        cannotSetUp(user, "the delivered file " + quoted(from) + " cannot be read");
    }
    try {
        writeFileAtomically(to, content);
    } catch (const FileError&) {
        cannotSetUp(user, quoted(to) + " cannot be written (is the disk full or read-only?)");
    }
}

} // namespace

bool isGameFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(resolvePath(folder, "Files/master.kdk"), ec);
}

fs::path userGameFolder(const char* xdgDataHome, const char* home) {
    // Relative values are to be ignored, as the base directory rules say.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "kickdeck";
    if (home && *home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "kickdeck";
    return {};
}

fs::path installedGameFolder(const fs::path& executable) {
    return (executable.parent_path() / KICKDECK_INSTALLED_DATA_RELATIVE).lexically_normal();
}

void updateUserGameFolder(const fs::path& installed, const fs::path& user) {
    std::error_code ec;
    fs::create_directories(user, ec);
    if (ec || !fs::is_directory(user))
        cannotSetUp(user, ec ? ec.message() : "a file is in the way");

    fs::recursive_directory_iterator walk(installed, ec);
    if (ec)
        cannotSetUp(user, "the delivered copy " + quoted(installed) + " cannot be read");
    for (auto it = fs::begin(walk); it != fs::end(walk); it.increment(ec)) {
        if (ec)
            cannotSetUp(user, "the delivered copy " + quoted(installed) + " cannot be read");
        const fs::path relative = it->path().lexically_relative(installed);
        const fs::path target = counterpart(user, relative);
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec || !fs::is_directory(target))
                cannotSetUp(user, quoted(target) + " cannot be made a folder" +
                                      (ec ? " (" + ec.message() + ")" : ""));
        } else if (!fs::exists(fs::symlink_status(target))) {
            copyMissingFile(it->path(), target, user);
        }
    }
}

fs::path chooseGameFolder(const fs::path& current, const fs::path& installed,
                          const fs::path& user) {
    // Started inside the delivered copy itself, the program still plays in
    // the player's folder: the delivered one is never written to.
    std::error_code ec;
    if (isGameFolder(current) && !fs::equivalent(current, installed, ec))
        return current;
    if (!isGameFolder(installed))
        throw GameFolderError("There is no game folder here: " + quoted(current) +
                              " has no Files/master.kdk, and there is no installed copy in " +
                              quoted(installed) + " to set one up from.");
    if (user.empty())
        throw GameFolderError("The game folder could not be set up: neither XDG_DATA_HOME nor "
                              "HOME names a folder.");
    updateUserGameFolder(installed, user);
    if (!isGameFolder(user))
        cannotSetUp(user, "it has no Files/master.kdk after copying");
    return user;
}

bool enterGameFolder(Messages& messages) {
    try {
        std::error_code ec;
        const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        const fs::path folder =
            chooseGameFolder(fs::current_path(), installedGameFolder(executable),
                             userGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        fs::current_path(folder);
        return true;
    } catch (const GameFolderError& error) {
        messages.error(error.what());
    } catch (const fs::filesystem_error& error) {
        messages.error("The game folder could not be opened: " + std::string(error.what()));
    }
    return false;
}

} // namespace kickdeck
