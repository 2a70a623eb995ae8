#pragma once

#include "base/random.h"
#include "teams/teamfiles.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

// The change of form for the favourite of a fixture whose strengths differ
// by `difference` (0 or more) and whose goal margin, seen from the
// favourite, is `margin`. The other team moves the opposite way.
int formChange(int difference, int margin);

// Moves the two slots' forms by how the result compares with their
// strengths (team skill plus form; the home side lowered by 6 where the
// stage gives home advantage), kept within -10 to 10.
void ChangeForm(ChampionshipState& state, int intTeam1, int intTeam2, int intScore1, int intScore2,
                int skill1, int skill2);

// One row of the simulation bands: the weights of a chance going to the
// favourite, to the underdog or to nobody, and how many chances there are.
struct SimulationBand {
    int maxDifference; // the band covers differences up to this
    int favourite, underdog, noGoal;
    int fewestChances, mostChances;
};
const SimulationBand& simulationBand(int difference);

// Plays a fixture between two computer teams at once, adding its goals to
// the two slots' Goals. With `mustWin` a level score (over two legs, the
// aggregate) gets one more goal for one side.
void SimulateFixture(ChampionshipState& state, const TeamRecord& home, const TeamRecord& away,
                     bool mustWin, int homeSlot, int awaySlot, Random& random);

} // namespace kickdeck
