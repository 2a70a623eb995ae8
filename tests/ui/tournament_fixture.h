#pragma once

// The delivered game folder (team files, championship list, stage files,
// entrant lists, pictures, cardset and trophies) copied into a scratch
// folder, so a championship can be played and its files broken without
// touching the build's own game folder.

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/itemfile.h"
#include "base/paths.h"
#include "shell/folders.h"
#include "support/tempfolder.h"
#include "support/testenv.h"
#include "teams/teamfiles.h"

namespace kickdeck::test {

class DeliveredGameFolder {
  public:
    DeliveredGameFolder() {
        namespace fs = std::filesystem;
        for (const char* part : {"Files", "pictures", "cards", "Cups"}) {
            const fs::path from = resolvePath(gameDir(), part);
            if (fs::is_directory(from))
                fs::copy(from, folder.path() / part,
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        shell.ProgramFolder = folder.folder();
        shell.PicturesFolder =
            resolvePath(folder.path(), "pictures/Stadium").generic_string() + "/";
        shell.CardsFolder = resolvePath(folder.path(), "cards/Classic").generic_string() + "/";
        shell.ModeWord = "Tournament";
    }

    // Files\TournamentTemp.kdk as team selection writes it: the entrant
    // list in its order, every team for the computer but those in `humans`
    // (1-based entrant numbers).
    void writeEntrants(const std::string& baseName, int teamCount,
                       std::initializer_list<int> humans = {}) const {
        const std::vector<TeamRef> refs = readEntrantList(folder.path(), baseName, teamCount);
        ItemWriter out;
        for (int i = 1; i <= static_cast<int>(refs.size()); ++i) {
            const TeamRef& ref = refs[static_cast<size_t>(i - 1)];
            const bool human = std::find(humans.begin(), humans.end(), i) != humans.end();
            out.addInt(ref.CountryNo).addInt(ref.DivisionNo).addInt(ref.TeamNo).addBool(human);
            out.endLine();
        }
        out.save(resolvePath(folder.path(), "Files/TournamentTemp.kdk"));
    }

    void remove(const std::string& name) const {
        std::filesystem::remove(resolvePath(folder.path(), name));
    }

    TempFolder folder;
    ShellState shell;
};

} // namespace kickdeck::test
