/*
 * Runs the team-selection screen: which teams play and whether the computer or a human controls
 * each. Load() reads the mode word, the country list and, for a championship, its entrants, and
 * must come before the clicks, which work on what it sets up. One table of controller states, a
 * cell per country, division and team, is the shared truth. The clicks change its cells and the
 * icons are drawn from it, and confirming scans it to write either a friendly's match set-up or
 * the championship's entrants file. The entrant checks throw FileError; Load() lets it through,
 * while the click handlers turn it into a message.
 */
#include "teams/teamselection.h"

#include <algorithm>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "shell/titlemenu.h"
#include "teams/matchsetupfile.h"

namespace kickdeck {

namespace {

// State 1 is a computer team and 2 a human one; 0, a team not chosen, gets an empty name and so no
// icon.
const char* iconFor(int state) {
    switch (state) {
    case 1:
        return "CPU.gif";
    case 2:
        return "Human.gif";
    default:
        return "";
    }
}

} // namespace

std::string readModeWord(ItemReader& reader) {
    return reader.readString();
}

// Load() compares the word exactly, letter case included, with "Friendly" and "Tournament";
// another word selects neither mode.
std::string readModeWord(const std::filesystem::path& programFolder) {
    ItemReader reader = ItemReader::open(resolvePath(programFolder, kModeFileName));
    return readModeWord(reader);
}

// The text starts with a space because callers append it straight to an error message; when there
// is no list file the message simply ends without it.
std::string ChampionshipChoice::teamCountSource() const {
    if (ListFile.empty())
        return {};
    return " (line " + std::to_string(ListLine) + " of " + ListFile + " gives the championship " +
           std::to_string(TeamCount) + " teams)";
}

std::string ChampionshipChoice::baseNameSource() const {
    if (ListFile.empty())
        return {};
    return " (line " + std::to_string(ListLine) + " of " + ListFile + " gives the base name " +
           quoteExcerpt(BaseName) + ")";
}

namespace {

// Every entrant names a country, division and team the team data has;
// otherwise a FileError at the entrant's line of the list.
void checkEntrantsExist(const std::filesystem::path& programFolder,
                        const std::vector<CountryEntry>& countries, const std::string& listFile,
                        const std::vector<TeamRef>& refs, const std::vector<int>& lines) {
    // Each country's division list is read once, as the entrants need it.
    std::vector<std::vector<DivisionEntry>> divisionLists(countries.size());
    // A separate flag is needed because a list that was read may itself be empty, so emptiness
    // can't tell read from unread.
    std::vector<bool> read(countries.size(), false);
    for (size_t n = 0; n < refs.size(); ++n) {
        const TeamRef& ref = refs[n];
        const int line = lines[n];
        // Only the upper ends are tested here. readEntrantList has already refused numbers below
        // 1, so subtracting 1 for the index below can't go negative. With 2 countries listed, an
        // entrant of country 3 passes that reader's fixed range of 1 to 3 and is stopped here.
        if (ref.CountryNo > static_cast<int>(countries.size()))
            throw FileError::atLine(listFile, line, 1, 0,
                                    "a country of Files\\master.kdk, which lists " +
                                        std::to_string(countries.size()) + ", found country " +
                                        std::to_string(ref.CountryNo));
        const size_t c = static_cast<size_t>(ref.CountryNo - 1);
        const CountryEntry& country = countries[c];
        if (!read[c]) {
            divisionLists[c] = readDivisionList(programFolder, country.name, country.divisionCount);
            read[c] = true;
        }
        const auto& divisions = divisionLists[c];
        if (ref.DivisionNo > static_cast<int>(divisions.size()))
            throw FileError::atLine(listFile, line, 2, 0,
                                    "a division of " + quoteExcerpt(country.name) + ", which has " +
                                        std::to_string(divisions.size()) + ", found division " +
                                        std::to_string(ref.DivisionNo));
        // The division test above has to come first, as this index relies on it.
        const int teams = divisions[static_cast<size_t>(ref.DivisionNo - 1)].teamCount;
        if (ref.TeamNo > teams)
            throw FileError::atLine(listFile, line, 3, 0,
                                    "a team of division " + std::to_string(ref.DivisionNo) +
                                        " of " + quoteExcerpt(country.name) + ", which has " +
                                        std::to_string(teams) + " teams, found team " +
                                        std::to_string(ref.TeamNo));
    }
}

} // namespace

std::vector<TeamRef> readChampionshipEntrants(const std::filesystem::path& programFolder,
                                              const ChampionshipChoice& championship,
                                              const std::vector<CountryEntry>& countries,
                                              std::vector<int>* lines) {
    const std::string listName = entrantListName(championship.BaseName);
    // Tested before the path is resolved, so a base name that fails never reaches the file system.
    if (!isPlainComponent(championship.BaseName))
        throw FileError(listName, 0,
                        "a championship base name that is one plain file name" +
                            championship.baseNameSource());
    const int count = championship.TeamCount;
    // The lower bound matters to LoadEntrants, which takes the first entrant without testing for
    // an empty list.
    if (count < 1 || count > kMaxChampionshipEntrants) {
        const std::string most = std::to_string(kMaxChampionshipEntrants);
        // The count is the championship list's fault, so its line leads.
        if (!championship.ListFile.empty())
            throw FileError::atLine(championship.ListFile, championship.ListLine, 0, 0,
                                    "a team count of 1 to " + most +
                                        ", the most entrants team selection takes from " +
                                        listName + ", found " + std::to_string(count));
        throw FileError(listName, 0,
                        "a championship of 1 to " + most + " entrants, asked for " +
                            std::to_string(count));
    }
    const std::filesystem::path path = resolvePath(programFolder, listName);
    std::error_code ec;
    // The error_code overload doesn't throw, so a failed look-up counts as a missing file and
    // becomes a FileError, the type the callers here handle. Testing before opening also lets the
    // message say where the base name came from.
    if (!std::filesystem::exists(path, ec))
        throw FileError(path.string(), 0,
                        "the file could not be opened" + championship.baseNameSource());
    ItemReader reader = ItemReader::open(path);
    std::vector<int> starts;
    const std::vector<TeamRef> refs =
        readEntrantList(reader, count, &starts, championship.teamCountSource());
    // The list must hold the championship's entrants and no more: a longer
    // list belongs to another championship, or the championship list's team
    // count is wrong.
    if (!reader.atEnd())
        throw FileError::atLine(reader.fileName(), reader.nextLine(), 1, reader.itemsRead() + 1,
                                "the end of the list after the " + std::to_string(count) +
                                    " entrants the championship list gives, found more" +
                                    championship.teamCountSource());
    checkEntrantsExist(programFolder, countries, reader.fileName(), refs, starts);
    // Handed over after the last check, so a caller's vector is unchanged when an entrant is
    // refused.
    if (lines)
        *lines = std::move(starts);
    return refs;
}

TeamSelection::TeamSelection(std::filesystem::path programFolder, std::string shellModeWord,
                             ChampionshipChoice championship, Messages& messages)
    : programFolder_(std::move(programFolder)), shellModeWord_(std::move(shellModeWord)),
      championship_(std::move(championship)), messages_(messages) {}

// Maps numbers counted from 1 to one flat index, with team varying fastest. With 11 divisions and
// 24 teams, team 5 of division 3 of country 2 is ((1 * 11) + 2) * 24 + 4 = 316, and the last of
// the 792 cells is 791. Nothing is range-checked here, so callers must pass numbers within the
// tables. The result is a reference, and writing through it changes the table.
std::int16_t& TeamSelection::state(int team, int division, int country) {
    return controllerState_[static_cast<size_t>(
        ((country - 1) * kGameDivisions + (division - 1)) * kGameTeams + (team - 1))];
}

int TeamSelection::controllerState(const TeamRef& ref) const {
    if (!inGameTables(ref))
        return 0;
    // state() is non-const because it hands out a writable reference; here the value is just
    // copied out, so the const promise holds.
    return const_cast<TeamSelection*>(this)->state(ref.TeamNo, ref.DivisionNo, ref.CountryNo);
}

// Without this permission the set of teams is fixed and a click merely switches a chosen team
// between computer and human.
bool TeamSelection::addingAllowed() const {
    return shellModeWord_ == "Friendly" || freeChoice_;
}

// ---- Load ----

void TeamSelection::Load() {
    modeWord_ = readModeWord(programFolder_);

    countries_ = readMasterList(programFolder_);
    // The screen keeps a controller for 3 countries of 11 divisions; data
    // beyond that would have nowhere to go.
    if (countries_.empty() || static_cast<int>(countries_.size()) > kGameCountries)
        throw FileError(kMasterListName, 1,
                        "a country count from 1 to " + std::to_string(kGameCountries) + ", found " +
                            std::to_string(countries_.size()));
    for (const CountryEntry& country : countries_)
        if (country.divisionCount > kGameDivisions)
            throw FileError(kMasterListName, 0,
                            "at most " + std::to_string(kGameDivisions) + " divisions for \"" +
                                country.name + "\", found " +
                                std::to_string(country.divisionCount));

    // Cleared before ShowCountry(), which draws icons from this table; otherwise a second Load()
    // would show the earlier choices.
    controllerState_.fill(0);
    entrantRefs_.clear();
    currentCountry_ = 1;
    currentDivision_ = 1;
    chosenCount_ = 0;
    requiredCount_ = 0;
    freeChoice_ = championship_.RandomizeGroups && sameName(championship_.BaseName, "valochamp");
    ShowCountry();

    // With any other mode word both counts stay 0: no team can be added, and confirming returns
    // Stay.
    if (modeWord_ == "Friendly") {
        requiredCount_ = 2;
    } else if (modeWord_ == "Tournament") {
        requiredCount_ = championship_.TeamCount;
        // All entrants start as chosen. The count agrees with the table because the list holds
        // exactly TeamCount entries with no team twice, so each one marks a cell of its own.
        chosenCount_ = championship_.TeamCount;
        LoadEntrants();
    }
    UpdatePlayerCount();
    ResetChosenTeam();
}

void TeamSelection::ShowCountry() {
    const CountryEntry& country = countries_.at(static_cast<size_t>(currentCountry_ - 1));
    divisions_ = readDivisionList(programFolder_, country.name, country.divisionCount);
    // Labels are used from index 1, to match division numbers. Divisions beyond the last label get
    // no button, though their teams can still be entrants.
    for (int i = 1; i <= kLeagueLabels; ++i) {
        TeamSelectLabel& label = view_.lblLeague[static_cast<size_t>(i)];
        label.visible = i <= static_cast<int>(divisions_.size());
        label.caption = label.visible ? divisions_[static_cast<size_t>(i - 1)].name : "";
    }
    // The screen opens on the second division, as it always has.
    currentDivision_ = 2;
    ShowDivision();
}

void TeamSelection::ShowDivision() {
    // ShowCountry() opens on division 2 even when a country has just one, so a division past the
    // end counts as having no teams.
    const int teamCount = currentDivision_ <= static_cast<int>(divisions_.size())
                              ? divisions_[static_cast<size_t>(currentDivision_ - 1)].teamCount
                              : 0;
    const std::string& stem = countries_.at(static_cast<size_t>(currentCountry_ - 1)).name;
    // A division with more teams than labels shows its first ones: of 24 teams, the first 10.
    for (int i = 1; i <= kTeamLabels; ++i) {
        TeamSelectLabel& label = view_.lblTeam[static_cast<size_t>(i)];
        if (i <= teamCount) {
            const TeamRecord team = readTeamRecord(programFolder_, stem, currentDivision_, i);
            label = {displayName(team), true, team.backValue(), team.foreValue()};
        } else {
            label = {};
        }
        setIcon(i, state(i, currentDivision_, currentCountry_));
    }
}

void TeamSelection::setIcon(int i, int s) {
    view_.picSelected[static_cast<size_t>(i)] = iconFor(s);
}

void TeamSelection::LoadEntrants() {
    for (const TeamRef& ref : readChampionshipEntrants(programFolder_, championship_, countries_)) {
        state(ref.TeamNo, ref.DivisionNo, ref.CountryNo) = 1;
        entrantRefs_.push_back(ref);
    }
    // The cells are marked before anything is drawn, so the icons come out right. The division is
    // set after ShowCountry() because that call resets it to 2; set earlier, the first entrant's
    // division would be lost.
    currentCountry_ = entrantRefs_.front().CountryNo;
    ShowCountry();
    currentDivision_ = entrantRefs_.front().DivisionNo;
    ShowDivision();
}

void TeamSelection::UpdatePlayerCount() {
    view_.lblPlayerNumber =
        "Players - " + std::to_string(chosenCount_) + "/" + std::to_string(requiredCount_);
    // Confirming needs exactly the required number, so a friendly with one team chosen keeps the
    // button disabled.
    view_.cmdConfirmEnabled = chosenCount_ == requiredCount_;
}

void TeamSelection::ResetChosenTeam() {
    view_.lblSkillVisible = false;
    view_.swatchesVisible = false;
    view_.lblChosenTeam = "Please Choose Team(s)";
}

// ---- Clicks ----

void TeamSelection::lblLeagueClick(int i) {
    if (i < 1 || i > kLeagueLabels || !view_.lblLeague[static_cast<size_t>(i)].visible)
        return;
    currentDivision_ = i;
    try {
        ShowDivision();
    } catch (const FileError& error) {
        // Show the division as empty rather than half-listed.
        for (int t = 1; t <= kTeamLabels; ++t) {
            // A cleared label is not visible, and lblTeamClick ignores such labels, so no team can
            // be picked from a division that failed to load.
            view_.lblTeam[static_cast<size_t>(t)] = {};
            setIcon(t, 0);
        }
        messages_.error(error.what());
    }
}

// Where adding is allowed a team cycles from none to computer to human and back to none; otherwise
// from computer to human and back. In a friendly, clicking A, A, B makes A human and B computer,
// with 2 of 2 chosen. A click on C is then ignored, and another on A removes it, leaving 1 of 2
// and confirming disabled.
void TeamSelection::lblTeamClick(int i) {
    if (i < 1 || i > kTeamLabels || !view_.lblTeam[static_cast<size_t>(i)].visible)
        return;
    std::int16_t& s = state(i, currentDivision_, currentCountry_);
    // A full selection blocks new teams, but chosen ones can still be switched or removed.
    if (s == 0 && chosenCount_ == requiredCount_)
        return;
    if (s == 2) {
        if (addingAllowed()) {
            s = 0;
            --chosenCount_;
            ResetChosenTeam();
        } else {
            s = 1;
        }
    } else if (s == 1) {
        // Changing controller leaves the count alone, as the team was already counted.
        s = 2;
    } else if (addingAllowed()) {
        s = 1;
        ++chosenCount_;
    }
    UpdatePlayerCount();
    setIcon(i, s);
    // Covers both a team just removed and one that may not be added.
    if (s == 0)
        return;

    const TeamSelectLabel& label = view_.lblTeam[static_cast<size_t>(i)];
    view_.lblChosenTeam = label.caption;
    view_.shpShirt = label.backColour;
    view_.shpShorts = label.foreColour;
    view_.swatchesVisible = true;
    try {
        // Read again, so a skill changed in the editor meanwhile shows.
        const TeamRecord team = readTeamRecord(
            programFolder_, countries_.at(static_cast<size_t>(currentCountry_ - 1)).name,
            currentDivision_, i);
        view_.lblSkill = "Skill: " + std::to_string(team.TeamSkill);
        view_.lblSkillVisible = true;
    } catch (const FileError& error) {
        // The choice made above stands; just the skill is hidden, so the previous team's figure
        // doesn't remain beside this team's name.
        view_.lblSkillVisible = false;
        messages_.error(error.what());
    }
}

// ---- Continue ----

std::vector<TeamSelection::ChosenTeam> TeamSelection::collectChosen() const {
    // Every division the table holds: scanning fewer would drop entrants of
    // the higher divisions and leave the entrants file short.
    std::vector<ChosenTeam> chosen;
    const int countries = std::min(static_cast<int>(countries_.size()), kGameCountries);
    for (int c = 1; c <= countries; ++c)
        for (int d = 1; d <= kGameDivisions; ++d)
            for (int t = 1; t <= kGameTeams; ++t) {
                // Stops once the required number is found, so the result is never longer than
                // that.
                if (static_cast<int>(chosen.size()) >= requiredCount_)
                    return chosen;
                const int s = controllerState({c, d, t});
                if (s != 0)
                    chosen.push_back({{c, d, t}, s == 2});
            }
    return chosen;
}

TeamSelectNext TeamSelection::cmdConfirmClick() {
    if (!view_.cmdConfirmEnabled)
        return TeamSelectNext::Stay;
    const std::vector<ChosenTeam> chosen = collectChosen();
    try {
        if (modeWord_ == "Friendly") {
            // writeFriendly reads entries 0 and 1 without checking, so it relies on this test.
            if (chosen.size() != 2)
                return TeamSelectNext::Stay;
            if (!chosen[0].IsHuman && !chosen[1].IsHuman) {
                messages_.error("Please select at least 1 human player");
                return TeamSelectNext::Stay;
            }
            writeFriendly(chosen);
            return TeamSelectNext::Match;
        }
        if (modeWord_ == "Tournament") {
            writeEntrants(chosen);
            return TeamSelectNext::Championship;
        }
    } catch (const FileError& error) {
        messages_.error(error.what());
    }
    // Reached when writing failed or the mode word is neither of the two; the choices remain, so
    // the player can try again.
    return TeamSelectNext::Stay;
}

// The teams come in grid order, not the order of clicking: picking team 7 of division 2 and then
// team 3 of division 1 of the same country passes the latter first.
void TeamSelection::writeFriendly(const std::vector<ChosenTeam>& chosen) const {
    writeMatchSetUp(programFolder_, friendlySetUp(chosen[0].ref, chosen[0].IsHuman, chosen[1].ref,
                                                  chosen[1].IsHuman));
}

void TeamSelection::writeEntrants(const std::vector<ChosenTeam>& chosen) const {
    std::vector<ChosenTeam> lines;
    // The first branch writes the table's teams in grid order, which takes in teams the player
    // swapped under free choice. The second keeps the order of the entrant list and takes just the
    // controller from the table.
    if (championship_.RandomizeGroups && !sameName(championship_.BaseName, "valochampfull")) {
        lines = chosen;
    } else {
        for (const TeamRef& ref : entrantRefs_)
            lines.push_back({ref, controllerState(ref) == 2});
    }
    writeEntrantsFile(programFolder_, lines);
}

} // namespace kickdeck
