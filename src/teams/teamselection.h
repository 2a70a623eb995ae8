#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "teams/teamfiles.h"
#include "teams/teamselectionview.h"

namespace kickdeck {

class ItemReader;

// What team selection needs of the chosen championship. The tournament
// module owns these values; the screen's opener copies them in, so this
// module does not depend on it.
struct ChampionshipChoice {
    std::string BaseName;
    int TeamCount = 0;
    bool RandomizeGroups = false;
    // Where BaseName and TeamCount were read (the championship list and the
    // line of its entry), so an entrant list that disagrees with them names
    // both files. Empty and 0 when they come from nowhere a player can open.
    std::string ListFile;
    int ListLine = 0;

    // " (line L of the list gives the championship N teams)", or "" when
    // the values come from no list.
    std::string teamCountSource() const;
    // The same for the base name.
    std::string baseNameSource() const;
};

constexpr int kMaxChampionshipEntrants = 128;

// The entrants of a championship from Files\<BaseName>teams.kdk, with every
// check team selection makes: a plain base name, a team count the screen
// can hold, exactly TeamCount entries, no team twice, and each one a team of
// the countries, divisions and teams the team data has. An error that comes
// from the list disagreeing with the championship names both. `lines`, when
// given, receives the line each entry starts on.
std::vector<TeamRef> readChampionshipEntrants(const std::filesystem::path& programFolder,
                                              const ChampionshipChoice& championship,
                                              const std::vector<CountryEntry>& countries,
                                              std::vector<int>* lines = nullptr);

// The mode word, the first item of the mode file "Files\temp.kdk".
std::string readModeWord(ItemReader& reader);
std::string readModeWord(const std::filesystem::path& programFolder);

// Where the screen goes after a command.
enum class TeamSelectNext { Stay, Match, Championship, Title };

// The logic of the team-selection screen: which teams play and who controls
// them. Both modes are here, fixed by the mode word read from the mode file:
// a friendly of two teams, at least one human, or the championship's
// entrants. All state starts afresh with Load().
class TeamSelection {
  public:
    static constexpr int kCountries = 3;
    static constexpr int kDivisions = 11;
    static constexpr int kTeams = 24;
    static constexpr int kMaxEntrants = kMaxChampionshipEntrants;
    static constexpr int kLeagueLabels = 6;
    static constexpr int kTeamLabels = 10;

    struct ChosenTeam {
        TeamRef ref;
        bool IsHuman = false;
        friend bool operator==(const ChosenTeam&, const ChosenTeam&) = default;
    };

    // `shellModeWord` is the process's ModeWord, which decides whether teams
    // may be added in the championship; the mode word of the file decides
    // the mode itself.
    TeamSelection(std::filesystem::path programFolder, std::string shellModeWord,
                  ChampionshipChoice championship, Messages& messages);

    // Reads the mode file, the master list, the first country's divisions
    // and, for the championship, the entrant list. A missing or malformed
    // file, or data beyond the screen's tables, throws FileError.
    void Load();

    // The player's commands. File errors met here are reported through
    // Messages and leave the screen usable.
    void lblLeagueClick(int i);
    void lblTeamClick(int i);
    TeamSelectNext cmdConfirmClick();
    TeamSelectNext cmdBackClick() { return TeamSelectNext::Title; }

    const TeamSelectionView& view() const { return view_; }
    const std::string& modeWord() const { return modeWord_; }
    int CurrentCountry() const { return currentCountry_; }
    int CurrentDivision() const { return currentDivision_; }
    int ChosenCount() const { return chosenCount_; }
    int RequiredCount() const { return requiredCount_; }
    bool FreeChoice() const { return freeChoice_; }
    const std::vector<TeamRef>& EntrantRefs() const { return entrantRefs_; }
    // 0 not chosen, 1 computer, 2 human.
    int controllerState(const TeamRef& ref) const;

    // The chosen teams in grid order: country, then division, then team.
    std::vector<ChosenTeam> collectChosen() const;

  private:
    void ShowCountry();
    void ShowDivision();
    void LoadEntrants();
    void UpdatePlayerCount();
    void ResetChosenTeam();
    void setIcon(int i, int state);
    bool addingAllowed() const;
    std::int16_t& state(int team, int division, int country);
    void writeFriendly(const std::vector<ChosenTeam>& chosen) const;
    void writeEntrants(const std::vector<ChosenTeam>& chosen) const;

    std::filesystem::path programFolder_;
    std::string shellModeWord_;
    ChampionshipChoice championship_;
    Messages& messages_;

    std::string modeWord_;
    std::vector<CountryEntry> countries_;
    std::vector<DivisionEntry> divisions_;
    std::array<std::int16_t, kCountries * kDivisions * kTeams> controllerState_{};
    std::vector<TeamRef> entrantRefs_;
    int currentCountry_ = 1;
    int currentDivision_ = 1;
    int chosenCount_ = 0;
    int requiredCount_ = 0;
    bool freeChoice_ = false;
    TeamSelectionView view_;
};

} // namespace kickdeck
