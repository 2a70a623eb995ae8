// What frmTournament shows: the fixture list, the group tables, the
// champion, and the buttons that only change the view.
#include "tournament/championship.h"

#include "tournament/groupstage.h"
#include "tournament/knockout.h"

namespace kickdeck {

namespace {

// A page holds eight fixtures with two team labels each, so kNameLabels must stay twice
// kRowsPerPage.
constexpr int kRowsPerPage = 8;
constexpr int kNameLabels = 16;

// The limits suit both page steps: list tops of 0, 16, 32 and of 0, 20, 40 give pages 1, 2 and 3.
std::string pageText(int listTop) {
    if (listTop >= 32)
        return "Page 3/3";
    if (listTop >= 16)
        return "Page 2/3";
    return "Page 1/3";
}

} // namespace

// Looks the slot up among the live slots; kept group tables must pass their own Entrant instead,
// as the live slots may have been reordered since.
void Championship::fillTeamLabel(TournamentLabel& label, int slot) const {
    fillTeamLabel(label, state_.Slots[static_cast<size_t>(slot)]);
}

void Championship::fillTeamLabel(TournamentLabel& label, const Entrant& entrant) const {
    const TeamBook::Entry& team = teams_.entry(entrant.ref());
    label.text = team.name;
    label.back = team.record.backValue();
    label.fore = team.record.foreValue();
    label.visible = true;
    label.marked = entrant.IsHuman;
}

bool Championship::groupsToShow() const {
    return groupStage() || state_.KeptGroups.Kept;
}

// Must run while the state still holds the group stage, because the group size, slots and table
// are all taken from the live fields.
void Championship::keepGroupTables() {
    KeptGroupTables& kept = state_.KeptGroups;
    kept.Kept = true;
    kept.GroupSize = groupSize();
    kept.SlotCount = state_.SlotCount;
    kept.Slots = state_.Slots;
    kept.Table = state_.Table;
    // Ranked on the copy: the live positions are the leaving rule's to set.
    ChampionshipState ranked;
    // Only the slot count and the table are copied; if RankGroups comes to need another field of
    // the state, it must be copied here too.
    ranked.SlotCount = state_.SlotCount;
    ranked.Table = state_.Table;
    RankGroups(ranked, kept.GroupSize);
    kept.GroupPos = ranked.GroupPos;
}

// Redraws the whole fixture view and undoes whatever ShowGroups set, so it can be called from
// either view.
void Championship::ShowFixtures() {
    ChampionshipState& s = state_;
    const int step = pageStep();
    const int g = groupSize();
    const int page = s.ListTop / step;

    view_.lblPages.text = pageText(s.ListTop);
    // For fixture 11, (11 - 1) / 8 is page 1, counted from 0, and the row is (11 - 1) % 8 + 1 = 3.
    // Once FixtureNo has passed FixtureCount there is no fixture to point at and the marker goes.
    view_.shpMarkerVisible =
        s.FixtureNo <= s.FixtureCount && (s.FixtureNo - 1) / kRowsPerPage == page;
    if (view_.shpMarkerVisible)
        view_.shpMarkerRow = (s.FixtureNo - 1) % kRowsPerPage + 1;

    view_.cmdGroups.caption = "View Groups";
    s.GroupsShown = false;
    view_.cmdNext.visible = false;
    view_.cmdPrevious.visible = false;
    view_.lblGroup.visible = false;
    for (GroupTableRowView& row : view_.tableRows)
        row.visible = false;
    view_.groupTitlesVisible = false;

    const bool paged = s.SlotCount > 16;
    view_.cmdUp.visible = paged;
    view_.cmdDown.visible = paged;
    view_.lblPages.visible = paged;

    // Which leg is on, and in the second how each tie's first leg ended:
    // its scores already count the first leg's goals.
    const bool legs = !groupStage() && twoLegs();
    const bool secondLeg = legs && s.MatchdayNo == 2;
    view_.lblLeg.visible = legs;
    view_.lblLeg.text = !legs       ? ""
                        : secondLeg ? "Second leg: the scores include the first leg"
                                    : "First leg";
    for (TournamentLabel& note : view_.lblFirstLeg)
        note.visible = false;

    // In groups of five every fifth list position is the resting team,
    // which is not listed.
    int index = 0;
    // `q` counts list positions and `index` the labels filled. In groups of five, 20 positions
    // less the four skipped ones fill exactly the 16 labels.
    for (int q = 1; q <= step && index < kNameLabels; ++q) {
        if (g == 5 && q % 5 == 0)
            continue;
        ++index;
        TournamentLabel& name = view_.lblTeamName[static_cast<size_t>(index)];
        TournamentLabel& score = view_.lblScore[static_cast<size_t>(index)];
        const int x = q + s.ListTop;
        if (x > s.SlotCount) {
            name.visible = false;
            score.visible = false;
            continue;
        }
        int slot = x;
        if (groupStage()) {
            // The position names a row of the fixture table, which holds the pot playing there on
            // this matchday. With groups of four, x = 7 gives group 1 and row 3; if the table
            // holds pot 2 there, the slot is 4 + 2 = 6. The table has only four rows, so in groups
            // of five ListTop must stay a multiple of 5 for the skip above to keep row 5 out.
            const int group = (x - 1) / g;
            const int potRow = (x - 1) % g + 1;
            slot = g * group +
                   s.FixtureTable[static_cast<size_t>(potRow)][static_cast<size_t>(s.MatchdayNo)];
        }
        // Two labels share a fixture: on page 1, labels 5 and 6 both give 8 + 3 = 11.
        const int fixture = kRowsPerPage * page + (index + 1) / 2;
        // In a second leg the goals show even for ties still to be played, as they carry the first
        // leg's score.
        const bool played = fixture < s.FixtureNo || (twoLegs() && s.MatchdayNo == 2);
        score.text = played ? std::to_string(s.Slots[static_cast<size_t>(slot)].Goals) : "-";
        score.visible = true;
        fillTeamLabel(name, slot);
        // The away team's label closes the row: the tie's first leg beside it.
        if (secondLeg && index % 2 == 0) {
            TournamentLabel& note = view_.lblFirstLeg[static_cast<size_t>(index / 2)];
            // Outside group stages the slot is the list position itself, so slot - 1 is the other
            // team of the tie, on the label just before.
            note.text = "1st leg " +
                        std::to_string(s.FirstLegGoals[static_cast<size_t>(slot - 1)]) + "-" +
                        std::to_string(s.FirstLegGoals[static_cast<size_t>(slot)]);
            note.visible = true;
        }
    }
}

// Shows the first group and leaves GroupsShown and the button's caption to cmdGroupsClick. Live
// tables are ranked afresh here; kept ones were ranked when they were stored.
void Championship::ShowGroups() {
    const bool live = groupStage();
    const int g = live ? groupSize() : state_.KeptGroups.GroupSize;
    if (live)
        RankGroups(state_, g);
    for (int i = 1; i <= kNameLabels; ++i) {
        view_.lblTeamName[static_cast<size_t>(i)].visible = false;
        view_.lblScore[static_cast<size_t>(i)].visible = false;
    }
    view_.lblLeg.visible = false;
    for (TournamentLabel& note : view_.lblFirstLeg)
        note.visible = false;
    view_.cmdUp.visible = false;
    view_.cmdDown.visible = false;
    view_.lblPages.visible = false;
    view_.shpMarkerVisible = false;
    view_.cmdNext.visible = true;
    view_.cmdPrevious.visible = true;
    view_.lblGroup.visible = true;
    // ShowGroupPage fills rows but never changes their visibility, so the fifth row is shown or
    // hidden here.
    for (int r = 1; r <= 5; ++r)
        view_.tableRows[static_cast<size_t>(r)].visible = r <= g;
    view_.groupTitlesVisible = true;
    state_.GroupShown = 1;
    ShowGroupPage();
}

void Championship::ShowGroupPage() {
    // Past the groups, the tables as the last group stage ended.
    const bool live = groupStage();
    const KeptGroupTables& kept = state_.KeptGroups;
    const int g = live ? groupSize() : kept.GroupSize;
    const auto& slots = live ? state_.Slots : kept.Slots;
    const auto& table = live ? state_.Table : kept.Table;
    const auto& positions = live ? state_.GroupPos : kept.GroupPos;
    view_.lblGroup.text = "Group " + std::to_string(state_.GroupShown);
    for (int pot = 1; pot <= g; ++pot) {
        // Slots run group by group: in groups of four, pot 2 of group 3 is slot 4 * 2 + 2 = 10.
        // Its position then picks the row, so the table appears in ranking order, not pot order.
        const int slot = g * (state_.GroupShown - 1) + pot;
        const int r = positions[static_cast<size_t>(slot)];
        // A position outside the five rows, such as the 0 a slot starts with, would pick a wrong
        // row or index.
        if (r < 1 || r > 5)
            continue;
        GroupTableRowView& row = view_.tableRows[static_cast<size_t>(r)];
        const TableRow& t = table[static_cast<size_t>(slot)];
        row.values = {std::to_string(t.Played),   std::to_string(t.Won),
                      std::to_string(t.Drawn),    std::to_string(t.Lost),
                      std::to_string(t.GoalsFor), std::to_string(t.GoalsAgainst),
                      std::to_string(t.Points)};
        fillTeamLabel(row.lblGroupTeam, slots[static_cast<size_t>(slot)]);
    }
}

void Championship::ShowChampion() {
    view_.cmdPlayNext.caption = "End Tournament";
    // The trophy and the message stand where the tables would: the end of
    // the championship is the champion's alone.
    view_.cmdGroups.visible = false;
    // With no champion found, only the caption and the hidden groups button change.
    const int champion = championSlot(state_);
    if (champion == 0)
        return;
    TournamentLabel& message = view_.lblEndMessage;
    fillTeamLabel(message, champion);
    // Added after fillTeamLabel, which sets the text to the bare team name and also the human mark
    // cleared below.
    message.text += " have won VALO 2004";
    message.marked = false;
    view_.trophyPicture = "Cups\\" + values_.CupPicture;
    view_.picTrophyVisible = true;
}

int Championship::shownGroupCount() const {
    if (groupStage())
        return state_.SlotCount / groupSize();
    // Whole division drops a slot beyond the full groups: 51 / 5 gives 10. GroupSize starts at 4,
    // so the divisor is not zero even before tables are kept.
    return state_.KeptGroups.SlotCount / state_.KeptGroups.GroupSize;
}

// ---- The buttons that only change the view ----

void Championship::cmdGroupsClick() {
    // Like the other handlers here, this does nothing while its button is hidden, so a call cannot
    // open a view the stage does not offer.
    if (broken_ || !view_.cmdGroups.visible)
        return;
    if (!state_.GroupsShown) {
        state_.GroupsShown = true;
        view_.cmdGroups.caption = "View Fixtures";
        ShowGroups();
    } else {
        state_.GroupsShown = false;
        view_.cmdGroups.caption = "View Groups";
        ShowFixtures();
    }
}

void Championship::cmdNextClick() {
    if (broken_ || !view_.cmdNext.visible)
        return;
    const int groups = shownGroupCount();
    // Wraps round: after group 8 of 8 comes group 1, and cmdPreviousClick goes the other way.
    state_.GroupShown = state_.GroupShown < groups ? state_.GroupShown + 1 : 1;
    ShowGroupPage();
}

void Championship::cmdPreviousClick() {
    if (broken_ || !view_.cmdPrevious.visible)
        return;
    const int groups = shownGroupCount();
    state_.GroupShown = state_.GroupShown > 1 ? state_.GroupShown - 1 : groups;
    ShowGroupPage();
}

void Championship::cmdUpClick() {
    if (broken_ || !view_.cmdUp.visible)
        return;
    const int step = pageStep();
    // From 40 with a step of 20 this goes to 20; from 20 the second branch sets 0. A top smaller
    // than a step also ends at 0, never below.
    if (state_.ListTop > step)
        state_.ListTop -= step;
    else if (state_.ListTop > 0)
        state_.ListTop = 0;
    ShowFixtures();
}

void Championship::cmdDownClick() {
    if (broken_ || !view_.cmdDown.visible)
        return;
    const int step = pageStep();
    // Moves on only while slots remain past this page: with 48 slots and a step of 16 the top goes
    // 0, 16, 32 and stays there, as 32 is not below 48 - 16.
    if (state_.ListTop < state_.SlotCount - step) {
        state_.ListTop += step;
        ShowFixtures();
    }
}

} // namespace kickdeck
