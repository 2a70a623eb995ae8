#pragma once

#include "match/sidestate.h"

namespace kickdeck {

// How a turned card ends. The numbers are the design's, which the
// statistics and the simulator's report count by.
enum class Outcome : int {
    None = 0, // before any card
    GoalCard = 1,
    ChanceTaken = 2,
    ChanceMissed = 3,
    PoorChanceTaken = 4,
    PoorChanceMissed = 5,
    PassArrives = 6,
    PassLost = 7,
    RiskyPassArrives = 8,
    RiskyPassLost = 9,
    Tackled = 10,
    RidesTheTackle = 11,
    FoulGiven = 12,
    Injury = 13,
    RedCard = 14,
    PenaltyKick = 15,
    Offside = 16,
};
inline constexpr int kOutcomeCount = 16;

constexpr int outcomeNumber(Outcome outcome) {
    return static_cast<int>(outcome);
}

constexpr bool isGoal(Outcome outcome) {
    return outcome == Outcome::GoalCard || outcome == Outcome::ChanceTaken ||
           outcome == Outcome::PoorChanceTaken;
}

// The side in possession keeps the ball after these outcomes and loses it
// after any other (before Keep Possession is taken into account); the same
// outcomes read "have possession again" when Keep Possession was pending.
constexpr bool keepsBall(Outcome outcome) {
    return outcome == Outcome::PassArrives || outcome == Outcome::RiskyPassArrives ||
           outcome == Outcome::RidesTheTackle || outcome == Outcome::FoulGiven ||
           outcome == Outcome::Injury;
}

// The two working values of a card, computed afresh for every card. Larger
// is worse for the side in possession in both.
struct CardValues {
    int ChallengeValue = 0; // t: how hard the opposition makes it; passes and tackles
    int ShotValue = 0;      // n: t plus a handicap for a side that leads; chances
    friend bool operator==(const CardValues&, const CardValues&) = default;
};

// The values for `me` (in possession) against `them`: skills, boost, lead,
// a pending offside trap or All Out Attack, and both sides' tactics. Reads
// AllOutPending and leaves clearing it to the card.
CardValues cardValues(const SideState& me, const SideState& them);

// A card that one draw u (1 to 100) decides: it goes the way of the side in
// possession when u is above its mark, its working value plus a margin.
struct DrawnCard {
    int kind;
    bool onShotValue; // a shot is measured against ShotValue, the rest against ChallengeValue
    int margin;
    Outcome won; // for a tackle, a second draw makes it a ride or a foul
    Outcome lost;

    constexpr int mark(const CardValues& values) const {
        return (onShotValue ? values.ShotValue : values.ChallengeValue) + margin;
    }
};

// The row of `kind`, or nullptr for the cards no draw decides.
const DrawnCard* drawnCard(int kind);

} // namespace kickdeck
