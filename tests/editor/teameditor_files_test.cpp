// The editor against data files that are missing, malformed or beyond its
// tables, and a save that the disk refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fileerror.h"
#include "editor/editorfolder.h"
#include "support/filesizelimit.h"

#include <unistd.h>

namespace kickdeck {
namespace {

using test::EditorFolder;
using test::StartedEditor;

// A plain substring search. The tests pin the telling part of a message, such as a file name, and
// leave the rest of the wording free. An empty part would match any text.
bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Rows are numbered from 1 like the teams, so entry 0 is skipped and the table must hold
// kEditorRows + 1 entries.
int visibleRows(const TeamEditView& v) {
    int shown = 0;
    for (int k = 1; k <= kEditorRows; ++k)
        shown += v.rows[static_cast<size_t>(k)].visible ? 1 : 0;
    return shown;
}

// Start-up has to throw here. The damaged division lists below are reported through the message
// box instead and leave the editor running.
TEST(TeamEditorFiles, WithoutAReadableMasterListThereIsNothingToEdit) {
    // A null content means the file is removed. The third entry promises 2 countries and lists
    // one; the last has a well-formed count and row, but its name would lead out of the folder.
    const std::vector<std::pair<const char*, const char*>> masters = {
        {"missing", nullptr},
        {"no countries", "0\r\n"},
        {"cut short", "2\r\n\"International\",3\r\n"},
        {"a path for a name", "1\r\n\"../International\",3\r\n"}};
    for (const auto& [label, content] : masters) {
        EditorFolder data;
        if (content)
            data.folder.write("Files/master.kdk", content);
        else
            std::filesystem::remove(data.folder.path() / "Files" / "master.kdk");
        RecordingMessages messages;
        ShellState shell;
        // Built by hand because the exception from StartUp is what the test is after, and the try
        // block has to surround that one call.
        TeamEditor editor(messages);
        editor.SetFolders(shell, data.folder.path());
        try {
            editor.StartUp();
            ADD_FAILURE() << label << ": started";
        } catch (const FileError& error) {
            // Another exception type is not caught here and fails the test, so the error must be a
            // FileError as well as name the master list.
            EXPECT_TRUE(mentions(error.what(), "master.kdk")) << label << ": " << error.what();
        }
    }
}

TEST(TeamEditorFiles, ABrokenDivisionListShowsNoTeamsAndSavesNothing) {
    // A row is a team count and then a league name. "10" alone therefore has a valid count and
    // lacks its name.
    const std::vector<std::pair<const char*, const char*>> lists = {
        {"missing", nullptr}, {"not a number", "ten,\"League\"\r\n"}, {"cut short", "10\r\n"}};
    for (const auto& [label, content] : lists) {
        EditorFolder data;
        if (content)
            data.folder.write("Files/International.kdk", content);
        else
            std::filesystem::remove(data.folder.path() / "Files" / "International.kdk");
        // Taken after the damage is done, so a later difference can only come from the editor.
        const auto before = data.snapshot();
        StartedEditor s(data);
        // An ASSERT, because the next check indexes the first error and would read past the end of
        // an empty list.
        ASSERT_EQ(s.messages.errors().size(), 1u) << label;
        EXPECT_TRUE(mentions(s.messages.errors()[0], "International.kdk")) << label;
        const TeamEditView& v = s.editor.view();
        EXPECT_TRUE(v.cmbDivision.empty()) << label;
        EXPECT_EQ(visibleRows(v), 0) << label;
        EXPECT_FALSE(v.cmdSubmitEnabled) << label;
        EXPECT_EQ(v.txtTeamName, "") << label;
        // Called directly although the button is disabled: the refusal must be in SubmitTeam
        // itself, not just in the button's state.
        s.editor.SubmitTeam();
        EXPECT_EQ(data.snapshot(), before) << label;

        // The other country still works.
        s.editor.cmbCountryClick(1);
        // The combo index counts from 0, so 1 is the second country. Test names spell out country,
        // division and team, here 2, 1 and 1.
        EXPECT_EQ(s.editor.view().txtTeamName, "C2D1T1") << label;
        // Still the one error from start-up; changing country must not add another.
        EXPECT_EQ(s.messages.errors().size(), 1u) << label;
    }
}

TEST(TeamEditorFiles, MoreThanTwelveDivisionsListsTheFirstTwelve) {
    // Thirteen divisions of two teams each, one more than the editor's table takes.
    EditorFolder data({{"International", std::vector<int>(13, 2)}});
    StartedEditor s(data);
    ASSERT_EQ(s.messages.errors().size(), 1u);
    EXPECT_TRUE(mentions(s.messages.errors()[0], "International.kdk"));
    EXPECT_TRUE(mentions(s.messages.errors()[0], "13 divisions"));
    EXPECT_TRUE(mentions(s.messages.errors()[0], "line 13")) << s.messages.errors()[0];
    EXPECT_EQ(s.editor.divisionCount(), 12);
    EXPECT_EQ(s.editor.view().cmbDivision.size(), 12u);
    EXPECT_EQ(s.editor.view().txtTeamName, "C1D1T1");
}

TEST(TeamEditorFiles, ATeamCountAboveTwentyFourListsTheFirstTwentyFour) {
    EditorFolder data({{"International", {30}}});
    StartedEditor s(data);
    ASSERT_EQ(s.messages.errors().size(), 1u);
    EXPECT_TRUE(mentions(s.messages.errors()[0], "30 teams")) << s.messages.errors()[0];
    EXPECT_TRUE(mentions(s.messages.errors()[0], "International.kdk\", line 1, item 1"))
        << s.messages.errors()[0];
    EXPECT_EQ(visibleRows(s.editor.view()), 24);
    // The last row that fits holds team 24, so the cut is made at the end of the list and not at
    // its start.
    EXPECT_EQ(s.editor.view().rows[24].name, "C1D1T24");
}

// Both ways a team file can disagree with the division list: too few bytes for the count listed,
// and no file at all.
TEST(TeamEditorFiles, AShortOrMissingTeamFileShowsNoTeamsAndIsNeverWritten) {
    for (const bool missing : {false, true}) {
        EditorFolder data;
        const auto file = data.folder.path() / "Files" / "International2.kdk";
        if (missing)
            std::filesystem::remove(file);
        else
            std::filesystem::resize_file(file, 36 * 6 + 20); // 7 teams listed
        // The size set above is 236 bytes: six whole 36-byte records and 20 bytes of a seventh.
        // The message must count whole records, so it says 6.
        const auto before = data.snapshot();
        StartedEditor s(data);
        // Index 1 is division 2, whose teams are in International2.kdk. Start-up showed division 1
        // and reported nothing, so the one error comes from this click.
        s.editor.cmbDivisionClick(1);
        ASSERT_EQ(s.messages.errors().size(), 1u);
        EXPECT_TRUE(mentions(s.messages.errors()[0], "International2.kdk"))
            << s.messages.errors()[0];
        if (!missing)
            EXPECT_TRUE(mentions(s.messages.errors()[0], "holds 6 team records, but line 2 of"))
                << s.messages.errors()[0];
        EXPECT_EQ(visibleRows(s.editor.view()), 0);
        EXPECT_FALSE(s.editor.view().cmdSubmitEnabled);
        // With no row visible the click has no team to pick, and the submit after it must neither
        // extend the short file nor create the missing one.
        s.editor.lblTeamNameClick(1);
        s.editor.SubmitTeam();
        EXPECT_EQ(data.snapshot(), before);

        // Back to a good division, everything works again.
        s.editor.cmbDivisionClick(0);
        EXPECT_EQ(s.editor.view().txtTeamName, "C1D1T1");
        EXPECT_TRUE(s.editor.view().cmdSubmitEnabled);
    }
}

// A count of 0 is valid data and not a fault, so start-up lands on the empty first division
// without a message.
TEST(TeamEditorFiles, ADivisionOfNoTeamsHasNothingToSubmit) {
    EditorFolder data({{"International", {0, 2}}});
    StartedEditor s(data);
    EXPECT_TRUE(s.messages.asked.empty());
    EXPECT_EQ(visibleRows(s.editor.view()), 0);
    EXPECT_FALSE(s.editor.view().cmdSubmitEnabled);
    // Checked before the submit too, so that the check after it shows the submit created no file.
    EXPECT_FALSE(std::filesystem::exists(data.folder.path() / "Files" / "International1.kdk"));
    s.editor.SubmitTeam();
    EXPECT_FALSE(std::filesystem::exists(data.folder.path() / "Files" / "International1.kdk"));
}

// Regression: an empty division after a full one kept the last team's
// swatches and let its colour boxes be typed into and checked, each check
// popping the colour message.
TEST(TeamEditorFiles, AnEmptyDivisionHasNothingToEditAndBlankSwatches) {
    EditorFolder data({{"International", {0, 2}}});
    StartedEditor s(data);
    s.editor.cmbDivisionClick(1);
    // These two ASSERTs make sure there was something to clear. Had the swatch been blank already,
    // the checks after the next click would prove nothing.
    ASSERT_TRUE(s.editor.view().editBoxesEnabled);
    ASSERT_NE(s.editor.view().shpBackColour, kBlankSwatch);
    s.editor.cmbDivisionClick(0);
    const TeamEditView& v = s.editor.view();
    EXPECT_FALSE(v.editBoxesEnabled);
    EXPECT_FALSE(v.cmdSubmitEnabled);
    EXPECT_EQ(v.shpBackColour, kBlankSwatch);
    EXPECT_EQ(v.shpForeColour, kBlankSwatch);
    // The text must be dropped, not stored. Entry 1 of the colour boxes is red, as they too count
    // from 1.
    s.editor.setText(EditBox::BackRed, "999");
    EXPECT_EQ(v.txtBackColour[1], "");
    // 1 checks the back colour and 2 the font colour. Empty colour boxes are an error for a real
    // team, so both calls must stop before they look at the boxes.
    s.editor.CheckColours(1);
    s.editor.CheckColours(2);
    EXPECT_TRUE(s.messages.asked.empty());
    EXPECT_EQ(v.shpBackColour, kBlankSwatch);

    // A division with teams takes edits again.
    s.editor.cmbDivisionClick(1);
    EXPECT_TRUE(v.editBoxesEnabled);
    // The same text that was ignored above now brings the message, so the earlier silence came
    // from the empty division and not from the value.
    s.editor.setText(EditBox::BackRed, "999");
    s.editor.CheckColours(1);
    EXPECT_EQ(s.messages.errors(), std::vector<std::string>{TeamEditor::kColourMessage});
}

TEST(TeamEditorFiles, AMissingBackdropIsToldAndTheEditorStillWorks) {
    EditorFolder data;
    std::filesystem::remove(data.folder.path() / "Files" / "SkinBackdrop.txt");
    StartedEditor s(data);
    ASSERT_EQ(s.messages.errors().size(), 1u);
    EXPECT_TRUE(mentions(s.messages.errors()[0], "SkinBackdrop.txt"));
    // Without the backdrop file no pictures folder is set, but the teams are loaded all the same.
    EXPECT_EQ(s.shell.PicturesFolder, "");
    EXPECT_EQ(s.editor.view().txtTeamName, "C1D1T1");

    // The cardset is none of the editor's business.
    EditorFolder noCards;
    std::filesystem::remove(noCards.folder.path() / "Files" / "SkinCards.txt");
    StartedEditor t(noCards);
    EXPECT_TRUE(t.messages.asked.empty());
    EXPECT_EQ(t.shell.PicturesFolder, noCards.folder.folder() + "pictures/Stadium/");
}

TEST(TeamEditorFiles, ASaveTheDiskRefusesKeepsTheOldRecordAndWhatWasTyped) {
    EditorFolder data;
    StartedEditor s(data);
    TeamEditor& e = s.editor;
    e.lblTeamNameClick(3);
    const auto before = data.snapshot();
    e.setText(EditBox::TeamName, "Full Disk United");
    {
        // Ten records of 36 bytes make the 360. Team 3 occupies bytes 72 to 107, so the limit cuts
        // through its record, and a rewrite of the whole file would stop at byte 100 as well. The
        // block ends the limit before the second submit.
        test::FileSizeLimit full(100); // the team file is 360 bytes
        e.SubmitTeam();
    }
    ASSERT_EQ(s.messages.errors().size(), 1u);
    EXPECT_TRUE(mentions(s.messages.errors()[0], "International1.kdk")) << s.messages.errors()[0];
    // The snapshot covers the folder, so a half-written file left behind would show up here as
    // well as a damaged record.
    EXPECT_EQ(data.snapshot(), before);
    EXPECT_EQ(e.view().txtTeamName, "Full Disk United");
    EXPECT_EQ(e.view().rows[3].name, "C1D1T3");

    // Once there is room, the same submit saves.
    e.SubmitTeam();
    // The count stays at the one error of the refused save.
    EXPECT_EQ(s.messages.errors().size(), 1u);
    EXPECT_EQ(displayName(readTeamRecord(data.folder.path(), "International", 1, 3)),
              "Full Disk United");
    EXPECT_EQ(e.view().rows[3].name, "Full Disk United");
}

TEST(TeamEditorFiles, AReadOnlyTeamFileIsNotReplaced) {
    // Permission bits do not stop the superuser, so the save would succeed and the test would fail
    // for the wrong reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    EditorFolder data;
    const auto file = data.folder.path() / "Files" / "International1.kdk";
    // The owner keeps the right to read, so start-up and the snapshots work and the submit is the
    // first step to meet the refusal.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    StartedEditor s(data);
    const auto before = data.snapshot();
    s.editor.setText(EditBox::TeamName, "Locked");
    s.editor.SubmitTeam();
    ASSERT_EQ(s.messages.errors().size(), 1u);
    EXPECT_TRUE(mentions(s.messages.errors()[0], "read-only"));
    EXPECT_EQ(data.snapshot(), before);
}

} // namespace
} // namespace kickdeck
