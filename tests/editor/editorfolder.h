#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/teameditor.h"
#include "support/recordingmessages.h"
#include "support/tempfolder.h"
#include "teams/teamfiles.h"

namespace kickdeck::test {

// A game folder for the editor: countries with divisions of the given team
// counts. Team t of division d of country c is "C<c>D<d>T<t>", skill 40 + t,
// size 20 + d, back colour (10c, 10d, 10t) and font colour (255, 255 - t, 0),
// so every field tells its team apart.
class EditorFolder {
  public:
    struct Country {
        std::string name;
        std::vector<int> teamCounts;
    };

    explicit EditorFolder(std::vector<Country> countries = {{"International", {10, 7, 24}},
                                                            {"Scandia", {3}}})
        : countries_(std::move(countries)) {
        folder.write("Files/SkinBackdrop.txt", "\"Stadium\"\r\n");
        folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
        std::string master = std::to_string(countries_.size()) + "\r\n";
        for (size_t c = 1; c <= countries_.size(); ++c) {
            const Country& country = countries_[c - 1];
            master +=
                "\"" + country.name + "\"," + std::to_string(country.teamCounts.size()) + "\r\n";
            std::string divisions;
            for (size_t d = 1; d <= country.teamCounts.size(); ++d) {
                divisions += std::to_string(country.teamCounts[d - 1]) + ",\"" + country.name +
                             " League " + std::to_string(d) + "\"\r\n";
                for (int t = 1; t <= country.teamCounts[d - 1]; ++t)
                    writeTeamRecord(folder.path(), country.name, static_cast<int>(d), t,
                                    team(static_cast<int>(c), static_cast<int>(d), t));
            }
            folder.write("Files/" + country.name + ".kdk", divisions);
        }
        folder.write("Files/master.kdk", master);
    }

    static TeamRecord team(int c, int d, int t) {
        TeamRecord r;
        r.TeamName = "C" + std::to_string(c) + "D" + std::to_string(d) + "T" + std::to_string(t);
        r.TeamSkill = static_cast<std::int16_t>(40 + t);
        r.TeamSize = static_cast<std::int16_t>(20 + d);
        r.BackColour = {static_cast<std::int16_t>(10 * c), static_cast<std::int16_t>(10 * d),
                        static_cast<std::int16_t>(10 * t)};
        r.ForeColour = {255, static_cast<std::int16_t>(255 - t), 0};
        return r;
    }

    // Every file below the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), folder.path()).generic_string()] =
                    readWholeFile(entry.path());
        return files;
    }

    TempFolder folder;

  private:
    std::vector<Country> countries_;
};

// The editor started on a folder, as the window starts it.
struct StartedEditor {
    explicit StartedEditor(const EditorFolder& data) : editor(messages) {
        editor.SetFolders(shell, data.folder.path());
        editor.StartUp();
    }
    RecordingMessages messages;
    ShellState shell;
    TeamEditor editor;
};

} // namespace kickdeck::test
