#pragma once

#include <array>
#include <string>

#include "match/sidestate.h"

namespace kickdeck {

constexpr int kCardPlaces = 22;

// The kind of a card (CardKindCode).
enum CardKindCode : int {
    Goal = 1,
    Chance = 2,
    BChance = 3, // poor chance
    Pass = 4,
    BPass = 5, // risky pass
    Tackle = 6,
    Injury = 7,
    RedCard = 8,
    Penalty = 9,
    Offside = 10,
    EndOfHalf = 11,
};

// The class a face-down card is counted in; end-of-half cards are never counted.
enum class CardClass { Goals, Chances, Passes, Tackles, Other, None };

constexpr CardClass cardClassOf(int kind) {
    if (kind == Goal)
        return CardClass::Goals;
    if (kind == Chance || kind == BChance)
        return CardClass::Chances;
    if (kind == Pass || kind == BPass)
        return CardClass::Passes;
    if (kind == Tackle)
        return CardClass::Tackles;
    if (kind >= Injury && kind <= Offside)
        return CardClass::Other;
    return CardClass::None;
}

// Face-down cards per class.
struct CardCounts {
    int goals = 0;
    int chances = 0;
    int passes = 0;
    int tackles = 0;
    int other = 0;
    int total() const { return goals + chances + passes + tackles + other; }
    friend bool operator==(const CardCounts&, const CardCounts&) = default;
};

// The whole state of one match. Arrays are indexed as the game numbers
// things: sides 1 and 2, card places 1 to 22 (index 0 is unused).
struct MatchState {
    std::array<SideState, 3> sides;
    SideState& side(int s) { return sides[static_cast<size_t>(s)]; }
    const SideState& side(int s) const { return sides[static_cast<size_t>(s)]; }

    std::string CompetitionName;
    bool ExtraTime = false;
    bool GoldenGoal = false;
    bool Shootout = false;
    bool AwayGoals = false;
    bool HomeAdvantage = false;

    int Possession = 1;
    int Period = 0; // 0 before kick-off, 1 and 2 halves, 3 extra time, 4 shoot-out
    int KickOffSide = 1;
    bool InputEnabled = false;
    int CpuStep = 1;
    bool Leaving = false;
    bool MatchOver = false;

    std::array<int, kCardPlaces + 1> CardKind{};
    std::array<bool, kCardPlaces + 1> CardPlayed{};
    CardCounts counts;
};

// 1 gives 2, 2 gives 1, anything else 0.
constexpr int OtherSide(int side) {
    return side == 1 ? 2 : side == 2 ? 1 : 0;
}

// The word shown after "Form: ".
const char* FormWord(int form);

// True when the competition is the second leg of a two-legged tie.
bool isSecondLeg(const std::string& competitionName);

} // namespace kickdeck
