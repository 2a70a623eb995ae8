#include <gtest/gtest.h>

#include "championshipfixture.h"
#include "tournament/knockout.h"

namespace kickdeck::test {
namespace {

void setTie(ChampionshipState& s, int slot, int team, int goals) {
    s.Slots[static_cast<size_t>(slot)].TeamNo = team;
    s.Slots[static_cast<size_t>(slot)].Goals = goals;
}

TEST(AdvanceWinners, WinnersTakeTheSlotOfTheirTieInOrder) {
    ChampionshipState s;
    s.SlotCount = 8;
    setTie(s, 1, 11, 1); // the away team wins 2:1
    setTie(s, 2, 12, 2);
    setTie(s, 3, 13, 3);
    setTie(s, 4, 14, 0);
    setTie(s, 5, 15, 0);
    setTie(s, 6, 16, 4);
    setTie(s, 7, 17, 5);
    setTie(s, 8, 18, 1);
    RecordingMessages messages;
    EXPECT_EQ(AdvanceWinners(s, messages), 0);
    EXPECT_EQ(s.SlotCount, 4);
    const int want[5] = {0, 12, 13, 16, 17};
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].TeamNo, want[slot]);
    EXPECT_TRUE(messages.errors().empty());
}

TEST(AdvanceWinners, ALevelTieIsReportedOnceAndItsSlotKeepsItsEntry) {
    ChampionshipState s;
    s.SlotCount = 4;
    setTie(s, 1, 11, 2);
    setTie(s, 2, 12, 0);
    setTie(s, 3, 13, 1);
    setTie(s, 4, 14, 1);
    RecordingMessages messages;
    EXPECT_EQ(AdvanceWinners(s, messages), 1);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0], "Error, draw found when win expected");
    EXPECT_EQ(s.Slots[1].TeamNo, 11);
    EXPECT_EQ(s.Slots[2].TeamNo, 12) << "slot 2 keeps what it had";
}

TEST(LeavePlayOffs, HostTakesSlotOneAndEveryFormIsCutTo30PerCent) {
    ChampionshipState s;
    s.SlotCount = 10;
    for (int slot = 1; slot <= 21; ++slot)
        setTie(s, slot, slot, slot <= 10 && slot % 2 == 0 ? 1 : 0); // the away teams win
    s.Slots[11].Form = 7;                                           // the host
    s.Slots[12].Form = -4;                                          // winner of group 1
    s.Slots[2].Form = 10;
    RecordingMessages messages;
    LeavePlayOffs(s, messages);
    EXPECT_EQ(s.SlotCount, 16);
    const int want[17] = {0, 11, 4, 6, 8, 10, 2, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int slot = 1; slot <= 16; ++slot)
        EXPECT_EQ(s.Slots[static_cast<size_t>(slot)].TeamNo, want[slot]) << "slot " << slot;
    EXPECT_EQ(s.Slots[1].Form, 2);
    EXPECT_EQ(s.Slots[7].Form, -2);
    EXPECT_EQ(s.Slots[6].Form, 3);
}

TEST(LeavePlayOffs, KeptFormRoundsDown) {
    const std::pair<int, int> cases[] = {{10, 3},  {7, 2},   {3, 0},   {1, 0},   {0, 0},
                                         {-1, -1}, {-3, -1}, {-4, -2}, {-10, -3}};
    for (auto [form, kept] : cases)
        EXPECT_EQ(keptForm(form), kept) << "form " << form;
}

TEST(ExchangeTieSlots, TheOtherTeamPlaysAtHomeWithItsGoals) {
    ChampionshipState s;
    s.SlotCount = 4;
    setTie(s, 1, 11, 2);
    setTie(s, 2, 12, 0);
    setTie(s, 3, 13, 1);
    setTie(s, 4, 14, 3);
    ExchangeTieSlots(s);
    EXPECT_EQ(s.Slots[1].TeamNo, 12);
    EXPECT_EQ(s.Slots[1].Goals, 0);
    EXPECT_EQ(s.Slots[2].TeamNo, 11);
    EXPECT_EQ(s.Slots[2].Goals, 2);
    EXPECT_EQ(s.Slots[3].TeamNo, 14);
}

} // namespace
} // namespace kickdeck::test
