/*
 * Turns stage files into StageRecords and single records back into bytes. The readers take bytes
 * from a file or an open stream, decode them field by field and pass each record through one flag
 * check, so a record with a flag other than -1 or 0 is thrown out before a caller sees it. The two
 * converters make no such check; they share one field table, which keeps reading and writing in
 * the same order. Readers that take a program folder build their path in one place, where the base
 * name is tested.
 */
#include "stagerecord.h"

#include "base/fileerror.h"
#include "base/paths.h"
#include "base/recordfile.h"
#include "tournament/championshiplist.h"

#include <fstream>
#include <stdexcept>

namespace kickdeck {

namespace {

// The base name is tested before a path is made from it, so a bad one ends in a FileError before
// the disk is touched.
std::filesystem::path stagePath(const std::filesystem::path& programFolder,
                                const std::string& baseName) {
    if (!isPlainComponent(baseName))
        throw FileError(stageFileName(baseName), 0,
                        "a championship base name that is one plain file name");
    return resolvePath(programFolder, stageFileName(baseName));
}

// Offsets of the ten integers after the name, in field order.
std::int16_t StageRecord::*const kFields[] = {
    &StageRecord::IsGroupStage, &StageRecord::RoundRobins,   &StageRecord::TwoLegs,
    &StageRecord::AwayGoals,    &StageRecord::ExtraTime,     &StageRecord::GoldenGoal,
    &StageRecord::Shootout,     &StageRecord::HomeAdvantage, &StageRecord::Reserved,
    &StageRecord::SeededDraw};

// The stored flags and their names, for the check of a record read.
struct FlagField {
    const char* name;
    std::int16_t StageRecord::*field;
};
// RoundRobins and Reserved are left out, so whatever value they hold passes this check.
constexpr FlagField kFlags[] = {
    {"IsGroupStage", &StageRecord::IsGroupStage},   {"TwoLegs", &StageRecord::TwoLegs},
    {"AwayGoals", &StageRecord::AwayGoals},         {"ExtraTime", &StageRecord::ExtraTime},
    {"GoldenGoal", &StageRecord::GoldenGoal},       {"Shootout", &StageRecord::Shootout},
    {"HomeAdvantage", &StageRecord::HomeAdvantage}, {"SeededDraw", &StageRecord::SeededDraw}};

// A flag is tested as non-zero in some places and as -1 in others, so
// anything but -1 and 0 would make one stage two different stages. What a
// stage does with its counts (RoundRobins) is checked by the stage plan,
// which knows whether the stage uses them.
StageRecord checked(StageRecord stage, const std::string& fileName, int stageNo) {
    // The first bad flag in table order ends the check. A stored 1 is refused too, although it is
    // non-zero.
    for (const FlagField& flag : kFlags)
        if (stage.*flag.field != kFlagYes && stage.*flag.field != kFlagNo)
            throw FileError::atRecord(fileName, stageNo,
                                      std::string(flag.name) + " -1 (yes) or 0 (no), found " +
                                          std::to_string(stage.*flag.field));
    return stage;
}

} // namespace

std::string stageFileName(const std::string& baseName) {
    return "Files\\" + baseName + ".kdk";
}

StageRecord decodeStageRecord(const std::vector<std::uint8_t>& bytes) {
    // The offsets below are fixed, so the length is settled first. A wrong length is the caller's
    // mistake, hence not a FileError.
    if (bytes.size() != static_cast<size_t>(kStageRecordSize))
        throw std::invalid_argument("a stage record is 40 bytes");
    StageRecord stage;
    stage.StageName = getFixedString(bytes, 0, kStageNameWidth);
    size_t offset = kStageNameWidth;
    // The order of kFields is the file layout: IsGroupStage is read at byte 20, TwoLegs at 24 and
    // SeededDraw at 38. Reordering the table changes the format in both directions; reordering the
    // struct's members does not.
    for (auto field : kFields) {
        stage.*field = getInt16(bytes, offset);
        offset += 2;
    }
    return stage;
}

std::vector<std::uint8_t> encodeStageRecord(const StageRecord& stage) {
    std::vector<std::uint8_t> bytes(kStageRecordSize, 0);
    putFixedString(bytes, 0, kStageNameWidth, stage.StageName);
    size_t offset = kStageNameWidth;
    for (auto field : kFields) {
        putInt16(bytes, offset, stage.*field);
        offset += 2;
    }
    return bytes;
}

StageRecord readStageRecord(const std::filesystem::path& programFolder, const std::string& baseName,
                            int stageNo) {
    const auto path = stagePath(programFolder, baseName);
    // A bad flag is reported here under the full resolved path, while readStageFile names the file
    // relative to the program folder.
    return checked(decodeStageRecord(readRecord(path, stageNo, kStageRecordSize)), path.string(),
                   stageNo);
}

StageRecord readStageRecord(std::istream& in, const std::string& fileName, int stageNo) {
    return checked(decodeStageRecord(readRecord(in, fileName, stageNo, kStageRecordSize)), fileName,
                   stageNo);
}

std::vector<StageRecord> readStageFile(const std::filesystem::path& programFolder,
                                       const std::string& baseName) {
    const auto path = stagePath(programFolder, baseName);
    std::error_code ec;
    // Opening a folder as a stream succeeds on some platforms, so it is ruled out first. If the
    // test itself fails it answers false, and the open below decides.
    if (std::filesystem::is_directory(path, ec))
        throw FileError(stageFileName(baseName), 0, "a stage file, found a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(stageFileName(baseName), 0, "the file could not be opened");
    return readStageFile(in, stageFileName(baseName));
}

std::vector<StageRecord> readStageFile(std::istream& in, const std::string& fileName,
                                       int mostRecords) {
    // Read in one go, but never more than a championship could use: a huge
    // file is damage, not stages.
    std::string bytes(kMaxStageFileSize + 1, '\0');
    // The one byte of room beyond the limit tells a file of exactly 65536 bytes, which passes,
    // from a longer one, which fills the buffer and is refused. A shorter file ends the read
    // early, and gcount says how much arrived.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > kMaxStageFileSize)
        throw FileError(fileName, 0,
                        "a stage file of at most " + std::to_string(kMaxStageFileSize) +
                            " bytes, found a bigger one");
    // With the empty element in place, stages.size() is also the number of the record to be read
    // next, starting at 1.
    std::vector<StageRecord> stages(1);
    // A tail shorter than a record is dropped without an error: 100 bytes give the records at 0
    // and 40. The count is tested before decoding, so with mostRecords of 2 a bad flag in record 3
    // goes unseen, though the size limit above still covers the whole stream.
    for (size_t offset = 0; offset + kStageRecordSize <= bytes.size() &&
                            (mostRecords < 0 || static_cast<int>(stages.size()) <= mostRecords);
         offset += kStageRecordSize)
        stages.push_back(
            checked(decodeStageRecord(std::vector<std::uint8_t>(
                        bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                        bytes.begin() + static_cast<std::ptrdiff_t>(offset + kStageRecordSize))),
                    fileName, static_cast<int>(stages.size())));
    return stages;
}

int stageRecordCount(const std::filesystem::path& programFolder, const std::string& baseName) {
    return recordCount(stagePath(programFolder, baseName), kStageRecordSize);
}

std::string displayName(const StageRecord& stage) {
    return trimSpaces(stage.StageName);
}

} // namespace kickdeck
