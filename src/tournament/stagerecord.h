#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace kickdeck {

// One stage of a championship, a 40-byte record of its stage file. Flags are
// -1 for yes and 0 for no as stored; some callers compare with -1, so yes is
// always -1.
struct StageRecord {
    std::string StageName; // 20 characters, padding kept as read
    std::int16_t IsGroupStage = 0;
    std::int16_t RoundRobins = 0;
    std::int16_t TwoLegs = 0;
    std::int16_t AwayGoals = 0;
    std::int16_t ExtraTime = 0;
    std::int16_t GoldenGoal = 0;
    std::int16_t Shootout = 0;
    std::int16_t HomeAdvantage = 0;
    std::int16_t Reserved = 0;
    std::int16_t SeededDraw = 0;
};

constexpr int kStageRecordSize = 40;
constexpr int kStageNameWidth = 20;
constexpr std::int16_t kFlagYes = -1;
constexpr std::int16_t kFlagNo = 0;

// "Files\" + BaseName + ".kdk"
std::string stageFileName(const std::string& baseName);

// Record `stageNo` (1-based). A missing file, a stage past its end or a
// base name that is not one plain file name throw FileError.
StageRecord readStageRecord(const std::filesystem::path& programFolder, const std::string& baseName,
                            int stageNo);

// Every whole record of the stage file, read in one go; element 0 is an
// empty record so that element k is stage k.
std::vector<StageRecord> readStageFile(const std::filesystem::path& programFolder,
                                       const std::string& baseName);

// The same from an open stream; `fileName` is what errors name. A stream
// of more than kMaxStageFileSize bytes is refused. With `mostRecords` of 0
// or more, only that many records are taken and the rest left unread.
std::vector<StageRecord> readStageFile(std::istream& in, const std::string& fileName,
                                       int mostRecords = -1);
constexpr size_t kMaxStageFileSize = 64 * 1024;

// The same from an open stream; `fileName` is what errors name.
StageRecord readStageRecord(std::istream& in, const std::string& fileName, int stageNo);

// Number of whole stage records in the file.
int stageRecordCount(const std::filesystem::path& programFolder, const std::string& baseName);

// The name as shown: leading and trailing spaces removed.
std::string displayName(const StageRecord& stage);

// Byte-level conversion, shared with the data tool. `bytes` must hold
// kStageRecordSize bytes.
StageRecord decodeStageRecord(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> encodeStageRecord(const StageRecord& stage);

} // namespace kickdeck
