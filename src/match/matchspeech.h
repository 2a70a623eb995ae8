#pragma once

#include <string>

#include "match/matchstate.h"
#include "match/matchview.h"

namespace kickdeck {

// What the match screen tells a player who listens rather than looks: the
// words for things the screen shows only as colour or pictures.

// Whose move it is: "Eastmere to play, turn a card" while a human may turn
// one, "Eastmere in possession" otherwise; empty before the kick-off and
// once the match is over.
std::string turnText(const MatchState& state, const MatchView& view);

// A side's score with its team: "Eastmere 2".
std::string scoreText(const MatchView& view, int side);

} // namespace kickdeck
