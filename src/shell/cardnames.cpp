/*
 * Puts card pictures into words by searching a fixed table of file names and titles, ignoring
 * letter case. The name of a card place is built on that search, and an empty title is what marks
 * a card as face down.
 */
#include "shell/cardnames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kickdeck {

namespace {

// Both views point at string literals, which live as long as the program, so the table owns no
// text and can be constexpr.
struct CardTitle {
    std::string_view file;
    std::string_view title;
};

// Every picture a cardset holds, named for what it says in play.
constexpr std::array<CardTitle, 31> kTitles{{
    {"Goal1on1Card.gif", "Goal card, one on one with the keeper"},
    {"GoalHeaderCard.gif", "Goal card, free header"},
    {"GoalOpenCard.gif", "Goal card, open goal"},
    {"GoalScrambleCard.gif", "Goal card, goalmouth scramble"},
    {"ChanceAcuteCard.gif", "Chance card, shot from an acute angle"},
    {"ChanceHeaderCard.gif", "Chance card, header"},
    {"ChanceLongShotCard.gif", "Chance card, shot from the edge of the box"},
    {"ChanceNormalCard.gif", "Chance card, shot from inside the box"},
    {"BChanceFreeKickCard.gif", "Poor chance card, free kick"},
    {"BChanceHeaderCard.gif", "Poor chance card, looping header"},
    {"BChanceLongShotCard.gif", "Poor chance card, long range effort"},
    {"BChanceNormalCard.gif", "Poor chance card, half volley"},
    {"PassCard.gif", "Pass card"},
    {"BPassCard.gif", "Risky pass card"},
    {"PenaltyCard.gif", "Penalty card"},
    {"InjuryCard.gif", "Injury card"},
    {"OffsideCard.gif", "Offside card"},
    {"RedCard.gif", "Red card"},
    {"TackleCard.gif", "Tackle card"},
    {"TackleRideCard.gif", "Tackle card, ridden"},
    {"TackleFoulCard.gif", "Tackle card, foul"},
    {"EndOfHalfCard.gif", "End of half card"},
    {"0Skill.gif", "Skill marker 0"},
    {"1Skill.gif", "Skill marker 1"},
    {"2Skill.gif", "Skill marker 2"},
    {"3Skill.gif", "Skill marker 3"},
    {"AllOutAttack.bmp", "All Out Attack"},
    {"Possession.bmp", "Keep Possession"},
    {"Offside.bmp", "Break The Offside Trap"},
    {"Sub.bmp", "Substitution"},
    {"Time.bmp", "Play For Time"},
}};

// The sizes are compared first because this form of std::equal reads as many characters from `b`
// as `a` has, and would run past a shorter `b`.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Returns the first match as a string of its own: "redcard.gif" finds "RedCard.gif" and gives "Red
// card".
std::string cardPictureTitle(std::string_view fileName) {
    for (const CardTitle& entry : kTitles)
        if (sameLetters(entry.file, fileName))
            return std::string(entry.title);
    return {};
}

// Place 7 with "PassCard.gif" gives "Card 7, Pass card"; with an empty name, or one the table does
// not hold, it gives "Card 7, face down". The number is used as passed, without a range check.
std::string cardPlaceName(int place, std::string_view shownPicture) {
    std::string name = "Card " + std::to_string(place) + ", ";
    const std::string title = cardPictureTitle(shownPicture);
    name += title.empty() ? "face down" : title;
    return name;
}

} // namespace kickdeck
