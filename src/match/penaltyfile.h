#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace kickdeck {

class ItemReader;

// "Files\Penalty.kdk" carries a penalty from the match to the penalty screen
// and its result back. The file holds one of three contents at a time; the
// writer of each replaces the whole file atomically, so the reader never sees
// half of one.
inline constexpr std::string_view PenaltyFileName = "Files\\Penalty.kdk";

// What the match asks for: a single penalty or a whole shoot-out.
struct PenaltyRequest {
    // The side (1 or 2) taking a single penalty. For a shoot-out this is the
    // side in possession, which the penalty screen ignores: side 1 always
    // kicks first.
    int Kicker = 1;
    bool IsShootout = false;
    // Index 0 is side 1. Written trimmed.
    std::array<std::string, 2> SideName;
    std::array<bool, 2> IsHuman{false, false};
};

// How a single penalty went.
struct PenaltyResult {
    bool Scored = false;
    int Kicker = 1; // as received in the request
};

// Who won a shoot-out: 1 or 2, or 0 if the scores were level (the stopping
// rule does not allow that, but the file can say it).
struct ShootoutResult {
    int Winner = 0;
};

// The path of the hand-off file below the program folder, in whatever letter
// case it already exists.
std::filesystem::path penaltyFilePath(const std::filesystem::path& programFolder);

// The file's text as written (one line ended with CR LF). The format has no
// escape for a double quote inside a string, so a quote in a team name is
// written as an apostrophe; names are trimmed of surrounding spaces.
std::string penaltyRequestText(const PenaltyRequest& request);
std::string penaltyResultText(const PenaltyResult& result);
std::string shootoutResultText(const ShootoutResult& result);

// Write the file below `programFolder`, replacing it whole. Throw FileError if
// it cannot be written.
void writePenaltyRequest(const std::filesystem::path& programFolder, const PenaltyRequest& request);
void writePenaltyResult(const std::filesystem::path& programFolder, const PenaltyResult& result);
void writeShootoutResult(const std::filesystem::path& programFolder, const ShootoutResult& result);

// Read one content from an item stream or from the file below
// `programFolder`. A missing file, a missing item, an item of the wrong type
// or a side number out of range throws FileError naming the file and item.
PenaltyRequest readPenaltyRequest(ItemReader& reader);
PenaltyResult readPenaltyResult(ItemReader& reader);
ShootoutResult readShootoutResult(ItemReader& reader);
PenaltyRequest readPenaltyRequest(const std::filesystem::path& programFolder);
PenaltyResult readPenaltyResult(const std::filesystem::path& programFolder);
ShootoutResult readShootoutResult(const std::filesystem::path& programFolder);

} // namespace kickdeck
