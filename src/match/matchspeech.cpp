/*
 * Builds short phrases about the match from its state and view labels, stripping padding spaces
 * from team names.
 */
#include "match/matchspeech.h"

namespace kickdeck {

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Both ends count: " Eastmere " has its letters at 1 to 8, so the length is 8 - 1 + 1 = 8.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string turnText(const MatchState& state, const MatchView& view) {
    // Possession must be 1 or 2 before it indexes the label array below.
    if (state.Period == 0 || state.MatchOver || (state.Possession != 1 && state.Possession != 2))
        return {};
    const std::string name = trimmed(view.lblTeamName[static_cast<size_t>(state.Possession)].text);
    if (state.InputEnabled && state.side(state.Possession).IsHuman)
        return name + " to play, turn a card";
    return name + " in possession";
}

std::string scoreText(const MatchView& view, int side) {
    const size_t s = static_cast<size_t>(side);
    return trimmed(view.lblTeamName[s].text) + " " + view.lblScore[s].text;
}

} // namespace kickdeck
