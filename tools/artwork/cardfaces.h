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

// How a card is laid out: a white face with the kind on a band at the top
// and the moment named at the foot, or a dark face with a glowing rim and
// the kind lettered large beneath the scene.
enum class CardFrame { Daylight, Floodlit };

// The colours of the five command pictures; a valid `glow` rims each of
// them in that colour, like a sign lit at night.
struct CommandColours {
    QColor attack, keep, flagA, flagB, subIn, subOut, watchFace, watchHand;
    QColor glow;
};

// Everything a cardset's pictures choose by cardset: the scenes' colours
// and kits, the card layout, the shade of the skill cards' band or rim and
// the command pictures. Each delivered cardset is one row of these.
struct CardStyle {
    SceneTheme theme;
    CardFrame frame = CardFrame::Daylight;
    QColor skillColour;
    CommandColours commands;
};
// The two delivered looks: the bright daylight cards and the floodlit
// night cards.
CardStyle daylightStyle();
CardStyle floodlitStyle();

// Cards are 83 x 121 with clear rounded corners, `scale` pixels for each of
// those. A poor chance is lettered "HALF CHANCE" in a paler shade of the
// chance colour.
QImage drawCard(const CardFace& face, const CardStyle& style, double scale);
QImage drawSkillCard(int level, const CardStyle& style, double scale); // level 0 to 3

// A card's lettering as it is drawn: the heading first, then the caption,
// each with the box it must fit and the font it is set in. The fonts never
// go below minimumLetteringPixels, so no word is squeezed out of reading.
struct CardLettering {
    QString text;
    QRectF box;
    QFont font;
};
std::vector<CardLettering> cardLettering(const CardFace& face, const CardStyle& style);
std::vector<CardLettering> skillCardLettering(int level, const CardStyle& style);
int minimumLetteringPixels(bool heading);

} // namespace kickdeck::artwork
