// A stage file the load's structure check passes must make a championship
// that plays to its end. Each input is a championship (its first two bytes:
// the team count of a championship of another name and the randomize box,
// then which championship) and its stage file; one the check passes is
// played through, every fixture simulated, until the button leads back to
// the title, with the groups and the fixture list leafed through on the way.
//
// Input: byte 0 low seven bits + 2 = team count of "cup", top bit the
// randomize box; byte 1 modulo 3 picks "valochamp", "valochampfull" or
// "cup"; the rest is the stage file.
#include "fuzzsupport.h"

#include "base/random.h"
#include "tournament/championship.h"
#include "tournament/championshipcheck.h"

using namespace kickdeck;

namespace {

// Teams 1 to 51 of International, ten to a division, written once.
const fuzz::ScratchFolder& gameFolder() {
    static fuzz::ScratchFolder folder;
    static bool written = false;
    if (!written) {
        for (int d = 1; d <= 6; ++d) {
            std::string bytes;
            for (int t = 1; t <= 10; ++t) {
                TeamRecord team;
                team.TeamName = "Team " + std::to_string(10 * (d - 1) + t);
                team.TeamSkill = static_cast<std::int16_t>(40 + (7 * t + 13 * d) % 60);
                const auto record = encodeTeamRecord(team);
                bytes.append(record.begin(), record.end());
            }
            folder.write("International" + std::to_string(d) + ".kdk", bytes);
        }
        written = true;
    }
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const bool randomize = (data[0] & 0x80) != 0;
    const char* const names[] = {"valochamp", "valochampfull", "cup"};
    const std::string baseName = names[data[1] % 3];
    const int teamCount = baseName == "valochamp"       ? 16
                          : baseName == "valochampfull" ? 51
                                                        : 2 + (data[0] & 0x7F) % 50;
    const std::string stageBytes = fuzz::bytes(data + 2, size - 2);

    std::vector<StageRecord> stages;
    try {
        std::istringstream in(stageBytes, std::ios::binary);
        stages = readStageFile(in, stageFileName(baseName));
        checkChampionshipStructure(baseName, teamCount, stages);
    } catch (const FileError& error) {
        fuzz::checkMessage(error);
        return 0;
    }

    const fuzz::ScratchFolder& folder = gameFolder();
    folder.write(baseName + ".kdk", stageBytes);
    std::string entrants;
    for (int t = 1; t <= teamCount; ++t)
        entrants += "1," + std::to_string((t - 1) / 10 + 1) + "," +
                    std::to_string((t - 1) % 10 + 1) + ",#FALSE#\r\n";
    folder.write("TournamentTemp.kdk", entrants);

    const int stageCount = static_cast<int>(stages.size()) - 1;
    SystemRandom random(size);
    fuzz::LevelTieOnlyMessages messages;
    Championship championship(
        folder.path(), ChampionshipValues{baseName, "Cup.gif", stageCount, teamCount, randomize},
        random, messages);
    KICKDECK_FUZZ_CHECK(championship.load());
    ChampionshipNext next = ChampionshipNext::Stay;
    for (int press = 0; press < 100000 && next == ChampionshipNext::Stay; ++press) {
        next = championship.cmdPlayNextClick();
        // Now and then the player leafs through the groups and the list.
        if (press % 7 == 0) {
            championship.cmdGroupsClick();
            for (int page = 0; page < 12; ++page)
                championship.cmdNextClick();
            championship.cmdPreviousClick();
            championship.cmdGroupsClick();
            championship.cmdDownClick();
            championship.cmdDownClick();
            championship.cmdUpClick();
        }
    }
    KICKDECK_FUZZ_CHECK(next == ChampionshipNext::ShowTitle);
    KICKDECK_FUZZ_CHECK(!championship.broken());
    KICKDECK_FUZZ_CHECK(championship.state().StageNo == stageCount);
    return 0;
}
