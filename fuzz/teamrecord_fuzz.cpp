// A team file: records of 36 bytes, read by number as the match, team
// selection and the championship do.
#include "fuzzsupport.h"

#include "teams/teamfiles.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int teamNo : {1, 2, 10, 24}) {
        std::istringstream in = fuzz::recordInput(data, size);
        fuzz::expectReadOrRefusal([&] {
            const TeamRecord team = readTeamRecord(in, "Files\\International1.kdk", teamNo);
            const std::string name = displayName(team);
            KICKDECK_FUZZ_CHECK(name.size() <= 3 * kTeamNameWidth);
            (void)team.backValue();
            (void)team.foreValue();
            // What the editor would write back is the record read.
            KICKDECK_FUZZ_CHECK(decodeTeamRecord(encodeTeamRecord(team)).TeamSkill ==
                                team.TeamSkill);
        });
    }
    return 0;
}
