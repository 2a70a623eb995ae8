/*
 * Drives the team selection screen without a window: small data files go into a temporary folder,
 * a TeamSelection loads them and receives clicks, and the tests check its view and the files it
 * leaves. SelectionFolder builds the data and holds the recorded messages, so it has to outlive
 * the selection made from it. Everything must be on disk before Load, entrant lists included. View
 * arrays are indexed from 1, and their rows are reused when the division changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fileerror.h"
#include "support/recordingmessages.h"
#include "support/tempfolder.h"
#include "teams/teamfiles.h"
#include "teams/teamselection.h"

namespace kickdeck {
namespace {

using test::TempFolder;

// A game folder with one country of `teamCounts.size()` divisions; team t of
// division d is named "D<d>T<t>" with skill 40 + t and colours that tell the
// division and team apart.
class SelectionFolder {
  public:
    explicit SelectionFolder(std::vector<int> teamCounts, std::string mode = "Friendly")
        : teamCounts_(std::move(teamCounts)) {
        folder.write("Files/master.kdk",
                     "1\r\n\"International\"," + std::to_string(teamCounts_.size()) + "\r\n");
        std::string divisions;
        for (size_t d = 1; d <= teamCounts_.size(); ++d) {
            divisions +=
                std::to_string(teamCounts_[d - 1]) + ",\"Group " + std::to_string(d) + "\"\r\n";
            for (int t = 1; t <= teamCounts_[d - 1]; ++t) {
                TeamRecord team;
                team.TeamName = "D" + std::to_string(d) + "T" + std::to_string(t);
                team.TeamSkill = static_cast<std::int16_t>(40 + t);
                team.TeamSize = 20;
                // Team 4 of division 2 gets back colour 2,4,0 and fore colour 255,255,4, so a view
                // that swapped the two, or took a row from another division, would fail the colour
                // checks.
                team.BackColour = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(t), 0};
                team.ForeColour = {255, 255, static_cast<std::int16_t>(t)};
                writeTeamRecord(folder.path(), "International", static_cast<int>(d), t, team);
            }
        }
        folder.write("Files/International.kdk", divisions);
        setMode(mode);
    }

    void setMode(const std::string& mode) const {
        folder.write("Files/temp.kdk", "\"" + mode + "\"\r\n");
    }

    // Keeps the order of refs, which matters: the first entrant decides the division a
    // championship opens on, and without free choice the list order is also the order of the
    // written file.
    void writeEntrants(const std::string& baseName, const std::vector<TeamRef>& refs) const {
        std::string text;
        for (const TeamRef& r : refs)
            text += std::to_string(r.CountryNo) + "," + std::to_string(r.DivisionNo) + "," +
                    std::to_string(r.TeamNo) + "\r\n";
        folder.write("Files/" + baseName + "teams.kdk", text);
    }

    // Loads before returning, so a FileError would escape from here. A test that expects one
    // constructs the TeamSelection itself and goes through loadError.
    TeamSelection friendly() {
        TeamSelection s(folder.path(), "Friendly", {}, messages);
        s.Load();
        return s;
    }

    // Replaces the constructor's "Friendly" in the mode file before loading. The entrant file
    // named by the choice must already exist, so writeEntrants comes before this call.
    TeamSelection championship(const ChampionshipChoice& choice) {
        setMode("Tournament");
        TeamSelection s(folder.path(), "Tournament", choice, messages);
        s.Load();
        return s;
    }

    TempFolder folder;
    test::RecordingMessages messages;

  private:
    std::vector<int> teamCounts_;
};

TEST(TeamSelectionLoad, FriendlyOpensOnDivisionTwoWithNothingChosen) {
    SelectionFolder data({3, 12, 2});
    TeamSelection s = data.friendly();
    const TeamSelectionView& v = s.view();
    EXPECT_EQ(s.CurrentCountry(), 1);
    EXPECT_EQ(s.CurrentDivision(), 2);
    EXPECT_EQ(v.lblPlayerNumber, "Players - 0/2");
    EXPECT_FALSE(v.cmdConfirmEnabled);
    EXPECT_EQ(v.lblChosenTeam, "Please Choose Team(s)");
    EXPECT_FALSE(v.lblSkillVisible);
    EXPECT_FALSE(v.swatchesVisible);
    // Three divisions listed, the other three league labels hidden.
    EXPECT_EQ(v.lblLeague[1].caption, "Group 1");
    EXPECT_TRUE(v.lblLeague[3].visible);
    EXPECT_FALSE(v.lblLeague[4].visible);
    // Division 2 holds 12 teams: the first 10 are listed, in their colours.
    EXPECT_EQ(v.lblTeam[1].caption, "D2T1");
    EXPECT_EQ(v.lblTeam[10].caption, "D2T10");
    EXPECT_TRUE(v.lblTeam[10].visible);
    EXPECT_EQ(v.lblTeam[4].backColour, colourValue(2, 4, 0));
    EXPECT_EQ(v.lblTeam[4].foreColour, colourValue(255, 255, 4));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(v.picSelected[static_cast<size_t>(i)], "");
}

TEST(TeamSelectionLoad, ListsAtMostSixDivisionsAndShowsFewerTeams) {
    // Division 2 is the one opened and has 2 teams, so row 2 shows and row 3 is hidden.
    SelectionFolder data({1, 2, 1, 1, 1, 1, 1, 1});
    TeamSelection s = data.friendly();
    EXPECT_TRUE(s.view().lblLeague[6].visible);
    EXPECT_EQ(s.view().lblLeague[6].caption, "Group 6");
    EXPECT_TRUE(s.view().lblTeam[2].visible);
    EXPECT_FALSE(s.view().lblTeam[3].visible);
}

TEST(TeamSelectionLoad, SingleDivisionOpensOnAnEmptySecondDivision) {
    // {4} is a list of one count, so there is one division of four teams. The screen still opens
    // on division 2, which must give hidden rows and not an error; clicking league 1 then fills
    // them.
    SelectionFolder data({4});
    TeamSelection s = data.friendly();
    EXPECT_EQ(s.CurrentDivision(), 2);
    EXPECT_FALSE(s.view().lblTeam[1].visible);
    s.lblLeagueClick(1);
    EXPECT_EQ(s.view().lblTeam[4].caption, "D1T4");
}

// What Load throws, or "" when it loads.
std::string loadError(TeamSelection& s) {
    // Turns the exception into text that callers can search for a file name. Exceptions of other
    // types pass through and fail the test.
    try {
        s.Load();
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

// One file of a good folder is missing, or holds more than the screen's
// tables; the error names that file.
struct BrokenDataCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the folder
    // arrives as the argument.
    void (*damage)(const SelectionFolder&);
    const char* names;
};

const BrokenDataCase kBrokenData[] = {
    {"no mode file",
     [](const SelectionFolder& d) {
         std::filesystem::remove(d.folder.path() / "Files" / "temp.kdk");
     },
     "temp.kdk"},
    {"four countries, more than the screen keeps controllers for",
     [](const SelectionFolder& d) {
         // Countries A, B and C have no files of their own. The expected error names master.kdk,
         // so the count has to be rejected before those files matter.
         d.folder.write("Files/master.kdk",
                        "4\r\n\"International\",2\r\n\"A\",1\r\n\"B\",1\r\n\"C\",1\r\n");
     },
     "master.kdk"},
    {"twelve divisions",
     [](const SelectionFolder& d) {
         d.folder.write("Files/master.kdk", "1\r\n\"International\",12\r\n");
     },
     "master.kdk"},
    {"the division list promises more teams than the team file holds",
     [](const SelectionFolder& d) {
         // Division 2 was written with 2 teams and now claims 5. It is the division Load opens, so
         // the records in International2.kdk run out after the second.
         d.folder.write("Files/International.kdk", "2,\"Group 1\"\r\n5,\"Group 2\"\r\n");
     },
     "International2.kdk"},
};

TEST(TeamSelectionLoad, MissingOrOversizedDataIsAFileError) {
    for (const BrokenDataCase& c : kBrokenData) {
        SelectionFolder data({2, 2});
        c.damage(data);
        TeamSelection s(data.folder.path(), "Friendly", {}, data.messages);
        const std::string error = loadError(s);
        // A load that succeeds gives an empty error, in which no file name is found, so that fails
        // here too.
        EXPECT_NE(error.find(c.names), std::string::npos) << c.what << ": " << error;
    }
}

// A friendly on three divisions of 3, 5 and 6 teams, opened on division 2.
class TeamSelectionFriendly : public ::testing::Test {
  protected:
    // Declared before s because members are initialised in this order and s is loaded from data.
    // GoogleTest makes a new fixture for each test, so no clicks carry over.
    SelectionFolder data{{3, 5, 6}};
    TeamSelection s = data.friendly();
};

TEST_F(TeamSelectionFriendly, ThreeClicksCycleComputerHumanNone) {
    struct Step {
        const char* icon;
        const char* count;
        const char* chosen;
    };
    // The second click changes the controller and not the number of teams, so the count stays at
    // 1/2; the third gives the place back and resets the label.
    const Step steps[] = {{"CPU.gif", "Players - 1/2", "D2T3"},
                          {"Human.gif", "Players - 1/2", "D2T3"},
                          {"", "Players - 0/2", "Please Choose Team(s)"}};
    for (const Step& step : steps) {
        s.lblTeamClick(3);
        EXPECT_EQ(s.view().picSelected[3], step.icon);
        EXPECT_EQ(s.view().lblPlayerNumber, step.count);
        EXPECT_EQ(s.view().lblChosenTeam, step.chosen);
    }
    EXPECT_FALSE(s.view().lblSkillVisible);
    EXPECT_FALSE(s.view().swatchesVisible);
}

TEST_F(TeamSelectionFriendly, ClickShowsNameSkillAndSwatches) {
    s.lblTeamClick(5);
    const TeamSelectionView& v = s.view();
    EXPECT_EQ(v.lblChosenTeam, "D2T5");
    EXPECT_EQ(v.lblSkill, "Skill: 45");
    EXPECT_TRUE(v.lblSkillVisible);
    EXPECT_TRUE(v.swatchesVisible);
    EXPECT_EQ(v.shpShirt, colourValue(2, 5, 0));
    EXPECT_EQ(v.shpShorts, colourValue(255, 255, 5));
    // Choosing a division leaves the chosen-team display alone.
    s.lblLeagueClick(1);
    EXPECT_EQ(s.view().lblChosenTeam, "D2T5");
}

TEST_F(TeamSelectionFriendly, ThirdTeamRefusedUntilOneIsRemoved) {
    // Each step clicks teams, then the screen shows the count, Continue and
    // team 3's icon (and, where given, the chosen team).
    struct Step {
        std::vector<int> clicks;
        int chosen;
        const char* players;
        bool confirm;
        const char* icon3;
        const char* chosenTeam;
    };
    // The steps share one selection, so each starts where the last one ended. Team 1 is on
    // computer after the first step: its next click makes it human and the one after removes it,
    // taking the count from 2 to 1 and disabling Continue. Team 3 then gets the place it was
    // refused before.
    const Step steps[] = {
        {{1, 2}, 2, "Players - 2/2", true, "", nullptr},
        {{3}, 2, "Players - 2/2", true, "", "D2T2"}, // refused: the last chosen stays
        // Team 1 to human, then removed: a place is free again.
        {{1, 1}, 1, "Players - 1/2", false, "", nullptr},
        {{3}, 2, "Players - 2/2", true, "CPU.gif", nullptr},
    };
    for (const Step& step : steps) {
        for (int team : step.clicks)
            s.lblTeamClick(team);
        EXPECT_EQ(s.ChosenCount(), step.chosen);
        EXPECT_EQ(s.view().lblPlayerNumber, step.players);
        EXPECT_EQ(s.view().cmdConfirmEnabled, step.confirm);
        EXPECT_EQ(s.view().picSelected[3], step.icon3);
        // A null pointer must not reach the comparison with a string.
        if (step.chosenTeam) {
            EXPECT_EQ(s.view().lblChosenTeam, step.chosenTeam);
        }
    }
}

TEST_F(TeamSelectionFriendly, SwitchingDivisionKeepsTheIcons) {
    // Two clicks make team 4 of division 2 human. Division 1 has three teams, so showing it must
    // clear the icon in row 4, and going back has to restore that icon from the stored choice.
    s.lblTeamClick(4);
    s.lblTeamClick(4);
    s.lblLeagueClick(1);
    EXPECT_EQ(s.view().picSelected[4], "");
    s.lblTeamClick(2);
    s.lblLeagueClick(2);
    EXPECT_EQ(s.view().picSelected[4], "Human.gif");
    s.lblLeagueClick(1);
    EXPECT_EQ(s.view().picSelected[2], "CPU.gif");
    EXPECT_EQ(s.view().lblPlayerNumber, "Players - 2/2");
}

TEST_F(TeamSelectionFriendly, TwoComputerTeamsAreRefusedAndNothingIsWritten) {
    // One click each leaves both teams on computer. With 2/2 chosen Continue is enabled, so the
    // refusal comes from the missing human and not from the number of teams.
    s.lblTeamClick(1);
    s.lblTeamClick(2);
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Stay);
    ASSERT_EQ(data.messages.errors(),
              std::vector<std::string>{"Please select at least 1 human player"});
    // The mode file is still there, untouched.
    EXPECT_EQ(data.folder.read("Files/temp.kdk"), "\"Friendly\"\r\n");
    EXPECT_EQ(s.view().picSelected[1], "CPU.gif");
    EXPECT_EQ(s.ChosenCount(), 2);
}

TEST_F(TeamSelectionFriendly, GridOrderNotClickOrderDecidesLineOne) {
    // The human team is chosen first but lies in division 3, so it comes second in the file: 1,2,2
    // precedes 1,3,5. Its #TRUE# must move with it.
    s.lblLeagueClick(3);
    s.lblTeamClick(5);
    s.lblTeamClick(5); // human
    s.lblLeagueClick(2);
    s.lblTeamClick(2); // computer
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Match);
    EXPECT_TRUE(data.messages.asked.empty());
    // Written over the mode file, which is the same file in another case.
    EXPECT_EQ(data.folder.read("Files/Temp.kdk"), "1,2,2,#FALSE#,0,0\r\n"
                                                  "1,3,5,#TRUE#,0,0\r\n"
                                                  "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n"
                                                  "0,0,#FALSE#\r\n"
                                                  "#FALSE#,0,0\r\n");
}

TEST_F(TeamSelectionFriendly, BackGoesToTheTitleAndWritesNothing) {
    s.lblTeamClick(1);
    EXPECT_EQ(s.cmdBackClick(), TeamSelectNext::Title);
    EXPECT_EQ(data.folder.read("Files/temp.kdk"), "\"Friendly\"\r\n");
}

TEST_F(TeamSelectionFriendly, ContinueDisabledDoesNothing) {
    // One team of two leaves Continue disabled, yet the handler can still be called directly. It
    // has to return Stay silently, unlike two computer teams, which bring up a message.
    s.lblTeamClick(1);
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Stay);
    EXPECT_TRUE(data.messages.asked.empty());
}

// ---- The championship ----

std::vector<TeamRef> entrants(int count, int division) {
    // Teams 1 to count of one division in country 1: entrants(4, 2) gives 1,2,1 to 1,2,4.
    std::vector<TeamRef> refs;
    for (int t = 1; t <= count; ++t)
        refs.push_back({1, division, t});
    return refs;
}

TEST(TeamSelectionChampionship, WithoutFreeChoiceEntrantsToggleAndOthersAreRefused) {
    SelectionFolder data({5, 4, 10, 10});
    // Entrants in divisions 3 and 4, listed out of grid order.
    std::vector<TeamRef> refs = entrants(8, 4);
    // Eight teams of division 4, then eight of division 3, fill the 16 places. Grid order would
    // put division 3 first, so the written file shows which order was used.
    for (const TeamRef& r : entrants(8, 3))
        refs.push_back(r);
    data.writeEntrants("valochamp", refs);
    TeamSelection s = data.championship({"valochamp", 16, false});
    EXPECT_FALSE(s.FreeChoice());
    // Opens on the first entrant's division, everyone computer controlled.
    EXPECT_EQ(s.CurrentDivision(), 4);
    EXPECT_EQ(s.view().lblPlayerNumber, "Players - 16/16");
    EXPECT_TRUE(s.view().cmdConfirmEnabled);
    EXPECT_EQ(s.view().picSelected[8], "CPU.gif");
    EXPECT_EQ(s.view().picSelected[9], "");
    // Human and back to computer, never removed.
    s.lblTeamClick(2);
    EXPECT_EQ(s.view().picSelected[2], "Human.gif");
    s.lblTeamClick(2);
    EXPECT_EQ(s.view().picSelected[2], "CPU.gif");
    // This third click leaves team 2 human, which the #TRUE# in the second line of the file relies
    // on.
    s.lblTeamClick(2);
    // A team that is not an entrant stays unchosen.
    s.lblTeamClick(9);
    EXPECT_EQ(s.view().picSelected[9], "");
    s.lblLeagueClick(1);
    s.lblTeamClick(1);
    EXPECT_EQ(s.view().picSelected[1], "");
    EXPECT_EQ(s.view().lblPlayerNumber, "Players - 16/16");

    // Written in entrant-list order, with team 2 of division 4 human.
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Championship);
    const std::string written = data.folder.read("Files/TournamentTemp.kdk");
    EXPECT_TRUE(written.starts_with("1,4,1,#FALSE#\r\n1,4,2,#TRUE#\r\n1,4,3,#FALSE#\r\n"));
    EXPECT_NE(written.find("1,4,8,#FALSE#\r\n1,3,1,#FALSE#\r\n"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 16);
}

TEST(TeamSelectionChampionship, ComputerOnlyChampionshipNeedsNoHuman) {
    // All four entrants start on computer and none is clicked. The friendly's demand for at least
    // one human does not hold here.
    SelectionFolder data({2, 4});
    data.writeEntrants("valochampfull", entrants(4, 2));
    TeamSelection s = data.championship({"valochampfull", 4, true});
    EXPECT_FALSE(s.FreeChoice()); // only "valochamp" frees the choice
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Championship);
    EXPECT_TRUE(data.messages.asked.empty());
    EXPECT_EQ(data.folder.read("Files/TournamentTemp.kdk"),
              "1,2,1,#FALSE#\r\n1,2,2,#FALSE#\r\n1,2,3,#FALSE#\r\n1,2,4,#FALSE#\r\n");
}

// The championship's base name is matched as its files are, in any letter
// case: "VALOCHAMPFULL" keeps the entrant list's order, "VALOCHAMP" frees
// the choice.
TEST(TeamSelectionChampionship, TheBaseNameInAnyLetterCase) {
    SelectionFolder data({2, 4});
    data.writeEntrants("valochampfull", entrants(4, 2));
    TeamSelection full = data.championship({"VALOCHAMPFULL", 4, true});
    EXPECT_FALSE(full.FreeChoice());
    EXPECT_EQ(full.cmdConfirmClick(), TeamSelectNext::Championship);
    EXPECT_EQ(data.folder.read("Files/TournamentTemp.kdk"),
              "1,2,1,#FALSE#\r\n1,2,2,#FALSE#\r\n1,2,3,#FALSE#\r\n1,2,4,#FALSE#\r\n");
    data.writeEntrants("valochamp", entrants(4, 2));
    EXPECT_TRUE(data.championship({"ValoChamp", 4, true}).FreeChoice());
}

TEST(TeamSelectionChampionship, FreeChoiceFreesAPlaceAndWritesGridOrder) {
    SelectionFolder data({6, 4, 3});
    data.writeEntrants("valochamp", {{1, 2, 3}, {1, 2, 1}, {1, 3, 2}, {1, 2, 4}});
    TeamSelection s = data.championship({"valochamp", 4, true});
    EXPECT_TRUE(s.FreeChoice());
    // Team 1 is an entrant on computer: the first click makes it human and the second removes it.
    // Without free choice the second click would put it back to computer.
    s.lblTeamClick(1);
    s.lblTeamClick(1);
    EXPECT_EQ(s.view().lblPlayerNumber, "Players - 3/4");
    EXPECT_FALSE(s.view().cmdConfirmEnabled);
    // Any listed team takes the place: team 5 of division 1, made human.
    s.lblLeagueClick(1);
    s.lblTeamClick(5);
    s.lblTeamClick(5);
    EXPECT_EQ(s.view().lblPlayerNumber, "Players - 4/4");
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Championship);
    // List order would have started with 1,2,3. Grid order goes by division and then team, so the
    // newcomer 1,1,5 leads.
    EXPECT_EQ(data.folder.read("Files/TournamentTemp.kdk"),
              "1,1,5,#TRUE#\r\n1,2,3,#FALSE#\r\n1,2,4,#FALSE#\r\n1,3,2,#FALSE#\r\n");
}

// Continue once scanned divisions 1 to 8 only: an entrant of divisions 9 to
// 11 was dropped and the entrants file came out short.
TEST(TeamSelectionChampionship, EntrantsOfDivisionsNineToElevenAreKept) {
    SelectionFolder data({1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2});
    data.writeEntrants("valochamp", {{1, 1, 1}, {1, 9, 1}, {1, 10, 2}, {1, 11, 1}});
    TeamSelection s = data.championship({"valochamp", 4, true});
    const std::vector<TeamSelection::ChosenTeam> chosen = s.collectChosen();
    // ASSERT ends the test when a team is missing, since index 3 below would then read past the
    // end.
    ASSERT_EQ(chosen.size(), 4u);
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(chosen[3].ref, (TeamRef{1, 11, 1}));
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Championship);
    EXPECT_EQ(data.folder.read("Files/TournamentTemp.kdk"),
              "1,1,1,#FALSE#\r\n1,9,1,#FALSE#\r\n1,10,2,#FALSE#\r\n1,11,1,#FALSE#\r\n");
}

TEST(TeamSelectionChampionship, EntrantsBeyondTheTablesAreAFileError) {
    // A country, division or team past the tables, and a division 0.
    for (const TeamRef& ref :
         {TeamRef{2, 1, 1}, TeamRef{1, 12, 1}, TeamRef{1, 1, 25}, TeamRef{1, 0, 1}}) {
        // Each reference is wrong in one number: the folder has one country, and 12, 25 and 0 are
        // a division, a team and a division out of range. The mode is set by hand because
        // championship() would call Load before loadError could catch the exception.
        SelectionFolder data({2, 2});
        data.writeEntrants("valochamp", {ref});
        data.setMode("Tournament");
        TeamSelection s(data.folder.path(), "Tournament", {"valochamp", 1, false}, data.messages);
        const std::string error = loadError(s);
        EXPECT_NE(error.find("valochampteams.kdk"), std::string::npos) << error;
    }
    SelectionFolder data({2, 2});
    data.writeEntrants("valochamp", entrants(2, 1));
    data.setMode("Tournament");
    // The choice asks for 129 entrants while the file lists two. Here the type of the exception is
    // checked and not which file it names.
    TeamSelection s(data.folder.path(), "Tournament", {"valochamp", 129, false}, data.messages);
    EXPECT_THROW(s.Load(), FileError);
}

TEST(TeamSelectionOtherMode, UnknownModeWordMakesContinueDoNothing) {
    // The mode file says "Penalties" while the constructor is given "Friendly", and Load accepts
    // the pair without throwing. Afterwards no entrants file may appear and the mode file must
    // keep its text.
    SelectionFolder data({2, 2}, "Penalties");
    TeamSelection s(data.folder.path(), "Friendly", {}, data.messages);
    s.Load();
    EXPECT_EQ(s.cmdConfirmClick(), TeamSelectNext::Stay);
    EXPECT_FALSE(data.folder.exists("Files/TournamentTemp.kdk"));
    EXPECT_EQ(data.folder.read("Files/temp.kdk"), "\"Penalties\"\r\n");
}

} // namespace
} // namespace kickdeck
