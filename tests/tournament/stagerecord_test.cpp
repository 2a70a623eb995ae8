/*
 * Checks the fixed 40-byte stage record in memory and on disk. Decoding and encoding must be exact
 * inverses, down to the padding of the name. The file tests build their stage files from encoded
 * records in a temporary folder, then read them back by stage file name and record number. Bad
 * input has to end in an exception, not in a half-filled record.
 */
#include "tournament/stagerecord.h"

#include "base/fileerror.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace kickdeck {
namespace {

using test::TempFolder;

// Built from a range, so the zero bytes inside the numbers are kept.
std::string bytesOf(const StageRecord& stage) {
    const auto bytes = encodeStageRecord(stage);
    return std::string(bytes.begin(), bytes.end());
}

TEST(StageRecord, FieldsSitAtTheirOffsets) {
    // Each field gets a distinct value so a swapped pair shows.
    std::string raw = "  Play-Offs         ";
    // Ten 16-bit values, low byte first, follow the 20-byte name. Value v sits at 20 + 2(v - 1),
    // so Shootout, 7, is at byte 32.
    for (std::uint8_t v = 1; v <= 10; ++v) {
        raw += static_cast<char>(v);
        raw += '\0';
    }
    raw[20] = '\xFF'; // IsGroupStage = -1
    raw[21] = '\xFF';
    ASSERT_EQ(raw.size(), 40u);

    const StageRecord stage = decodeStageRecord(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    EXPECT_EQ(stage.StageName, "  Play-Offs         ");
    EXPECT_EQ(displayName(stage), "Play-Offs");
    EXPECT_EQ(stage.IsGroupStage, -1);
    EXPECT_EQ(stage.RoundRobins, 2);
    EXPECT_EQ(stage.TwoLegs, 3);
    EXPECT_EQ(stage.AwayGoals, 4);
    EXPECT_EQ(stage.ExtraTime, 5);
    EXPECT_EQ(stage.GoldenGoal, 6);
    EXPECT_EQ(stage.Shootout, 7);
    EXPECT_EQ(stage.HomeAdvantage, 8);
    EXPECT_EQ(stage.Reserved, 9);
    EXPECT_EQ(stage.SeededDraw, 10);
    EXPECT_EQ(bytesOf(stage), raw);
}

TEST(StageRecord, ReadsRecordsOfTheStageFile) {
    TempFolder folder;
    StageRecord groups;
    groups.StageName = "Group Stage";
    groups.IsGroupStage = kFlagYes;
    groups.RoundRobins = 1;
    StageRecord final;
    final.StageName = "Final";
    final.ExtraTime = final.GoldenGoal = final.Shootout = kFlagYes;
    // Written in capitals but read in small letters below, so the lookup must ignore case.
    folder.write("Files/VALOCHAMP.kdk", bytesOf(groups) + bytesOf(final));

    EXPECT_EQ(stageFileName("valochamp"), "Files\\valochamp.kdk");
    EXPECT_EQ(stageRecordCount(folder.path(), "valochamp"), 2);
    const StageRecord first = readStageRecord(folder.path(), "valochamp", 1);
    EXPECT_EQ(first.StageName, "Group Stage         ");
    EXPECT_EQ(first.IsGroupStage, -1);
    EXPECT_EQ(first.RoundRobins, 1);
    const StageRecord second = readStageRecord(folder.path(), "valochamp", 2);
    EXPECT_EQ(displayName(second), "Final");
    EXPECT_EQ(second.IsGroupStage, 0);
    EXPECT_EQ(second.GoldenGoal, -1);
    EXPECT_EQ(second.TwoLegs, 0);
}

TEST(StageRecord, MissingShortAndUnsafeStageFilesAreErrors) {
    TempFolder folder;
    EXPECT_THROW(readStageRecord(folder.path(), "valochamp", 1), FileError);
    // One whole stage and a cut-off second.
    folder.write("Files/valochamp.kdk", bytesOf(StageRecord{"Groups"}) + std::string(25, ' '));
    // 65 bytes hold one whole record of 40; the 25 left over do not count.
    EXPECT_EQ(stageRecordCount(folder.path(), "valochamp"), 1);
    try {
        readStageRecord(folder.path(), "valochamp", 2);
        ADD_FAILURE() << "read past the end";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.file().ends_with("valochamp.kdk")) << e.what();
        EXPECT_EQ(e.item(), 2);
    }
    EXPECT_THROW(readStageRecord(folder.path(), "valochamp", 0), FileError);
    // A whole, readable record waits where the "../" name leads, so the read can fail only because
    // the name is refused.
    folder.write("valochamp.kdk", bytesOf(StageRecord{"Outside"}));
    EXPECT_THROW(readStageRecord(folder.path(), "../valochamp", 1), FileError);
    EXPECT_THROW(decodeStageRecord(std::vector<std::uint8_t>(39, 0)), std::invalid_argument);
}

} // namespace
} // namespace kickdeck
