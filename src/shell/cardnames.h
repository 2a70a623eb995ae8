#pragma once

#include <string>
#include <string_view>

namespace kickdeck {

// What a card picture shows, in words, for a player who hears the game
// rather than sees it: "Goal card, open goal" for "GoalOpenCard.gif". The
// file name is matched in any letter case; a picture that is not a card
// gives an empty text.
std::string cardPictureTitle(std::string_view fileName);

// The name of card place `place` (1 to 22): "Card 7, face down", or once
// turned "Card 7, " and what the card shows.
std::string cardPlaceName(int place, std::string_view shownPicture);

} // namespace kickdeck
