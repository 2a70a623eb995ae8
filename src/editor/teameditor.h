#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "editor/teameditview.h"
#include "shell/folders.h"
#include "teams/teamfiles.h"

namespace kickdeck {

// The boxes of the editor a user types into.
enum class EditBox {
    TeamName,
    Skill,
    Coefficient, // the team size
    BackRed,
    BackGreen,
    BackBlue,
    ForeRed,
    ForeGreen,
    ForeBlue,
};

// The team editor: pick a country and one of its divisions, see its teams,
// pick one, change its name, skill, team size and colours, and save that one
// record back where it was read from. It writes nothing else, ever.
//
// Every operation runs to its end and leaves its outcome in view(); the
// window draws it. Problems with the data files are told through Messages
// and leave the editor usable for what it could read: a division list or a
// team file that cannot be read whole shows no teams, and with no team shown
// nothing can be submitted.
class TeamEditor {
  public:
    static constexpr int kDivisions = 12;
    static constexpr int kTeams = kEditorRows;

    // The checks of a submit, worded as the user sees them.
    static constexpr const char* kColourMessage = "Colour values must be numeric and between 0-255";
    static constexpr const char* kNameLengthMessage =
        "Team names must be no longer than 20 characters";
    static constexpr const char* kNameCharactersMessage =
        "Team names must use only Western European letters and symbols";
    static constexpr const char* kSkillNumericMessage = "Skill values must be numeric";
    static constexpr const char* kSkillRangeMessage = "Skill values must be between 10-100";
    static constexpr const char* kSizeNumericMessage = "Team sizes must be numeric";
    static constexpr const char* kSizeRangeMessage = "Team size values must be between 10-100";

    explicit TeamEditor(Messages& messages);

    // Sets the shared folders from the game folder exactly as the game does.
    // When the backdrop cannot be found the user is told and the editor goes
    // on with the game folder and no pictures (an empty PicturesFolder).
    void SetFolders(ShellState& shell, const std::filesystem::path& gameFolder);

    // Selects country 1, its division 1 and that division's team 1. A master
    // list that cannot be read, or that names no country, throws FileError:
    // without it there is nothing to edit.
    void StartUp();

    void LoadCountryList();
    void LoadDivisionList();
    void LoadTeamList();
    void ShowTeam();
    // 1 checks the back colour boxes and swatch, 2 the font colour ones.
    void CheckColours(int which);
    void SubmitTeam();

    // The user's choices: list positions from 0, list rows from 1.
    void cmbCountryClick(int position);
    void cmbDivisionClick(int position);
    void lblTeamNameClick(int row);
    // What the user typed into a box.
    void setText(EditBox box, std::string text);

    const TeamEditView& view() const { return view_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }

    const std::vector<std::string>& countryNames() const { return countryNames_; }
    const TeamRef& selection() const { return selection_; }
    const std::array<std::string, kDivisions + 1>& divisionNames() const { return divisionNames_; }
    const std::array<int, kDivisions + 1>& divisionTeamCounts() const {
        return divisionTeamCounts_;
    }
    int divisionCount() const { return divisionCount_; }
    const TeamRecord& editRecord() const { return editRecord_; }
    bool coloursValid() const { return coloursValid_; }

  private:
    std::string& text(EditBox box);
    std::string divisionListName() const;
    std::string teamFileName() const;
    // Line and name of the selected division in its division list.
    int divisionLine() const;
    const std::string& divisionName() const;
    void clearDivisions();
    void clearTeams();
    void clearTeam();
    bool checkNumber(const std::string& text, const char* notNumeric, const char* outOfRange);

    Messages& messages_;
    std::filesystem::path programFolder_;

    std::vector<std::string> countryNames_;
    TeamRef selection_{1, 1, 1};
    std::array<std::string, kDivisions + 1> divisionNames_{};
    std::array<int, kDivisions + 1> divisionTeamCounts_{};
    std::array<int, kDivisions + 1> divisionLines_{};
    int divisionCount_ = 0;
    TeamRecord editRecord_;
    bool coloursValid_ = false;

    TeamEditView view_;
};

} // namespace kickdeck
