// The editor's logic: what start-up and the three choices show, and what a
// submit checks, in which order, and writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/recordfile.h"
#include "editor/editorfolder.h"

namespace kickdeck {
namespace {

using test::EditorFolder;
using test::StartedEditor;

using Errors = std::vector<std::string>;

// Checks the selection, the boxes, both swatches and the edit record against the generated data
// for that team. It fits teams as the folder was first written; after a save the expected values
// no longer apply.
void expectShowsTeam(const TeamEditor& e, int c, int d, int t) {
    const TeamRecord want = EditorFolder::team(c, d, t);
    const TeamEditView& v = e.view();
    EXPECT_EQ(e.selection(), (TeamRef{c, d, t}));
    EXPECT_EQ(v.txtTeamName, want.TeamName);
    EXPECT_EQ(v.txtSkill, std::to_string(want.TeamSkill));
    EXPECT_EQ(v.txtCoefficient, std::to_string(want.TeamSize));
    for (size_t i = 0; i < 3; ++i) {
        // The view's colour boxes count from 1 and the record's colours from 0, hence the shift by
        // one.
        EXPECT_EQ(v.txtBackColour[i + 1], std::to_string(want.BackColour[i]));
        EXPECT_EQ(v.txtForeColour[i + 1], std::to_string(want.ForeColour[i]));
    }
    EXPECT_EQ(v.shpBackColour, want.backValue());
    EXPECT_EQ(v.shpForeColour, want.foreValue());
    // The edit record holds the name as the file does, padded with spaces to 20: "C1D1T1" is
    // followed by 14 of them. A generated name must not exceed 20 characters, or the unsigned
    // subtraction would wrap.
    EXPECT_EQ(e.editRecord().TeamName, want.TeamName + std::string(20 - want.TeamName.size(), ' '));
    EXPECT_TRUE(v.cmdSubmitEnabled);
}

// Counts by the visible flag and not by the name, since a team saved with an empty name still has
// its row.
int visibleRows(const TeamEditView& v) {
    int shown = 0;
    for (int k = 1; k <= kEditorRows; ++k)
        shown += v.rows[static_cast<size_t>(k)].visible ? 1 : 0;
    return shown;
}

// The default folder has divisions of 10, 7 and 24 teams in the first country and one division of
// 3 in the second. Other tests here rely on these counts.
TEST(TeamEditorStart, ShowsTheFirstCountryDivisionAndTeam) {
    EditorFolder data;
    StartedEditor s(data);
    const TeamEditor& e = s.editor;
    EXPECT_TRUE(s.messages.asked.empty());
    EXPECT_EQ(e.countryNames(), (std::vector<std::string>{"International", "Scandia"}));
    EXPECT_EQ(e.divisionCount(), 3);
    // Division names and team counts are indexed by division number from 1, while the combo box
    // lists and their indexes start at 0.
    EXPECT_EQ(e.divisionNames()[2], "International League 2");
    EXPECT_EQ(e.divisionTeamCounts()[3], 24);
    EXPECT_EQ(e.view().cmbCountry, e.countryNames());
    EXPECT_EQ(e.view().cmbCountryIndex, 0);
    EXPECT_EQ(e.view().cmbDivision,
              (std::vector<std::string>{"International League 1", "International League 2",
                                        "International League 3"}));
    EXPECT_EQ(e.view().cmbDivisionIndex, 0);
    expectShowsTeam(e, 1, 1, 1);

    // The list previews each team's name plate.
    const EditorRowView& row = e.view().rows[4];
    EXPECT_EQ(row.name, "C1D1T4");
    EXPECT_EQ(row.skill, "44");
    EXPECT_EQ(row.back, EditorFolder::team(1, 1, 4).backValue());
    EXPECT_EQ(row.fore, EditorFolder::team(1, 1, 4).foreValue());
    EXPECT_EQ(visibleRows(e.view()), 10);
    // The first row after the ten teams, which must be hidden.
    EXPECT_FALSE(e.view().rows[11].visible);
}

TEST(TeamEditorChoices, NewDivisionOrCountryStartsAgainFromItsFirstTeam) {
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    // Moves off team 1 first; otherwise the return to team 1 after the next click could not be
    // seen.
    e.lblTeamNameClick(3);
    expectShowsTeam(e, 1, 1, 3);

    e.cmbDivisionClick(1); // 7 teams
    expectShowsTeam(e, 1, 2, 1);
    // Going from 10 teams to 7 must hide rows 8 to 10, which the previous division had shown.
    EXPECT_EQ(visibleRows(e.view()), 7);
    EXPECT_FALSE(e.view().rows[8].visible);

    e.cmbDivisionClick(2); // 24 teams
    EXPECT_EQ(visibleRows(e.view()), 24);
    // The last row of a full table can be picked like the others.
    e.lblTeamNameClick(24);
    expectShowsTeam(e, 1, 3, 24);

    e.cmbCountryClick(1);
    expectShowsTeam(e, 2, 1, 1);
    EXPECT_EQ(e.view().cmbDivision, (std::vector<std::string>{"Scandia League 1"}));
    EXPECT_EQ(e.view().cmbDivisionIndex, 0);
    EXPECT_EQ(visibleRows(e.view()), 3);
    // A hidden row cannot be picked.
    e.lblTeamNameClick(5);
    // Three rows are visible, so the click on row 5 leaves the selection at team 1.
    EXPECT_EQ(e.selection().TeamNo, 1);
    EXPECT_TRUE(s.messages.asked.empty());
}

TEST(TeamEditorChoices, AnotherTeamDiscardsTheEditsWithoutAsking) {
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    const auto before = data.snapshot();
    e.setText(EditBox::TeamName, "Renamed");
    // 999 is no valid colour. That no message follows shows that changing teams does not run the
    // checks of a submit.
    e.setText(EditBox::BackRed, "999");
    e.lblTeamNameClick(2);
    // Returning to team 1 loads it from the file again, so both the new name and the bad colour
    // are gone.
    e.lblTeamNameClick(1);
    expectShowsTeam(e, 1, 1, 1);
    EXPECT_TRUE(s.messages.asked.empty());
    EXPECT_EQ(data.snapshot(), before);
}

// ---- One field at a time ----

struct FieldCase {
    const char* label;
    // The one box that is changed. The others keep the valid values of the loaded team, so the
    // outcome depends on this text alone.
    EditBox box;
    std::string text;
    const char* message; // nullptr: saved
};

// Holds no state: each case builds its own folder and editor, so a case that saves cannot affect
// the next.
class SubmitField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SubmitField, SavesOrShowsItsOneMessage) {
    const FieldCase& c = GetParam();
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    e.lblTeamNameClick(2);
    const auto before = data.snapshot();
    e.setText(c.box, c.text);
    e.SubmitTeam();
    if (c.message) {
        // The whole list is compared, so a second message would fail the case as well as a wrong
        // one.
        EXPECT_EQ(s.messages.errors(), Errors{c.message}) << c.label;
        EXPECT_EQ(data.snapshot(), before) << c.label;
    } else {
        EXPECT_EQ(s.messages.errors(), Errors{}) << c.label;
        // The snapshots must differ, so a text that should be saved must not equal what team 2
        // already holds, or a correct save would look like none.
        EXPECT_NE(data.snapshot(), before) << c.label;
    }
}

const char* const kColour = TeamEditor::kColourMessage;

// Numbers are rounded before the range check: 9.5 becomes 10 and passes, 100.5 goes to the even
// 100 and passes, 100.6 becomes 101 and is refused. 65546 is 65536 + 10, which would pass as 10 if
// it were cut to 16 bits first. An empty or non-numeric skill or size has a message of its own,
// while the colour boxes share one for both kinds of fault.
INSTANTIATE_TEST_SUITE_P(
    Fields, SubmitField,
    ::testing::Values(
        FieldCase{"name of 20", EditBox::TeamName, std::string(20, 'N'), nullptr},
        FieldCase{"name of 21", EditBox::TeamName, std::string(21, 'N'),
                  TeamEditor::kNameLengthMessage},
        FieldCase{"20 accented letters", EditBox::TeamName,
                  [] {
                      // Each letter takes two bytes in UTF-8, so the name is 20 characters in 40
                      // bytes. It is accepted only if the length is counted in characters.
                      std::string s;
                      for (int i = 0; i < 20; ++i)
                          s += "\xC3\xA9";
                      return s;
                  }(),
                  nullptr},
        FieldCase{"empty name", EditBox::TeamName, "", nullptr},
        FieldCase{"Greek letters", EditBox::TeamName,
                  "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
                  TeamEditor::kNameCharactersMessage},
        FieldCase{"skill 10", EditBox::Skill, "10", nullptr},
        FieldCase{"skill 100", EditBox::Skill, "100", nullptr},
        FieldCase{"skill 9", EditBox::Skill, "9", TeamEditor::kSkillRangeMessage},
        FieldCase{"skill 101", EditBox::Skill, "101", TeamEditor::kSkillRangeMessage},
        FieldCase{"skill 9.5", EditBox::Skill, "9.5", nullptr},
        FieldCase{"skill 100.5", EditBox::Skill, "100.5", nullptr},
        FieldCase{"skill 100.6", EditBox::Skill, "100.6", TeamEditor::kSkillRangeMessage},
        FieldCase{"skill empty", EditBox::Skill, "", TeamEditor::kSkillNumericMessage},
        FieldCase{"skill abc", EditBox::Skill, "abc", TeamEditor::kSkillNumericMessage},
        FieldCase{"skill beyond 16 bits", EditBox::Skill, "65546", TeamEditor::kSkillRangeMessage},
        FieldCase{"size 10", EditBox::Coefficient, "10", nullptr},
        FieldCase{"size 100", EditBox::Coefficient, "100", nullptr},
        FieldCase{"size 9", EditBox::Coefficient, "9", TeamEditor::kSizeRangeMessage},
        FieldCase{"size 101", EditBox::Coefficient, "101", TeamEditor::kSizeRangeMessage},
        FieldCase{"size 9.5", EditBox::Coefficient, "9.5", nullptr},
        FieldCase{"size empty", EditBox::Coefficient, "", TeamEditor::kSizeNumericMessage},
        FieldCase{"size abc", EditBox::Coefficient, "abc", TeamEditor::kSizeNumericMessage},
        FieldCase{"size beyond 16 bits", EditBox::Coefficient, "-40000",
                  TeamEditor::kSizeRangeMessage},
        FieldCase{"back red 256", EditBox::BackRed, "256", kColour},
        FieldCase{"back green -1", EditBox::BackGreen, "-1", kColour},
        FieldCase{"back blue empty", EditBox::BackBlue, "", kColour},
        FieldCase{"fore red x", EditBox::ForeRed, "x", kColour},
        FieldCase{"fore green 70000", EditBox::ForeGreen, "70000", kColour},
        FieldCase{"back red 0", EditBox::BackRed, "0", nullptr},
        FieldCase{"fore blue 255", EditBox::ForeBlue, "255", nullptr},
        FieldCase{"back blue 255.4", EditBox::BackBlue, "255.4", nullptr}));

// ---- What is written ----

TEST(TeamEditorSubmit, ChangesExactlyTheThirtySixBytesOfThatRecord) {
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    e.cmbDivisionClick(1);
    e.lblTeamNameClick(5);
    const auto before = data.snapshot();
    // Eleven characters with the spaces. The two in front must be kept in the file; the two behind
    // vanish into the padding.
    e.setText(EditBox::TeamName, "  Nordvik  ");
    e.setText(EditBox::Skill, "9.5");
    e.setText(EditBox::Coefficient, "100.5");
    e.setText(EditBox::BackRed, "255.4");
    e.setText(EditBox::BackGreen, "0");
    e.setText(EditBox::BackBlue, "12");
    // Spaces around a number, an exponent and a plus sign are accepted: these two boxes are to
    // give 100 and 7.
    e.setText(EditBox::ForeRed, " 1e2 ");
    e.setText(EditBox::ForeGreen, "+7");
    e.setText(EditBox::ForeBlue, "200");
    e.SubmitTeam();
    EXPECT_TRUE(s.messages.asked.empty());

    const auto after = data.snapshot();
    // With equal counts, finding each old name in the new snapshot below proves that the set of
    // files is the same.
    ASSERT_EQ(after.size(), before.size()); // no file added, none lost
    for (const auto& [name, bytes] : before) {
        if (name != "Files/International2.kdk") {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
    const std::string& file = after.at("Files/International2.kdk");
    const std::string& old = before.at("Files/International2.kdk");
    // Must hold before the pieces are cut out, as substr throws when it starts past the end of the
    // string.
    ASSERT_EQ(file.size(), old.size());
    // Team 5 follows four records of 36 bytes, so it starts at byte 144 and ends at byte 179. The
    // bytes on either side must be unchanged.
    const size_t at = 36 * 4;
    EXPECT_EQ(file.substr(0, at), old.substr(0, at));
    EXPECT_EQ(file.substr(at + 36), old.substr(at + 36));

    TeamRecord want;
    want.TeamName = "  Nordvik           ";
    // 9.5 rounds to 10, and 100.5 rounds to 100 because a half goes to the even number.
    want.TeamSkill = 10;
    want.TeamSize = 100;
    want.BackColour = {255, 0, 12};
    want.ForeColour = {100, 7, 200};
    // The expected bytes come from the encoder, so this test checks which record is written and
    // with what values, not the layout of the record itself.
    const std::vector<std::uint8_t> wantBytes = encodeTeamRecord(want);
    EXPECT_EQ(file.substr(at, 36), std::string(wantBytes.begin(), wantBytes.end()));

    // The list shows the saved team; the boxes keep what was typed.
    const EditorRowView& row = e.view().rows[5];
    // The row shows the name without the spaces at either end, although the file keeps the leading
    // two.
    EXPECT_EQ(row.name, "Nordvik");
    EXPECT_EQ(row.skill, "10");
    EXPECT_EQ(row.back, colourValue(255, 0, 12));
    EXPECT_EQ(row.fore, colourValue(100, 7, 200));
    EXPECT_EQ(e.view().shpBackColour, colourValue(255, 0, 12));
    EXPECT_EQ(e.view().txtTeamName, "  Nordvik  ");
    EXPECT_EQ(e.view().txtSkill, "9.5");
    // The edit record already holds the padded form that was written, while the box still shows
    // the typed text.
    EXPECT_EQ(e.editRecord().TeamName, want.TeamName);

    // Shown again, the team reads back as saved.
    e.lblTeamNameClick(5);
    // Clicking the selected team reloads it from the file, which replaces the typed texts by the
    // stored values: "9.5" turns into "10" and "255.4" into "255".
    EXPECT_EQ(e.view().txtTeamName, "Nordvik");
    EXPECT_EQ(e.view().txtSkill, "10");
    EXPECT_EQ(e.view().txtBackColour[1], "255");
}

TEST(TeamEditorSubmit, AnEmptyNameIsTwentySpacesAndAnEmptyRow) {
    EditorFolder data;
    StartedEditor s(data);
    s.editor.setText(EditBox::TeamName, "");
    s.editor.SubmitTeam();
    EXPECT_EQ(readTeamRecord(data.folder.path(), "International", 1, 1).TeamName,
              std::string(20, ' '));
    EXPECT_EQ(s.editor.view().rows[1].name, "");
    // Whether a row is shown depends on the number of teams, so a nameless team can still be
    // clicked and renamed.
    EXPECT_TRUE(s.editor.view().rows[1].visible);
}

TEST(TeamEditorSubmit, AWesternEuropeanNameIsSavedAsTyped) {
    EditorFolder data;
    StartedEditor s(data);
    // Eleven characters in 15 bytes. The euro sign and the joined OE exist in Windows-1252 but not
    // in ISO 8859-1, so a conversion that knew just the latter would lose them.
    const std::string name = "T\xC3\xBCrkiye \xE2\x82\xAC \xC5\x92"; // Türkiye € Œ
    s.editor.setText(EditBox::TeamName, name);
    s.editor.SubmitTeam();
    EXPECT_TRUE(s.messages.asked.empty());
    EXPECT_EQ(displayName(readTeamRecord(data.folder.path(), "International", 1, 1)), name);
}

// ---- The order of the checks ----

TEST(TeamEditorSubmit, TheFirstFailingCheckIsTheOnlyMessage) {
    struct Case {
        const char* label;
        std::vector<std::pair<EditBox, std::string>> typed;
        const char* message;
    };
    // Five characters over the limit of 20, so it fails on its length.
    const std::string longName(25, 'L');
    // The faults are not always typed in the order they are checked: in the first case the name
    // comes second, in the last the skill comes first. The second case has one message for both
    // faults and so shows that it appears once. In the last, a skill out of range wins over a size
    // that is no number, so the order goes by field and not by kind of fault.
    const std::vector<Case> cases = {
        {"bad back colour and long name",
         {{EditBox::BackRed, "300"}, {EditBox::TeamName, longName}},
         TeamEditor::kColourMessage},
        {"bad back and bad font colour",
         {{EditBox::BackGreen, "x"}, {EditBox::ForeBlue, "-5"}},
         TeamEditor::kColourMessage},
        {"long name and bad skill",
         {{EditBox::TeamName, longName}, {EditBox::Skill, "abc"}},
         TeamEditor::kNameLengthMessage},
        {"bad skill and bad size",
         {{EditBox::Skill, "5"}, {EditBox::Coefficient, "abc"}},
         TeamEditor::kSkillRangeMessage},
    };
    for (const Case& c : cases) {
        EditorFolder data;
        StartedEditor s(data);
        const auto before = data.snapshot();
        for (const auto& [box, text] : c.typed)
            s.editor.setText(box, text);
        s.editor.SubmitTeam();
        // One entry in the list: the submit stops at the first failure and does not collect the
        // rest.
        EXPECT_EQ(s.messages.errors(), Errors{c.message}) << c.label;
        EXPECT_EQ(data.snapshot(), before) << c.label;
    }
}

TEST(TeamEditorSubmit, AColourThatPassedKeepsItsSwatchWhenALaterCheckFails) {
    EditorFolder data;
    StartedEditor s(data);
    s.editor.setText(EditBox::BackRed, "1");
    s.editor.setText(EditBox::ForeRed, "2");
    // The skill is checked after both colours, so by the time it fails the two swatches have been
    // updated.
    s.editor.setText(EditBox::Skill, "abc");
    s.editor.SubmitTeam();
    EXPECT_EQ(s.messages.errors(), Errors{TeamEditor::kSkillNumericMessage});
    // Only red was typed; 10 and 10 are the green and blue the team already had. The font colour
    // likewise keeps its 254 and 0.
    EXPECT_EQ(s.editor.view().shpBackColour, colourValue(1, 10, 10));
    EXPECT_EQ(s.editor.view().shpForeColour, colourValue(2, 254, 0));
    // The list row is only changed by a save.
    EXPECT_EQ(s.editor.view().rows[1].back, EditorFolder::team(1, 1, 1).backValue());
}

TEST(TeamEditorColours, ABadBoxLeavesTheSwatchAsItWas) {
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    // Red is good and blue is bad. The swatch must not take the new red by itself, so all three
    // boxes have to pass before it changes.
    e.setText(EditBox::BackBlue, "256");
    e.setText(EditBox::BackRed, "7");
    e.CheckColours(1);
    EXPECT_FALSE(e.coloursValid());
    EXPECT_EQ(s.messages.errors(), Errors{TeamEditor::kColourMessage});
    EXPECT_EQ(e.view().shpBackColour, EditorFolder::team(1, 1, 1).backValue());

    e.setText(EditBox::BackBlue, "255");
    e.CheckColours(1);
    // A check that passes clears the earlier failure, so the flag tells of the latest check and
    // not of the whole session.
    EXPECT_TRUE(e.coloursValid());
    EXPECT_EQ(e.view().shpBackColour, colourValue(7, 10, 255));
    // The font colour boxes are another swatch.
    e.setText(EditBox::ForeGreen, "");
    e.CheckColours(2);
    EXPECT_FALSE(e.coloursValid());
    // The failed font check leaves the back swatch at the value it got from the last good check.
    EXPECT_EQ(e.view().shpBackColour, colourValue(7, 10, 255));
    // One message for each of the two failed checks; the good one between them added none.
    EXPECT_EQ(s.messages.errors().size(), 2u);
}

} // namespace
} // namespace kickdeck
