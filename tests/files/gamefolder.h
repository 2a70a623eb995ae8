#pragma once

#include <string>

#include "support/tempfolder.h"
#include "teams/teamfiles.h"

namespace kickdeck::test {

// One country, "International", of two divisions: ten teams and three. Small
// enough to see every reference that does and does not exist.
inline void writeSmallLeague(const TempFolder& folder) {
    folder.write("Files/master.kdk", "1\r\n\"International\",2\r\n");
    folder.write("Files/International.kdk", "10,\"First\"\r\n3,\"Second\"\r\n");
    for (int d = 1; d <= 2; ++d)
        for (int t = 1; t <= (d == 1 ? 10 : 3); ++t) {
            TeamRecord team;
            team.TeamName = "D" + std::to_string(d) + "T" + std::to_string(t);
            team.TeamSkill = static_cast<std::int16_t>(50 + t);
            team.BackColour = {200, 0, 0};
            team.ForeColour = {255, 255, 255};
            writeTeamRecord(folder.path(), "International", d, t, team);
        }
}

} // namespace kickdeck::test
