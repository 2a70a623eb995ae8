#pragma once

#include <utility>

#include "base/random.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

// Groups are runs of consecutive slots: group g of size G is slots
// G * (g - 1) + 1 to G * g, and a slot's place inside its group is its pot.

// The fixture tables every group of a stage shares.
void SetFixturesOf4(ChampionshipState& state);
void SetFixturesOf5(ChampionshipState& state);

// Home and away slot of fixture `fixtureNo` on matchday `matchdayNo`:
// fixtures go group by group, two to a group.
std::pair<int, int> groupFixtureSlots(const ChampionshipState& state, int groupSize, int matchdayNo,
                                      int fixtureNo);

// Adds the fixture between slots `home` and `away`, by their Goals, to the
// table and ranks the groups again.
void RecordGroupResult(ChampionshipState& state, int home, int away, int groupSize);

// Slot i ranks below slot j of its group: points, then goal difference, then
// goals scored.
bool RanksBelow(const ChampionshipState& state, int i, int j);

// GroupPos of every slot; teams level on everything keep their slot order.
void RankGroups(ChampionshipState& state, int groupSize);

// A fresh random order of the ten qualifying groups in GroupOrder.
void RandomGroupOrder(ChampionshipState& state, Random& random);

// Moves the qualifying teams between groups, each keeping its pot.
void ShuffleGroups(ChampionshipState& state, Random& random);

// Leaving a group stage: the qualifying groups (the runners-up to slots 1 to
// 10, the host to 11, the winners to 12 to 21), four groups of four into the
// quarter-final table, or any other group stage (the first two of every
// group, in slot order). Each ranks the groups first and sets SlotCount.
void LeaveQualifyingGroups(ChampionshipState& state);
void LeaveGroupsForQuarterFinals(ChampionshipState& state);
void LeaveGroups(ChampionshipState& state);

} // namespace kickdeck
