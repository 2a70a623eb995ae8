// Team selection in the championship, over a damaged entrant list: either the
// screen refuses to open with a FileError, or its Continue hands over every
// entrant, never a short list.
#include "fuzzsupport.h"

#include "base/paths.h"
#include "teams/teamselection.h"

using namespace kickdeck;

namespace {

constexpr int kEntrants = 4;

// One country of two divisions: ten teams and three.
const fuzz::ScratchFolder& gameFolder() {
    static fuzz::ScratchFolder folder;
    static const bool made = [] {
        folder.write("temp.kdk", "\"Tournament\"\r\n");
        folder.write("master.kdk", "1\r\n\"International\",2\r\n");
        folder.write("International.kdk", "10,\"First\"\r\n3,\"Second\"\r\n");
        for (int d = 1; d <= 2; ++d)
            for (int t = 1; t <= (d == 1 ? 10 : 3); ++t) {
                TeamRecord team;
                team.TeamName = "Team " + std::to_string(t);
                team.TeamSkill = 50;
                writeTeamRecord(folder.path(), "International", d, t, team);
            }
        return true;
    }();
    (void)made;
    return folder;
}

int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto& folder = gameFolder();
    folder.write("cupteams.kdk", fuzz::bytes(data, size));
    std::error_code ignored;
    std::filesystem::remove(folder.path() / "Files" / "TournamentTemp.kdk", ignored);
    QuietMessages messages;
    TeamSelection selection(folder.path(), "Tournament", {"cup", kEntrants, false}, messages);
    try {
        selection.Load();
    } catch (const FileError& error) {
        fuzz::checkMessage(error);
        return 0;
    }
    KICKDECK_FUZZ_CHECK(selection.view().cmdConfirmEnabled);
    KICKDECK_FUZZ_CHECK(selection.cmdConfirmClick() == TeamSelectNext::Championship);
    const std::string written =
        readWholeFile(resolvePath(folder.path(), "Files\\TournamentTemp.kdk"));
    KICKDECK_FUZZ_CHECK(lineCount(written) == kEntrants);
    return 0;
}
