#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

#include "cardscenes.h"

namespace kickdeck::artwork {

// The class a card is counted in on the match screen; each has its colour,
// the same as the count labels: goal blue, chance cyan, pass yellow, tackle
// red, other green.
enum class CardClass { Goal, Chance, Pass, Tackle, Other };
QColor classColour(CardClass c);
// Black or white, whichever the count label uses on that colour.
QColor classTextColour(CardClass c);

// One card picture of a cardset.
struct CardFace {
    const char* file;
    CardClass cls;
    const char* word;    // the card's kind, in capitals
    const char* caption; // the moment the picture shows
    Scene scene;
    int pips; // shooting cards: 3 goal, 2 chance, 1 poor chance; else 0
};
const std::vector<CardFace>& cardFaces();

// The two looks: the daylight "Classic" and the floodlit "Floodlight".
enum class CardStyle { Classic, Floodlight };

// Cards are 83 x 121 with clear rounded corners. A poor chance is lettered
// "HALF CHANCE" in a paler shade of the chance colour.
QImage drawCard(const CardFace& face, CardStyle style);
QImage drawSkillCard(int level, CardStyle style); // level 0 to 3

// A card's lettering as it is drawn: the heading first, then the caption,
// each with the box it must fit and the font it is set in. The fonts never
// go below minimumLetteringPixels, so no word is squeezed out of reading.
struct CardLettering {
    QString text;
    QRectF box;
    QFont font;
};
std::vector<CardLettering> cardLettering(const CardFace& face, CardStyle style);
std::vector<CardLettering> skillCardLettering(int level, CardStyle style);
int minimumLetteringPixels(bool heading);

} // namespace kickdeck::artwork
