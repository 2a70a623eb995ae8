#include "match/cardodds.h"

#include <algorithm>

#include "match/matchstate.h"

namespace kickdeck {

namespace {

// The margins make the odds of level sides, both Defensive (t = -1, n = 1):
// a chance goes in half the time, a poor chance 24 %, a pass arrives 91 %, a
// risky pass 61 %, and the attacker gets past a tackle 16 % of the time.
constexpr DrawnCard kDrawnCards[] = {
    {Chance, true, 49, Outcome::ChanceTaken, Outcome::ChanceMissed},
    {BChance, true, 75, Outcome::PoorChanceTaken, Outcome::PoorChanceMissed},
    {Pass, false, 10, Outcome::PassArrives, Outcome::PassLost},
    {BPass, false, 40, Outcome::RiskyPassArrives, Outcome::RiskyPassLost},
    {Tackle, false, 85, Outcome::RidesTheTackle, Outcome::Tackled},
};

// How the tactics of both sides move the values, when no All Out Attack is
// pending: attacking opens the game up for both.
struct TacticsShift {
    int challenge;
    int shot;
};
constexpr TacticsShift tacticsShift(bool meAttacking, bool themAttacking) {
    if (meAttacking)
        return themAttacking ? TacticsShift{6, -6} : TacticsShift{2, -2};
    return themAttacking ? TacticsShift{-2, 2} : TacticsShift{-1, 1};
}

} // namespace

CardValues cardValues(const SideState& me, const SideState& them) {
    int t = them.Skill - me.Skill - 3 * me.Boost;
    int n = t;
    if (them.Score < me.Score) {
        const int lead = me.Score - them.Score;
        n = t + lead * (lead + 4); // the terms 5, 7, 9, ... summed
    }
    // n is limited first, from the unlimited t; the adjustments below are
    // not limited again.
    n = std::clamp(n, -49, 49);
    t = std::clamp(t, -49, 49);
    if (me.OffsideTrapPending)
        n -= 25;
    if (me.AllOutPending) {
        t += 10;
        n -= 60;
    } else {
        const TacticsShift shift = tacticsShift(me.Attacking, them.Attacking);
        t += shift.challenge;
        n += shift.shot;
    }
    return {t, n};
}

const DrawnCard* drawnCard(int kind) {
    for (const DrawnCard& card : kDrawnCards)
        if (card.kind == kind)
            return &card;
    return nullptr;
}

} // namespace kickdeck
