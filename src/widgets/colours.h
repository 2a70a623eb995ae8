#pragma once

#include <QColor>
#include <QPalette>

#include "base/colour.h"

namespace kickdeck {

// An OLE colour as the designs write it (red + 256 * green + 65536 * blue, or
// a system colour with the top bit set) resolved to RGB at the moment it is
// drawn. System colours come from `palette`, so they follow the desktop's
// scheme: button face, button text, highlight, window, window text, the four
// 3-D edge shades and the rest. Indices the palette has no role for take the
// classic desktop's colours; an unknown index gives black.
QColor resolveColour(ColourValue value, const QPalette& palette);

// An RGB colour back as a design colour value (top bit clear).
ColourValue designColour(const QColor& colour);

// "&H00FFFFFF&" as the layouts write colours; parseColourText also takes
// plain decimal numbers and returns `fallback` for anything else.
QString colourText(ColourValue value);
ColourValue parseColourText(const QString& text, ColourValue fallback);

} // namespace kickdeck
