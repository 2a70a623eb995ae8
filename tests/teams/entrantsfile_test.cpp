/*
 * Round-trips a list of chosen teams through the entrants file on disk, then feeds the reader
 * malformed text from memory. Both tests go through readChosenTeams, which is told how many teams
 * to expect and throws a FileError on a wrong number or a repeated team.
 */
#include "teams/entrantsfile.h"

#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

TEST(EntrantsFile, WhatTeamSelectionWritesTheChampionshipReadsBack) {
    const std::vector<ChosenTeam> written = {
        {{1, 4, 2}, true}, {{3, 11, 24}, false}, {{2, 1, 1}, false}};
    test::TempFolder folder;
    writeEntrantsFile(folder.path(), written);
    EXPECT_EQ(folder.read("files/tournamenttemp.kdk"),
              "1,4,2,#TRUE#\r\n3,11,24,#FALSE#\r\n2,1,1,#FALSE#\r\n");
    ItemReader in = ItemReader::open(resolvePath(folder.path(), kEntrantsFileName));
    std::vector<int> lines;
    // The optional third argument receives the line each team was read from, here 1, 2, 3.
    EXPECT_EQ(readChosenTeams(in, 3, &lines), written);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3}));
}

// Short, long, or a team twice: each is the file's fault, named at the line.
TEST(EntrantsFile, TheWrongNumberOfEntrantsOrATeamTwiceIsRefused) {
    // Each text is read as a list of two. In the last, the differing flag does not make 1,1,1 a
    // new team.
    const std::pair<const char*, const char*> cases[] = {
        {"1,1,1,#FALSE#\r\n", "entrant 2 of 2, found the end of the file"},
        {"1,1,1,#FALSE#\r\n1,1,2,#TRUE#\r\n1,1,3,#FALSE#\r\n", "found more"},
        {"1,1,1,#FALSE#\r\n1,1,1,#TRUE#\r\n", "found 1,1,1 again (first on line 1)"},
    };
    for (auto [text, says] : cases) {
        ItemReader in(text, kEntrantsFileName);
        try {
            readChosenTeams(in, 2);
            ADD_FAILURE() << "no error for " << text;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace kickdeck
