#include "gamefolder.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "base/checksum.h"
#include "base/durablefile.h"
#include "base/fileerror.h"
#include "base/messages.h"
#include "base/paths.h"
#include "deliveredrecord.h"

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

// The whole file, or the system's reason it could not be had.
std::string readOrSay(const fs::path& path, std::string& why) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in)
        buffer << in.rdbuf();
    if (!in || in.bad()) {
        why = errno != 0 ? std::generic_category().message(errno) : "it cannot be read";
        return {};
    }
    return buffer.str();
}

std::string readDelivered(const fs::path& from, const fs::path& user) {
    std::string why;
    std::string content = readOrSay(from, why);
    if (!why.empty())
        cannotSetUp(user, "the delivered file " + quoted(from) + " cannot be read (" + why + ")");
    return content;
}

void writeForPlayer(const fs::path& to, std::string_view content, const fs::path& user) {
    try {
        writeFileAtomically(to, content);
    } catch (const FileError& error) {
        cannotSetUp(user, quoted(to) + ": " + error.expected());
    }
}

// How one delivered file meets the player's folder. `recorded` is the
// version the player was given, when the record knows it; `delivered` the
// version delivered now. Returns what the record keeps for the file: empty
// when the file is the player's own, to be left alone by every delivery.
std::string bringUpToDate(const fs::path& to, const std::string& content,
                          const std::string& delivered, const std::string* recorded,
                          const fs::path& user) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(to, ec);
    if (!fs::exists(status)) {
        writeForPlayer(to, content, user);
        return delivered;
    }
    // A link, a folder or anything else in the file's place is the player's.
    if (!fs::is_regular_file(status))
        return {};
    if (recorded && *recorded == delivered)
        return delivered;
    std::string why;
    const std::string players = sha256Hex(readOrSay(to, why));
    if (!why.empty())
        return recorded ? *recorded : std::string();
    if (players == delivered)
        return delivered;
    if (recorded && players == *recorded) {
        writeForPlayer(to, content, user);
        return delivered;
    }
    // Changed by the player: the old version stays recorded, so later
    // deliveries keep seeing the change.
    return recorded ? *recorded : std::string();
}

// A fingerprint of the delivered copy as the player's folder stands beside
// it: every delivered file's name, size and time, or empty when a delivered
// file is missing from the player's folder (it is to be added again) or the
// copy cannot be walked. Only the file system's own records are read, so
// it costs far less than reading and summing every file.
std::string deliveredStamp(const fs::path& installed, const fs::path& user) {
    std::error_code ec;
    std::string names;
    std::uint64_t sum = 1469598103934665603ull; // FNV-1a over the listing
    fs::recursive_directory_iterator walk(installed, ec);
    if (ec)
        return {};
    for (auto it = fs::begin(walk); it != fs::end(walk); it.increment(ec)) {
        if (ec)
            return {};
        if (it->is_directory(ec))
            continue;
        const fs::path relative = it->path().lexically_relative(installed);
        const std::string name = relative.generic_string();
        if (name == kDeliveredRecordName || name == kDeliveredStampName)
            continue;
        if (!fs::exists(fs::symlink_status(counterpart(user, relative), ec)))
            return {};
        const auto size = it->file_size(ec);
        const auto time = it->last_write_time(ec).time_since_epoch().count();
        if (ec)
            return {};
        const std::string line = name + '\t' + std::to_string(size) + '\t' +
                                 std::to_string(static_cast<long long>(time)) + '\n';
        for (const char c : line)
            sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        names += line;
    }
    return "kickdeck delivered stamp 1\n" + std::to_string(names.size()) + " " +
           std::to_string(sum) + "\n";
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

void updateUserGameFolder(const fs::path& installed, const fs::path& user, std::ostream& log) {
    std::error_code ec;
    fs::create_directories(user, ec);
    if (ec || !fs::is_directory(user))
        cannotSetUp(user, ec ? ec.message() : "a file is in the way");

    const DeliveredRecord before = readDeliveredRecord(user);
    const bool known = before.state == DeliveredRecord::State::Whole;

    // Every start of the installed game passes here. When the delivered copy
    // is the one the folder was last brought up to date with and nothing of
    // it is missing, there is nothing to add or replace, and reading and
    // summing every delivered file is spared.
    const fs::path stampFile = user / kDeliveredStampName;
    const std::string stamp = deliveredStamp(installed, user);
    if (known && !stamp.empty()) {
        std::string why;
        if (readOrSay(stampFile, why) == stamp && why.empty())
            return;
    }
    DeliveredSums after;
    int keptUnknown = 0; // differing files kept for want of a record

    fs::recursive_directory_iterator walk(installed, ec);
    if (ec)
        cannotSetUp(user, "the delivered copy " + quoted(installed) + " cannot be read");
    for (auto it = fs::begin(walk); it != fs::end(walk); it.increment(ec)) {
        if (ec)
            cannotSetUp(user, "the delivered copy " + quoted(installed) + " cannot be read");
        const fs::path relative = it->path().lexically_relative(installed);
        const std::string name = relative.generic_string();
        const fs::path target = counterpart(user, relative);
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec || !fs::is_directory(target))
                cannotSetUp(user, quoted(target) + " cannot be made a folder" +
                                      (ec ? " (" + ec.message() + ")" : ""));
            continue;
        }
        if (name == kDeliveredRecordName)
            continue;
        const std::string content = readDelivered(it->path(), user);
        const auto found = known ? before.sums.find(name) : before.sums.end();
        const std::string* recorded = found != before.sums.end() ? &found->second : nullptr;
        const std::string kept = bringUpToDate(target, content, sha256Hex(content), recorded, user);
        if (kept.empty() && !recorded)
            ++keptUnknown;
        if (!kept.empty() && isRecordableName(name))
            after.emplace(name, kept);
    }

    // Without a whole record every file that differs from the delivered one
    // may be the player's, so none was replaced. A folder that only lacks
    // the record (a first start cut short) has nothing to report.
    const fs::path recordFile = user / kDeliveredRecordName;
    const std::string kept = std::to_string(keptUnknown) +
                             (keptUnknown == 1 ? " file that differs" : " files that differ") +
                             " from the delivered copy kept as the player's";
    if (before.state == DeliveredRecord::State::Damaged)
        log << quoted(recordFile) << " is damaged (" << before.damage << "): " << kept << "\n";
    else if (!known && keptUnknown > 0)
        log << quoted(recordFile) << " is missing: " << kept << "\n";
    // Written last, so it never claims a version the folder does not hold.
    // Without it the next start only knows less, so a refusal here costs
    // the player no file and no start.
    if (after.empty())
        return;
    try {
        if (!known || after != before.sums)
            writeFileAtomically(recordFile, deliveredRecordText(after));
        // The stamp follows the record, so it only ever vouches for a folder
        // that a whole record describes; taken again, since this start may
        // have added files.
        const std::string done = deliveredStamp(installed, user);
        if (!done.empty())
            writeFileAtomically(stampFile, done);
    } catch (const FileError& error) {
        log << error.what() << "\n";
    }
}

fs::path chooseGameFolder(const fs::path& current, const fs::path& installed, const fs::path& user,
                          std::ostream& log) {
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
    updateUserGameFolder(installed, user, log);
    if (!isGameFolder(user))
        cannotSetUp(user, "it has no Files/master.kdk after copying");
    return user;
}

bool enterGameFolder(Messages& messages) {
    try {
        std::error_code ec;
        const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        const fs::path folder = chooseGameFolder(
            fs::current_path(), installedGameFolder(executable),
            userGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), std::cerr);
        fs::current_path(folder);
        removeLeftoverTemporaryFiles(resolvePath(folder, "Files"));
        return true;
    } catch (const GameFolderError& error) {
        messages.error(error.what());
    } catch (const fs::filesystem_error& error) {
        messages.error("The game folder could not be opened: " + std::string(error.what()));
    }
    return false;
}

} // namespace kickdeck
