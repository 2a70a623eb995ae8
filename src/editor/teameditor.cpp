/*
 * Runs the team editor's logic: choosing a country, division and team, showing that team in edit
 * boxes, and checking and saving what was typed. Choices cascade downwards, so a country click
 * loads the divisions, which selects the first division, loads its teams and shows the first one.
 * The selection, the cached lists and the view are shared by all these steps, and a level that
 * fails to load clears itself and those below it. SetFolders must run before StartUp, because the
 * lists are read below the folder it stores. SubmitTeam writes a record only after every check has
 * passed, and updates the team's row only after the write has succeeded.
 */
#include "editor/teameditor.h"

#include <algorithm>

#include "base/fileerror.h"
#include "base/paths.h"
#include "base/recordfile.h"
#include "editor/numbertext.h"

namespace kickdeck {

namespace {

// Used only to name the file in an error; readMasterList is given just the folder.
constexpr const char* kMasterList = "Files\\master.kdk";

// Counts the bytes that are not UTF-8 continuation bytes, which gives one per character: "Köln" is
// five bytes but counts 4.
size_t characterCount(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// True when the record's character set holds every character of the name,
// so what is saved is what was typed.
bool storableName(const std::string& name) {
    // A character outside the set comes back as "?" and makes the two differ, while a "?" that was
    // typed compares equal and passes.
    return cp1252ToUtf8(utf8ToCp1252(name)) == name;
}

std::string decimal(int value) {
    return std::to_string(value);
}

} // namespace

TeamEditor::TeamEditor(Messages& messages) : messages_(messages) {}

// Tries the full folder computation first. If that fails, the program folder is set from the
// argument and the backdrop is looked up alone, so a message appears only when the backdrop fails
// as well.
void TeamEditor::SetFolders(ShellState& shell, const std::filesystem::path& gameFolder) {
    try {
        ComputeFolders(shell, gameFolder);
    } catch (const FileError&) {
        // The cardset is the game's business: only a backdrop that cannot be
        // found concerns the editor, and it can do without its pictures.
        std::string dir = gameFolder.generic_string();
        // File names are appended to this folder as plain text, so it has to end in a slash.
        if (dir.empty() || dir.back() != '/')
            dir += '/';
        shell.ProgramFolder = dir;
        shell.CardsFolder.clear();
        try {
            shell.PicturesFolder =
                resolvePath(dir, "pictures/" + readSkinName(dir, "SkinBackdrop.txt"))
                    .generic_string() +
                "/";
        } catch (const FileError& error) {
            shell.PicturesFolder.clear();
            messages_.error(error.what());
        }
    }
    // Stored on both paths, since the later list and record reads start from it.
    programFolder_ = shell.ProgramFolder;
}

void TeamEditor::StartUp() {
    // Set before loading, because LoadCountryList turns CountryNo into the list position it
    // selects.
    selection_ = {1, 1, 1};
    LoadCountryList();
}

// ---- Lists ----

void TeamEditor::LoadCountryList() {
    std::vector<CountryEntry> countries = readMasterList(programFolder_);
    // No country means nothing can be edited, so this error leaves the function instead of
    // becoming a message box. It is thrown before the cached names are cleared.
    if (countries.empty())
        throw FileError(resolvePath(programFolder_, kMasterList).string(), 1,
                        "a country count of at least 1, found 0");
    countryNames_.clear();
    for (CountryEntry& country : countries)
        countryNames_.push_back(std::move(country.name));
    view_.cmbCountry = countryNames_;
    cmbCountryClick(selection_.CountryNo - 1);
}

// Positions count from 0 and CountryNo from 1. A position outside the list, such as -1 for no
// choice, changes nothing.
void TeamEditor::cmbCountryClick(int position) {
    if (position < 0 || position >= static_cast<int>(countryNames_.size()))
        return;
    selection_.CountryNo = position + 1;
    view_.cmbCountryIndex = position;
    LoadDivisionList();
}

std::string TeamEditor::divisionListName() const {
    return resolvePath(programFolder_,
                       "Files\\" + countryNames_.at(static_cast<size_t>(selection_.CountryNo - 1)) +
                           ".kdk")
        .string();
}

// The kickdeck:: prefix is needed: inside the class the plain name finds this member, which hides
// the free function that builds the relative name.
std::string TeamEditor::teamFileName() const {
    return resolvePath(programFolder_, kickdeck::teamFileName(countryNames_.at(static_cast<size_t>(
                                                                  selection_.CountryNo - 1)),
                                                              selection_.DivisionNo))
        .string();
}

void TeamEditor::LoadDivisionList() {
    // Reset before reading, so a failed load does not leave a division number from the previous
    // country.
    selection_.DivisionNo = 1;
    std::vector<DivisionEntry> divisions;
    try {
        divisions = readDivisionList(
            programFolder_, countryNames_.at(static_cast<size_t>(selection_.CountryNo - 1)), -1);
    } catch (const FileError& error) {
        // Removes the previous country's divisions and teams, which would otherwise stay on screen
        // under the new country's name.
        clearDivisions();
        messages_.error(error.what());
        return;
    }
    // A list that is too long is reported and then cut, not refused. Index kDivisions counts from
    // 0, so the line named is that of the first division left out.
    if (static_cast<int>(divisions.size()) > kDivisions) {
        messages_.error(FileError::atLine(
                            divisionListName(), divisions[static_cast<size_t>(kDivisions)].line, 1,
                            0,
                            "at most " + decimal(kDivisions) + " divisions; the list holds " +
                                decimal(static_cast<int>(divisions.size())) +
                                " divisions and the editor lists the first " + decimal(kDivisions))
                            .what());
        divisions.resize(kDivisions);
    }
    // Also done after a good read, so slots beyond the new count hold nothing from the previous
    // country.
    clearDivisions();
    divisionCount_ = static_cast<int>(divisions.size());
    for (int k = 1; k <= divisionCount_; ++k) {
        // The cached arrays are indexed by division number from 1, the list read from the file
        // from 0: its entry 0 goes to slot 1.
        divisionTeamCounts_[static_cast<size_t>(k)] =
            divisions[static_cast<size_t>(k - 1)].teamCount;
        divisionNames_[static_cast<size_t>(k)] = divisions[static_cast<size_t>(k - 1)].name;
        divisionLines_[static_cast<size_t>(k)] = divisions[static_cast<size_t>(k - 1)].line;
        view_.cmbDivision.push_back(divisionNames_[static_cast<size_t>(k)]);
    }
    // With an empty list this returns at once, and the cleared view with index -1 stays.
    cmbDivisionClick(0);
}

int TeamEditor::divisionLine() const {
    return divisionLines_[static_cast<size_t>(selection_.DivisionNo)];
}

const std::string& TeamEditor::divisionName() const {
    return divisionNames_[static_cast<size_t>(selection_.DivisionNo)];
}

void TeamEditor::cmbDivisionClick(int position) {
    if (position < 0 || position >= divisionCount_)
        return;
    selection_.DivisionNo = position + 1;
    view_.cmbDivisionIndex = position;
    LoadTeamList();
}

void TeamEditor::LoadTeamList() {
    // A local copy: the cut to kTeams below leaves the cached count alone, so the message returns
    // whenever this division is loaded.
    int teamCount = divisionTeamCounts_[static_cast<size_t>(selection_.DivisionNo)];
    if (teamCount > kTeams) {
        messages_.error(
            FileError::atLine(divisionListName(), divisionLine(), 1, 0,
                              "a team count of at most " + decimal(kTeams) + ", found division " +
                                  quoteExcerpt(divisionName()) + " with " + decimal(teamCount) +
                                  " teams; the editor lists the first " + decimal(kTeams))
                .what());
        teamCount = kTeams;
    }
    const std::string& stem = countryNames_.at(static_cast<size_t>(selection_.CountryNo - 1));
    // All of the division is read before any row changes, so a short or
    // missing file shows no teams rather than half a list.
    std::vector<TeamRecord> teams;
    try {
        if (teamCount > 0) {
            // Counts whole records only, so a partial one at the end does not make up the number.
            // A file with more records than the list asks for is accepted.
            const int held = recordCount(teamFileName(), kTeamRecordSize);
            if (held < teamCount)
                throw FileError(teamFileName(), 0,
                                "holds " + decimal(held) + " team records, but line " +
                                    decimal(divisionLine()) + " of " + divisionListName() +
                                    " gives division " + quoteExcerpt(divisionName()) + " " +
                                    decimal(teamCount) + " teams");
        }
        teams = readTeamRecords(programFolder_, stem, selection_.DivisionNo, teamCount);
    } catch (const FileError& error) {
        clearTeams();
        messages_.error(error.what());
        return;
    }
    for (int t = 1; t <= kTeams; ++t) {
        EditorRowView& row = view_.rows[static_cast<size_t>(t)];
        if (t <= teamCount) {
            const TeamRecord& team = teams[static_cast<size_t>(t - 1)];
            row.name = displayName(team);
            row.back = team.backValue();
            row.fore = team.foreValue();
            row.skill = decimal(team.TeamSkill);
        }
        // Rows past the team count are only hidden and keep their old contents, so visible has to
        // be checked before a row is used.
        row.visible = t <= teamCount;
    }
    // The rows are filled by now, which ShowTeam relies on for the swatch colours.
    selection_.TeamNo = 1;
    if (teamCount == 0)
        clearTeam();
    else
        ShowTeam();
}

void TeamEditor::lblTeamNameClick(int row) {
    // Refusing hidden rows keeps TeamNo within the teams that were loaded.
    if (row < 1 || row > kTeams || !view_.rows[static_cast<size_t>(row)].visible)
        return;
    selection_.TeamNo = row;
    // The record is read from disk again, so text typed for the previous team but not submitted is
    // dropped.
    ShowTeam();
}

// Clearing cascades like loading: divisions, then teams, then the single team. DivisionNo is left
// alone, since LoadDivisionList has already set it to 1.
void TeamEditor::clearDivisions() {
    divisionCount_ = 0;
    divisionNames_.fill({});
    divisionTeamCounts_.fill(0);
    divisionLines_.fill(0);
    view_.cmbDivision.clear();
    view_.cmbDivisionIndex = -1;
    clearTeams();
}

void TeamEditor::clearTeams() {
    for (int t = 1; t <= kTeams; ++t)
        view_.rows[static_cast<size_t>(t)].visible = false;
    selection_.TeamNo = 1;
    clearTeam();
}

void TeamEditor::clearTeam() {
    editRecord_ = {};
    view_.txtTeamName.clear();
    view_.txtSkill.clear();
    view_.txtCoefficient.clear();
    view_.txtBackColour.fill({});
    view_.txtForeColour.fill({});
    view_.shpBackColour = kBlankSwatch;
    view_.shpForeColour = kBlankSwatch;
    // With these two flags off, setText, CheckColours and SubmitTeam do nothing to a team, so the
    // blank record is never saved.
    view_.cmdSubmitEnabled = false;
    view_.editBoxesEnabled = false;
}

// ---- One team ----

void TeamEditor::ShowTeam() {
    // Reads the single record afresh instead of using the list's copy. A failure empties the boxes
    // and disables them, but leaves the rows visible so another team can be picked.
    try {
        editRecord_ = readTeamRecord(
            programFolder_, countryNames_.at(static_cast<size_t>(selection_.CountryNo - 1)),
            selection_.DivisionNo, selection_.TeamNo);
    } catch (const FileError& error) {
        clearTeam();
        messages_.error(error.what());
        return;
    }
    view_.txtTeamName = displayName(editRecord_);
    view_.txtSkill = decimal(editRecord_.TeamSkill);
    view_.txtCoefficient = decimal(editRecord_.TeamSize);
    for (size_t i = 0; i < 3; ++i) {
        // Box slots run from 1 to 3 and the record's colours from 0 to 2, hence the shift.
        view_.txtBackColour[i + 1] = decimal(editRecord_.BackColour[i]);
        view_.txtForeColour[i + 1] = decimal(editRecord_.ForeColour[i]);
    }
    const EditorRowView& row = view_.rows[static_cast<size_t>(selection_.TeamNo)];
    view_.shpBackColour = row.back;
    view_.shpForeColour = row.fore;
    view_.cmdSubmitEnabled = true;
    view_.editBoxesEnabled = true;
}

void TeamEditor::setText(EditBox box, std::string text) {
    if (!view_.editBoxesEnabled)
        return;
    // The parameter named text hides the method, so this-> is needed to reach it.
    this->text(box) = std::move(text);
}

// Returns a reference into the view, so assigning to it changes the box. ForeBlue leaves the
// switch and is served by the final return.
std::string& TeamEditor::text(EditBox box) {
    switch (box) {
    case EditBox::TeamName:
        return view_.txtTeamName;
    case EditBox::Skill:
        return view_.txtSkill;
    case EditBox::Coefficient:
        return view_.txtCoefficient;
    case EditBox::BackRed:
        return view_.txtBackColour[1];
    case EditBox::BackGreen:
        return view_.txtBackColour[2];
    case EditBox::BackBlue:
        return view_.txtBackColour[3];
    case EditBox::ForeRed:
        return view_.txtForeColour[1];
    case EditBox::ForeGreen:
        return view_.txtForeColour[2];
    case EditBox::ForeBlue:
        break;
    }
    return view_.txtForeColour[3];
}

// Checks the background for 1 and the foreground otherwise. The verdict is left in coloursValid_,
// which the next call overwrites, so it must be read in between.
void TeamEditor::CheckColours(int which) {
    // Without a team there are no colours to check, and nothing to save.
    if (!view_.editBoxesEnabled) {
        coloursValid_ = false;
        return;
    }
    const std::array<std::string, 4>& boxes =
        which == 1 ? view_.txtBackColour : view_.txtForeColour;
    coloursValid_ = true;
    std::array<int, 3> parts{};
    // Every box is looked at, even after one has failed.
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<std::int16_t> value = storedInteger(boxes[i + 1]);
        // A missing value covers numbers too large for 16 bits, such as 70000. The limits apply
        // after rounding half to even: 254.5 becomes 254 and passes, 255.5 becomes 256 and fails.
        if (!isNumeric(boxes[i + 1]) || !value || *value > 255 || *value < 0)
            coloursValid_ = false;
        else
            parts[i] = *value;
    }
    // The swatch changes only when all three parts are good, and several bad boxes still give one
    // message.
    if (coloursValid_)
        (which == 1 ? view_.shpBackColour : view_.shpForeColour) =
            colourValue(parts[0], parts[1], parts[2]);
    else
        messages_.error(kColourMessage);
}

// Text that is no number and a number out of range get different messages; the caller supplies
// both.
bool TeamEditor::checkNumber(const std::string& text, const char* notNumeric,
                             const char* outOfRange) {
    if (!isNumeric(text)) {
        messages_.error(notNumeric);
        return false;
    }
    const std::optional<std::int16_t> value = storedInteger(text);
    // The range is tested on the rounded value, which is the one stored: 9.5 becomes 10 and
    // passes, 9.4 becomes 9 and fails.
    if (!value || *value > 100 || *value < 10) {
        messages_.error(outOfRange);
        return false;
    }
    return true;
}

// Checks run in a fixed order and stop at the first failure, so one attempt shows at most one
// message. Nothing is written before the last check has passed.
void TeamEditor::SubmitTeam() {
    if (!view_.cmdSubmitEnabled)
        return;
    CheckColours(1);
    if (!coloursValid_)
        return;
    CheckColours(2);
    if (!coloursValid_)
        return;
    const std::string& name = view_.txtTeamName;
    const size_t nameLength = characterCount(name);
    // Measured in characters because the record stores one byte for each. The limit also keeps the
    // padding subtraction below from wrapping around.
    if (nameLength > static_cast<size_t>(kTeamNameWidth)) {
        messages_.error(kNameLengthMessage);
        return;
    }
    // Saved as it stands, such a character would come back as "?".
    if (!storableName(name)) {
        messages_.error(kNameCharactersMessage);
        return;
    }
    if (!checkNumber(view_.txtSkill, kSkillNumericMessage, kSkillRangeMessage))
        return;
    if (!checkNumber(view_.txtCoefficient, kSizeNumericMessage, kSizeRangeMessage))
        return;

    TeamRecord record;
    // Padded by characters, not bytes, so a name with accents still fills the field exactly once
    // converted.
    record.TeamName = name + std::string(static_cast<size_t>(kTeamNameWidth) - nameLength, ' ');
    // These dereferences need no test of their own: the checks above found a value in the same
    // texts, which have not changed since.
    record.TeamSkill = *storedInteger(view_.txtSkill);
    record.TeamSize = *storedInteger(view_.txtCoefficient);
    for (size_t i = 0; i < 3; ++i) {
        record.BackColour[i] = *storedInteger(view_.txtBackColour[i + 1]);
        record.ForeColour[i] = *storedInteger(view_.txtForeColour[i + 1]);
    }
    try {
        replaceTeamRecord(programFolder_,
                          countryNames_.at(static_cast<size_t>(selection_.CountryNo - 1)),
                          selection_.DivisionNo, selection_.TeamNo, record);
    } catch (const FileError& error) {
        // The file keeps its old record and the boxes what was typed, so the
        // user can try again once the disk has room.
        messages_.error(error.what());
        return;
    }
    editRecord_ = record;
    EditorRowView& row = view_.rows[static_cast<size_t>(selection_.TeamNo)];
    row.name = displayName(editRecord_);
    // CheckColours set both swatches from the boxes just saved, so the row matches the file
    // without another read.
    row.back = view_.shpBackColour;
    row.fore = view_.shpForeColour;
    row.skill = decimal(editRecord_.TeamSkill);
}

} // namespace kickdeck
