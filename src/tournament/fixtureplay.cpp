#include "tournament/fixtureplay.h"

#include <algorithm>
#include <cstdlib>

namespace kickdeck {

namespace {

// Form change of the favourite by strength difference (rows) and goal
// margin from the favourite's side (columns: 5 or more, 4, 3, ... -4, -5 or
// less). The stronger the favourite, the less a win earns and the more a
// defeat costs.
//
// The last two rows cover differences of 40 and more. They start at 40 and
// 60: the rows above widen by a few points each (5, 8, 12, 15 wide), so the
// next, 20 wide, ends at 59; and from 60 on the simulation gives the
// favourite 98 per cent of the chances or more, where anything short of a
// clear win is a real upset and is charged as one.
struct FormRow {
    int maxDifference;
    int change[11];
};
constexpr int kNoLimit = 1 << 30;
// clang-format off
constexpr FormRow kFormTable[] = {
    {4, {5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}},
    {12, {3, 3, 2, 1, 1, -1, -2, -3, -4, -5, -6}},
    {24, {2, 2, 1, 1, 1, -1, -3, -4, -5, -6, -7}},
    {39, {1, 1, 1, 0, -1, -2, -4, -5, -7, -8, -9}},
    {59, {1, 0, 0, 0, -1, -3, -6, -8, -9, -10, -11}},
    {kNoLimit, {0, 0, 0, -1, -2, -5, -8, -10, -12, -14, -15}},
};
// clang-format on

// clang-format off
constexpr SimulationBand kBands[] = {
    // up to   fav  dog  none  chances
    {0,        50,  50,  260,  1, 8},
    {5,        60,  40,  240,  1, 7},
    {10,       68,  32,  230,  1, 7},
    {15,       75,  25,  215,  2, 8},
    {20,       80,  20,  200,  2, 8},
    {27,       84,  16,  200,  3, 9},
    {35,       88,  12,  190,  3, 9},
    {45,       92,  8,   170,  3, 8},
    {55,       96,  4,   155,  3, 8},
    {65,       98,  2,   140,  4, 9},
    {kNoLimit, 99,  1,   130,  4, 9},
};
// clang-format on

constexpr int kHomeAdvantage = 6;
constexpr int kFormLimit = 10;

int& goalsOf(ChampionshipState& state, int slot) {
    return state.Slots[static_cast<size_t>(slot)].Goals;
}

} // namespace

int formChange(int difference, int margin) {
    const FormRow* row =
        std::find_if(std::begin(kFormTable), std::end(kFormTable),
                     [&](const FormRow& r) { return difference <= r.maxDifference; });
    const int column = std::clamp(5 - margin, 0, 10);
    return row->change[column];
}

void ChangeForm(ChampionshipState& state, int intTeam1, int intTeam2, int intScore1, int intScore2,
                int skill1, int skill2) {
    Entrant& team1 = state.Slots[static_cast<size_t>(intTeam1)];
    Entrant& team2 = state.Slots[static_cast<size_t>(intTeam2)];
    int strength1 = skill1 + team1.Form;
    const int strength2 = skill2 + team2.Form;
    if (state.Stage.HomeAdvantage != 0)
        strength1 -= kHomeAdvantage;
    const bool homeFavourite = strength1 >= strength2;
    Entrant& favourite = homeFavourite ? team1 : team2;
    Entrant& other = homeFavourite ? team2 : team1;
    const int difference = homeFavourite ? strength1 - strength2 : strength2 - strength1;
    const int margin = homeFavourite ? intScore1 - intScore2 : intScore2 - intScore1;
    const int change = formChange(difference, margin);
    favourite.Form = std::clamp(favourite.Form + change, -kFormLimit, kFormLimit);
    other.Form = std::clamp(other.Form - change, -kFormLimit, kFormLimit);
}

const SimulationBand& simulationBand(int difference) {
    return *std::find_if(std::begin(kBands), std::end(kBands),
                         [&](const SimulationBand& b) { return difference <= b.maxDifference; });
}

void SimulateFixture(ChampionshipState& state, const TeamRecord& home, const TeamRecord& away,
                     bool mustWin, int homeSlot, int awaySlot, Random& random) {
    const int homeStrength = home.TeamSkill + state.Slots[static_cast<size_t>(homeSlot)].Form;
    int awayStrength = away.TeamSkill + state.Slots[static_cast<size_t>(awaySlot)].Form;
    if (state.Stage.HomeAdvantage != 0)
        awayStrength -= kHomeAdvantage;
    const SimulationBand& band = simulationBand(std::abs(homeStrength - awayStrength));

    // The weights follow the teams' own skills, whatever form and ground do
    // to the band.
    int wH = band.favourite;
    int wA = band.underdog;
    int wN = band.noGoal;
    if (away.TeamSkill > home.TeamSkill)
        std::swap(wH, wA);

    random.reseed();
    const int chances = random.between(band.fewestChances, band.mostChances);
    for (int chance = 0; chance < chances; ++chance) {
        // A weight below 1 leaves its side no number to draw.
        const int u = random.between(1, wH + wA + wN);
        if (u <= wH) {
            ++goalsOf(state, homeSlot);
            wH -= 5;
            wA += 5;
            wN += 10;
        } else if (u <= wH + wA) {
            ++goalsOf(state, awaySlot);
            wH += 5;
            wA -= 5;
            wN += 10;
        }
    }
    if (mustWin && goalsOf(state, homeSlot) == goalsOf(state, awaySlot)) {
        const int u = random.between(1, wH + wA);
        ++goalsOf(state, u <= wH ? homeSlot : awaySlot);
    }
}

} // namespace kickdeck
