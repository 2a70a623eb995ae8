// What the championship screen shows: the fixture list and its pages, the
// marker, the group tables and the champion.
#include <gtest/gtest.h>

#include "championshipfixture.h"

namespace kickdeck::test {
namespace {

using FixtureList = ChampionshipFixture;

std::string name(int team) {
    return "Team " + std::to_string(team);
}

// The names on list row `row`, home and away.
std::pair<std::string, std::string> rowNames(const TournamentView& v, int row) {
    // Labels count from 1, two to a row: row 1 reads labels 1 and 2, row 8 labels 15 and 16. Row 0
    // would turn -1 into a huge index, so rows start at 1.
    return {v.lblTeamName[static_cast<size_t>(2 * row - 1)].text,
            v.lblTeamName[static_cast<size_t>(2 * row)].text};
}

// Follows four groups of four, eight fixtures on eight rows, from loading to the first sight of
// matchday 2. The view is bound once by reference and read again after each press, so the checks
// see what the press redrew.
TEST_F(FixtureList, SixteenTeamsFillOnePageWithoutPaging) {
    finals();
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    EXPECT_FALSE(v.cmdUp.visible);
    EXPECT_FALSE(v.cmdDown.visible);
    EXPECT_FALSE(v.lblPages.visible);
    // Matchday 1: 1 v 2 and 3 v 4 in every group.
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(rowNames(v, row), std::make_pair(name(2 * row - 1), name(2 * row)));
        EXPECT_EQ(v.lblScore[static_cast<size_t>(2 * row)].text, "-");
        EXPECT_TRUE(v.lblTeamName[static_cast<size_t>(2 * row)].visible);
    }
    EXPECT_EQ(v.lblTeamName[3].back, colourValue(3, 0, 0)) << "names wear their team's colours";
    EXPECT_EQ(v.lblTeamName[3].fore, colourValue(255, 255, 255));
    EXPECT_TRUE(v.shpMarkerVisible);
    EXPECT_EQ(v.shpMarkerRow, 1);

    // One press plays one fixture: row 1 gets its goals, row 2 keeps its dash and the marker moves
    // down to it.
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_NE(v.lblScore[1].text, "-");
    EXPECT_EQ(v.lblScore[3].text, "-");
    EXPECT_EQ(v.shpMarkerRow, 2);
    // Matchday 2 pairs 2 v 3 and 4 v 1.
    for (int press = 0; press < 8; ++press)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    // Nine presses have been made by now: eight played matchday 1 and the ninth turned to matchday
    // 2. Row 8 is group 4's second fixture, so 4 v 1 becomes 12 + 4 against 12 + 1.
    EXPECT_EQ(rowNames(v, 1), std::make_pair(name(2), name(3)));
    EXPECT_EQ(rowNames(v, 8), std::make_pair(name(16), name(13)));
}

// Ten groups of five give twenty fixtures a matchday, two to a group, so eight rows a page make
// pages of 8, 8 and 4 fixtures.
TEST_F(FixtureList, QualifyingGroupsTakeThreePagesAndSkipTheRestingTeam) {
    full();
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    EXPECT_TRUE(v.cmdUp.visible);
    EXPECT_TRUE(v.cmdDown.visible);
    EXPECT_EQ(v.lblPages.text, "Page 1/3");
    // Matchday 1: 2 v 5 and 4 v 1, pot 3 resting; groups 1 to 4 on page 1.
    EXPECT_EQ(rowNames(v, 1), std::make_pair(name(2), name(5)));
    EXPECT_EQ(rowNames(v, 2), std::make_pair(name(4), name(1)));
    EXPECT_EQ(rowNames(v, 3), std::make_pair(name(7), name(10)));
    EXPECT_EQ(rowNames(v, 8), std::make_pair(name(19), name(16)));

    championship->cmdDownClick();
    // ListTop counts slots passed over, not rows: a page of four groups of five moves it by 20.
    // Page 2 opens with group 5, where 2 v 5 is 20 + 2 against 20 + 5.
    EXPECT_EQ(state().ListTop, 20);
    EXPECT_EQ(v.lblPages.text, "Page 2/3");
    EXPECT_EQ(rowNames(v, 1), std::make_pair(name(22), name(25)));
    EXPECT_FALSE(v.shpMarkerVisible) << "the next fixture is on page 1";

    championship->cmdDownClick();
    EXPECT_EQ(v.lblPages.text, "Page 3/3");
    EXPECT_EQ(rowNames(v, 4), std::make_pair(name(49), name(46)));
    // Groups 9 and 10 fill rows 1 to 4, labels 1 to 8. The other labels must be hidden, or
    // fixtures of page 2 would seem to belong to page 3.
    for (int i = 9; i <= 16; ++i) {
        EXPECT_FALSE(v.lblTeamName[static_cast<size_t>(i)].visible) << i;
        EXPECT_FALSE(v.lblScore[static_cast<size_t>(i)].visible) << i;
    }
    championship->cmdDownClick();
    EXPECT_EQ(state().ListTop, 40) << "Down on the last page does nothing";

    championship->cmdUpClick();
    EXPECT_EQ(state().ListTop, 20);
    championship->cmdUpClick();
    EXPECT_EQ(state().ListTop, 0);
    EXPECT_TRUE(v.shpMarkerVisible);
    championship->cmdUpClick();
    EXPECT_EQ(state().ListTop, 0);
}

TEST_F(FixtureList, TheListTurnsToTheNextFixturesPage) {
    full();
    ASSERT_TRUE(load());
    for (int press = 0; press < 8; ++press)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    const TournamentView& v = view();
    // Fixtures 1 to 8 are played, so the next is number 9, group 5's first. It heads page 2, and
    // the list turns there without a press on Down.
    EXPECT_EQ(state().ListTop, 20);
    EXPECT_EQ(v.lblPages.text, "Page 2/3");
    EXPECT_TRUE(v.shpMarkerVisible);
    EXPECT_EQ(v.shpMarkerRow, 1);
    EXPECT_EQ(v.lblScore[1].text, "-");
    // The last fixture leaves the list where it is, without a marker.
    for (int press = 0; press < 12; ++press)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    // All twenty fixtures are played and there is no next one to turn to, so page 3 stays up. Its
    // row 1 is fixture 17, which has its score.
    EXPECT_EQ(state().ListTop, 40);
    EXPECT_FALSE(v.shpMarkerVisible);
    EXPECT_NE(v.lblScore[1].text, "-");
}

// The group view and the fixture list share the screen, so each switch must show one set of
// controls and hide the other. The way back is tried twice, first through a result and then
// through the button.
TEST_F(FixtureList, GroupViewShowsRankedTablesAndWrapsRound) {
    full();
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    championship->cmdGroupsClick();
    EXPECT_EQ(v.cmdGroups.caption, "View Fixtures");
    EXPECT_TRUE(state().GroupsShown);
    EXPECT_TRUE(v.lblGroup.visible);
    EXPECT_EQ(v.lblGroup.text, "Group 1");
    EXPECT_TRUE(v.groupTitlesVisible);
    EXPECT_TRUE(v.tableRows[5].visible);
    EXPECT_FALSE(v.lblTeamName[1].visible);
    EXPECT_FALSE(v.cmdUp.visible);
    EXPECT_FALSE(v.shpMarkerVisible);
    // All level: slot order.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(v.tableRows[static_cast<size_t>(r)].lblGroupTeam.text, name(r));

    // Previous on group 1 goes round to group 10, whose first slot is 5 * 9 + 1 = 46.
    championship->cmdPreviousClick();
    EXPECT_EQ(v.lblGroup.text, "Group 10");
    EXPECT_EQ(v.tableRows[1].lblGroupTeam.text, name(46));
    championship->cmdNextClick();
    EXPECT_EQ(v.lblGroup.text, "Group 1");

    // A result brings the list back.
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_FALSE(state().GroupsShown);
    EXPECT_EQ(v.cmdGroups.caption, "View Groups");
    EXPECT_TRUE(v.lblTeamName[1].visible);
    EXPECT_FALSE(v.lblGroup.visible);

    // The table follows the ranking: the winner of 2 v 5 on top.
    championship->cmdGroupsClick();
    // The fixture was simulated, so the test reads its score from the slots and works out the
    // expected leader from that.
    const int home = state().Slots[2].Goals, away = state().Slots[5].Goals;
    const ChampionshipState& s = state();
    const auto& top = v.tableRows[1];
    if (home != away) {
        EXPECT_EQ(top.lblGroupTeam.text, name(home > away ? 2 : 5));
        EXPECT_EQ(top.values[6], "3");
    } else {
        // A draw leaves slots 2 and 5 level on points, difference and goals, so the lower slot
        // leads. The rest of the group has no points yet.
        EXPECT_EQ(top.lblGroupTeam.text, name(2));
        EXPECT_EQ(top.values[6], "1");
    }
    EXPECT_EQ(top.values[0], "1");
    EXPECT_EQ(s.GroupShown, 1);
    championship->cmdGroupsClick();
    EXPECT_EQ(v.cmdGroups.caption, "View Groups");
    EXPECT_TRUE(v.lblTeamName[1].visible);
}

TEST_F(FixtureList, GroupsOfFourHideTheFifthRowAndWrapAtFour) {
    finals();
    ASSERT_TRUE(load());
    championship->cmdGroupsClick();
    EXPECT_FALSE(view().tableRows[5].visible);
    championship->cmdPreviousClick();
    EXPECT_EQ(view().lblGroup.text, "Group 4");
    championship->cmdNextClick();
    EXPECT_EQ(view().lblGroup.text, "Group 1");
}

// The group tables as the player pages through them: every group's rows,
// name and counts, top to bottom.
std::vector<std::string> groupPages(Championship& c, int groups) {
    std::vector<std::string> pages;
    // Next is pressed after the last page too. Started on group 1 with the true number of groups,
    // the walk therefore ends on group 1 again, which the caller checks.
    for (int g = 1; g <= groups; ++g) {
        std::string page = c.view().lblGroup.text;
        for (const GroupTableRowView& row : c.view().tableRows) {
            if (!row.visible)
                continue;
            page += " | " + row.lblGroupTeam.text;
            for (const std::string& value : row.values)
                page += " " + value;
        }
        pages.push_back(page);
        c.cmdNextClick();
    }
    return pages;
}

// Once the knockout rounds begin, "View Groups" still shows the last group
// stage's tables as they ended, with the same paging.
struct KeptTablesCase {
    const char* name;
    bool full;
    // The stage whose tables must be kept: 1 where the championship opens with it, 3 for the
    // finals groups that follow qualifying.
    int groupStage;
    int groups;
    int groupSize;
};

class KeptTables : public ChampionshipFixture,
                   public ::testing::WithParamInterface<KeptTablesCase> {};

TEST_P(KeptTables, TheLastGroupTablesStayViewableInTheKnockoutRounds) {
    const KeptTablesCase& c = GetParam();
    c.full ? full() : finals();
    ASSERT_TRUE(load());
    playToStage(c.groupStage);
    // "Next Round" on the button means that the last group result is in but the teams have not
    // moved on, so the tables are final. An answer other than Stay ends the test, which keeps the
    // loop from running on.
    while (view().cmdPlayNext.caption != "Next Round")
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    championship->cmdGroupsClick();
    const std::vector<std::string> ended = groupPages(*championship, c.groups);
    championship->cmdGroupsClick();

    // Leaving the groups refills the slots with the teams that go through. Tables drawn from the
    // current slots would now show the wrong names, so the comparison below needs tables kept from
    // before.
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    ASSERT_FALSE(state().Stage.IsGroupStage);
    ASSERT_TRUE(view().cmdGroups.visible);
    EXPECT_EQ(view().cmdGroups.caption, "View Groups");
    championship->cmdGroupsClick();
    EXPECT_EQ(view().cmdGroups.caption, "View Fixtures");
    EXPECT_FALSE(view().lblTeamName[1].visible);
    EXPECT_TRUE(view().cmdNext.visible && view().cmdPrevious.visible);
    EXPECT_EQ(view().tableRows[5].visible, c.groupSize == 5);
    EXPECT_EQ(groupPages(*championship, c.groups), ended);
    EXPECT_EQ(view().lblGroup.text, "Group 1") << "Next on the last group goes round";
    championship->cmdPreviousClick();
    EXPECT_EQ(view().lblGroup.text, "Group " + std::to_string(c.groups));

    // Back to the ties, and a result still brings the list back.
    championship->cmdGroupsClick();
    EXPECT_TRUE(view().lblTeamName[1].visible);
    // The group view is opened again first, so that GroupsShown turning false below is the work of
    // the result.
    championship->cmdGroupsClick();
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_FALSE(state().GroupsShown);
    EXPECT_TRUE(view().lblTeamName[1].visible);
    EXPECT_TRUE(messages.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FixtureList, KeptTables,
    ::testing::Values(KeptTablesCase{"FinalsGroupsInTheQuarterFinals", false, 1, 4, 4},
                      KeptTablesCase{"QualifyingGroupsInThePlayOffs", true, 1, 10, 5},
                      KeptTablesCase{"FinalsGroupsAfterQualifying", true, 3, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixtureList, TheChampionIsNamedInItsColoursBesideTheTrophy) {
    finals();
    ASSERT_TRUE(load());
    playToStage(4);
    ChampionshipState& s = state();
    ASSERT_EQ(s.SlotCount, 2);
    // The final, taken as if slot 2 had won it 3:2.
    s.Slots[1].Goals = 2;
    s.Slots[2].Goals = 3;
    championship->ShowChampion();
    const TournamentView& v = view();
    EXPECT_EQ(v.cmdPlayNext.caption, "End Tournament");
    // Who reached the final was simulated, so the expected name and colour come from slot 2's own
    // record and not from a fixed team.
    const TeamRecord& winner = championship->teams().record(s.Slots[2].ref());
    EXPECT_EQ(v.lblEndMessage.text, displayName(winner) + " have won VALO 2004");
    EXPECT_EQ(v.lblEndMessage.back, winner.backValue());
    EXPECT_TRUE(v.lblEndMessage.visible);
    EXPECT_TRUE(v.picTrophyVisible);
    EXPECT_FALSE(v.cmdGroups.visible) << "the tables would stand under the trophy";
    EXPECT_EQ(v.trophyPicture, "Cups\\ValoCup.gif");
}

// At 1:1 neither slot has more goals, so there is no one to name, yet the button must still offer
// the end of the tournament.
TEST_F(FixtureList, ALevelFinalShowsNoChampion) {
    finals();
    ASSERT_TRUE(load());
    playToStage(4);
    state().Slots[1].Goals = 1;
    state().Slots[2].Goals = 1;
    championship->ShowChampion();
    EXPECT_EQ(view().cmdPlayNext.caption, "End Tournament");
    EXPECT_FALSE(view().lblEndMessage.visible);
    EXPECT_FALSE(view().picTrophyVisible);
}

} // namespace
} // namespace kickdeck::test
