/*
 * Pure lookups that turn match values into display words and colours, and test a competition name
 * for its leg.
 */
#include "match/matchstate.h"

#include <algorithm>
#include <cctype>

#include "match/matchview.h"

namespace kickdeck {

const char* FormWord(int form) {
    // The order of the tests decides the values beyond -10 and 10.
    if (form == 10)
        return "Godlike";
    // Only exactly 10 returned above, so 11 lands here and gives "Unbeatable"; likewise -11 gives
    // "Disastrous" further down.
    if (form >= 8)
        return "Unbeatable";
    if (form >= 6)
        return "Excellent";
    if (form >= 4)
        return "Very Good";
    if (form >= 2)
        return "Good";
    if (form == -10)
        return "Abysmal";
    if (form <= -8)
        return "Disastrous";
    // Only -7 to 1 get this far: -5 and -4 are "Bad", -3 and -2 "Lacklustre", -1 to 1 "Average",
    // while -7 and -6 skip the block.
    if (form > -6) {
        if (form <= -4)
            return "Bad";
        if (form > -2)
            return "Average";
        return "Lacklustre";
    }
    return "Very Bad";
}

bool isSecondLeg(const std::string& competitionName) {
    static constexpr char kNeedle[] = "leg 2";
    // Only the name's characters are lowered, so the needle must stay in lower case; the - 1
    // leaves out its terminating null.
    auto it = std::search(
        competitionName.begin(), competitionName.end(), kNeedle, kNeedle + sizeof(kNeedle) - 1,
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return it != competitionName.end();
}

ColourValue boostColour(int side, int level) {
    static constexpr ColourValue kFill[9] = {
        matchcolour::White,         colourValue(255, 255, 255), colourValue(192, 255, 255),
        colourValue(128, 255, 255), colourValue(192, 255, 192), colourValue(255, 255, 128),
        colourValue(255, 192, 128), colourValue(255, 128, 0),   colourValue(255, 0, 0)};
    // Keeps the index inside the table.
    if (level < 1 || level > 8)
        return matchcolour::White;
    // Side 2's third bar is a stronger cyan than side 1's.
    if (side == 2 && level == 3)
        return colourValue(0, 255, 255);
    return kFill[level];
}

} // namespace kickdeck
