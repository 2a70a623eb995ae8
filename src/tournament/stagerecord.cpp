#include "stagerecord.h"

#include "base/fileerror.h"
#include "base/paths.h"
#include "base/recordfile.h"

#include <stdexcept>

namespace kickdeck {

namespace {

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

} // namespace

std::string stageFileName(const std::string& baseName) {
    return "Files\\" + baseName + ".kdk";
}

StageRecord decodeStageRecord(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() != static_cast<size_t>(kStageRecordSize))
        throw std::invalid_argument("a stage record is 40 bytes");
    StageRecord stage;
    stage.StageName = getFixedString(bytes, 0, kStageNameWidth);
    size_t offset = kStageNameWidth;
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
    return decodeStageRecord(
        readRecord(stagePath(programFolder, baseName), stageNo, kStageRecordSize));
}

StageRecord readStageRecord(std::istream& in, const std::string& fileName, int stageNo) {
    return decodeStageRecord(readRecord(in, fileName, stageNo, kStageRecordSize));
}

int stageRecordCount(const std::filesystem::path& programFolder, const std::string& baseName) {
    return recordCount(stagePath(programFolder, baseName), kStageRecordSize);
}

void checkStageCount(const std::filesystem::path& programFolder, const std::string& baseName,
                     int stageCount, int listLine) {
    const int held = stageRecordCount(programFolder, baseName);
    if (held < stageCount)
        throw FileError::atLine("Files\\Tournaments.kdk", listLine, 4, 0,
                                "a stage count of at most " + std::to_string(held) + ", the stages " +
                                    stageFileName(baseName) + " holds, found " +
                                    std::to_string(stageCount));
}

std::string displayName(const StageRecord& stage) {
    return trimSpaces(stage.StageName);
}

} // namespace kickdeck
