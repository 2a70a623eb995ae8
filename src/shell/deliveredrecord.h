#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kickdeck {

// The player's own game folder remembers which version of each delivered
// file it was given: a newer delivery may then replace a file the player
// never changed and keep one the player did. The record lies at the top of
// the folder, beside Readme.htm, under a name no part of the game reads.
// Its lines are sha256sum's: 64 hexadecimal digits, two spaces and the
// file's name below the folder as delivered ("Files/master.kdk"), each
// line ending in a line feed.
inline constexpr std::string_view kDeliveredRecordName = ".kickdeck-delivered";

// Beside it, a stamp of the delivered copy (names, sizes and times) the
// folder was last brought up to date with, so a start with the same
// delivery need not read and sum every file again. Read only by comparing
// it whole with a stamp taken now: anything else, damaged or from another
// version, just means the files are looked at again.
inline constexpr std::string_view kDeliveredStampName = ".kickdeck-delivered-stamp";

// Delivered name to the SHA-256 of the version the player was given.
using DeliveredSums = std::map<std::string, std::string>;

struct DeliveredRecord {
    enum class State { Missing, Whole, Damaged };
    State state = State::Missing;
    DeliveredSums sums; // only when Whole
    std::string damage; // what is wrong, when Damaged
};

// Whole, or Damaged with what is wrong: an empty text, a line that is not
// a checksum and a name, a name twice, a last line cut short.
DeliveredRecord parseDeliveredRecord(std::string_view text);

// The record in `folder`; Missing when there is none, Damaged when it cannot
// be read.
DeliveredRecord readDeliveredRecord(const std::filesystem::path& folder);

std::string deliveredRecordText(const DeliveredSums& sums);

// A name a line can hold: not empty, no line break, and no leading
// backslash (which sha256sum reads as an escaped name).
bool isRecordableName(std::string_view name);

} // namespace kickdeck
