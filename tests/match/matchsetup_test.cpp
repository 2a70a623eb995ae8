/*
 * Set-up text and team records are written to a temporary folder and loaded through the engine,
 * and the tests then read back the match state and the labels, colours and pictures on the screen.
 * Two small lookups, the word for a form value and the opposite side, are checked by themselves.
 * Bad input must raise a FileError before the match already loaded is touched.
 */
#include <gtest/gtest.h>

#include "base/fileerror.h"
#include "matchfixture.h"

namespace kickdeck::test {
namespace {

TEST(FormWordTest, EveryBandAndBeyondTheRange) {
    // The words are not symmetrical at the ends: 10 is Godlike but 11 falls back to Unbeatable,
    // and -10 is Abysmal but -11 falls back to Disastrous.
    const std::pair<int, const char*> cases[] = {
        {11, "Unbeatable"}, {10, "Godlike"},    {9, "Unbeatable"},  {8, "Unbeatable"},
        {7, "Excellent"},   {6, "Excellent"},   {5, "Very Good"},   {4, "Very Good"},
        {3, "Good"},        {2, "Good"},        {1, "Average"},     {0, "Average"},
        {-1, "Average"},    {-2, "Lacklustre"}, {-3, "Lacklustre"}, {-4, "Bad"},
        {-5, "Bad"},        {-6, "Very Bad"},   {-7, "Very Bad"},   {-8, "Disastrous"},
        {-9, "Disastrous"}, {-10, "Abysmal"},   {-11, "Disastrous"}};
    for (auto [form, word] : cases)
        EXPECT_STREQ(FormWord(form), word) << "form " << form;
}

TEST(OtherSideTest, MapsSidesAndRejectsTheRest) {
    EXPECT_EQ(OtherSide(1), 2);
    EXPECT_EQ(OtherSide(2), 1);
    // Anything but 1 or 2 gives 0, which is no side at all.
    EXPECT_EQ(OtherSide(0), 0);
    EXPECT_EQ(OtherSide(3), 0);
}

using SetUpTest = MatchFixture;

TEST_F(SetUpTest, ReadsSidesSkillsFormAndHomeAdvantage) {
    // The leading spaces in the stored name must be gone wherever the name is shown, including
    // inside the options caption.
    writeTeamRecord(folder.path(), "International", 1, 1, makeTeam("  Northland", 60));
    writeTeamRecord(folder.path(), "International", 1, 2, makeTeam("South Isles", 80));
    SetUpLines lines;
    lines.side1 = "1,1,1,#FALSE#,-2,0";
    lines.side2 = "1,1,2,#TRUE#,5,0";
    lines.competition = "\"VALO 2004 - Final\",#FALSE#,#FALSE#,#FALSE#,#FALSE#";
    lines.scores = "2,1,#TRUE#";
    // The last line carries one item here instead of three, and the set-up must still load.
    lines.last = "#FALSE#";
    load(lines, 2);

    const MatchState& s = engine.state();
    const MatchView& v = engine.view();
    EXPECT_EQ(s.side(2).Skill, 79); // 80 + 5 - 6
    // The label leaves out form: 80 - 6 gives 74, while the skill used in play is 79. Side 1
    // likewise shows 60 but plays at 60 - 2 = 58.
    EXPECT_EQ(v.lblSkills[2].text, "Skill: 74");
    EXPECT_EQ(s.side(1).Skill, 58);
    EXPECT_EQ(v.lblSkills[1].text, "Skill: 60");
    EXPECT_EQ(v.lblForm[1].text, "Form: Lacklustre");
    EXPECT_EQ(v.lblForm[2].text, "Form: Very Good");
    EXPECT_EQ(v.lblTeamName[1].text, "Northland");
    EXPECT_EQ(v.lblTactics[1].text, "Northland Options");
    EXPECT_EQ(v.lblTeamName[1].back, colourValue(200, 0, 0));
    EXPECT_EQ(v.lblForm[1].fore, colourValue(255, 255, 255));
    EXPECT_EQ(v.cmdAllOut[2].back, colourValue(200, 0, 0));
    EXPECT_EQ(v.picUser[1].name, "CPU.gif");
    EXPECT_EQ(v.picUser[2].name, "Human.gif");
    EXPECT_EQ(v.lblScore[1].text, "2");
    EXPECT_EQ(v.lblScore[2].text, "1");
    EXPECT_EQ(s.side(1).FirstLegScore, 1);
    EXPECT_EQ(s.side(2).FirstLegScore, 2);
    EXPECT_EQ(v.lblCompetitionName.text, "VALO 2004 - Final");
    EXPECT_EQ(s.KickOffSide, 2); // not both extra time and home advantage: drawn
    EXPECT_EQ(s.Period, 0);
    EXPECT_FALSE(v.countsVisible);
    EXPECT_EQ(v.pic[7].picture.name, "CardBack.bmp");
    EXPECT_EQ(v.cmdKickOffCaption, "Continue");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(SetUpTest, ExtraTimeWithHomeAdvantageAlwaysKicksOffSideOneWithoutADraw) {
    writeTeams();
    SetUpLines lines;
    lines.competition = "\"Cup\",#TRUE#,#FALSE#,#TRUE#,#FALSE#";
    lines.scores = "0,0,#TRUE#";
    folder.write("Files/Temp.kdk", lines.text());
    engine.Load(); // no draw queued: drawing would throw
    EXPECT_EQ(engine.state().KickOffSide, 1);
}

TEST_F(SetUpTest, CountryDecidesTheTeamFileStem) {
    writeTeamRecord(folder.path(), "", 4, 1, makeTeam("Plain Four", 50));
    writeTeamRecord(folder.path(), "International", 4, 3, makeTeam("Intl Four", 55));
    SetUpLines lines;
    // The first item of a side line picks the stem, 2 for the plain files and 1 for the
    // International ones. The second is the file number and the third the record in it, so both
    // sides read a file numbered 4 but with different stems.
    lines.side1 = "2,4,1,#TRUE#,0,0";
    lines.side2 = "1,4,3,#TRUE#,0,0";
    load(lines);
    EXPECT_EQ(engine.state().side(1).name, "Plain Four");
    EXPECT_EQ(engine.state().side(2).name, "Intl Four");
}

TEST_F(SetUpTest, BadFilesAreFileErrorsAndLeaveTheMatchAlone) {
    writeTeams();
    load();
    // The name from the good load is the witness that a failed set-up changed nothing.
    const std::string before = engine.state().side(1).name;

    struct Case {
        const char* what;
        std::string temp; // empty: no file
    };
    SetUpLines shortFile;
    shortFile.scores = "0";
    shortFile.last = "";
    SetUpLines badBool;
    badBool.side1 = "1,1,1,yes,0,0";
    SetUpLines missingTeamFile;
    missingTeamFile.side2 = "1,9,1,#TRUE#,0,0";
    SetUpLines pastTheEnd;
    // Only records 1 and 2 were written to this file, so record 7 lies beyond its end.
    pastTheEnd.side2 = "1,1,7,#TRUE#,0,0";
    const Case cases[] = {{"missing set-up", ""},
                          {"short set-up", shortFile.text()},
                          {"malformed item", badBool.text()},
                          {"missing team file", missingTeamFile.text()},
                          {"team past the end", pastTheEnd.text()}};
    for (const Case& c : cases) {
        // The previous case's file must go first, or the case with no file would read it. Removing
        // a file that is not there is no error.
        std::filesystem::remove(folder.path() / "Files" / "Temp.kdk");
        if (!c.temp.empty())
            folder.write("Files/Temp.kdk", c.temp);
        EXPECT_THROW(engine.SetUpMatch(), FileError) << c.what;
        EXPECT_EQ(engine.state().side(1).name, before) << c.what;
    }
}

TEST_F(SetUpTest, TempFileNameIgnoresLetterCase) {
    writeTeams();
    // The name is written in capitals, while the other tests use Temp.kdk; the load must find it
    // either way.
    folder.write("Files/TEMP.KDK", SetUpLines{}.text());
    random.pushBetween(1, 2, 2);
    engine.Load();
    EXPECT_EQ(engine.state().side(2).name, "South Isles");
}

} // namespace
} // namespace kickdeck::test
