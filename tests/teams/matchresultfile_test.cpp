/*
 * Writes one match score to a temporary game folder and reads it back, first alone and then
 * against a first leg's goals.
 */
#include "teams/matchresultfile.h"

#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

TEST(MatchResultFile, WhatTheMatchWritesTheChampionshipReadsBack) {
    test::TempFolder folder;
    writeMatchResult(folder.path(), 4, kMostResultGoals);
    EXPECT_EQ(folder.read("files/tournamentmatchresult.kdk"), "4,999\r\n");
    EXPECT_EQ(readMatchResult(folder.path()), (std::array<int, 2>{4, kMostResultGoals}));
    // A second leg's aggregate cannot fall below the first leg's goals.
    const std::array<int, 2> firstLeg{4, 0};
    // The first side has 4 goals: a first leg of 4 is equal and passes, while 5 exceeds the
    // aggregate and throws.
    EXPECT_EQ(readMatchResult(folder.path(), &firstLeg), (std::array<int, 2>{4, 999}));
    const std::array<int, 2> more{5, 0};
    EXPECT_THROW(readMatchResult(folder.path(), &more), FileError);
}

} // namespace
} // namespace kickdeck
