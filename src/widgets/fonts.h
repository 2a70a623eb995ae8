#pragma once

#include <QFont>
#include <QString>

namespace kickdeck {

// The screens name their fonts as the original layouts did ("Arial",
// "MS Sans Serif"). Both resolve to Liberation Sans, which has the same
// metrics, so captions fit their controls on every machine. Programs and
// screen tests call this once at start; designFont() also calls it, so a
// forgotten call only costs the first font lookup.
void installFontSubstitutes();

// A font by its design name and point size. The size is set in pixels at 96
// dots per inch (8.25 pt is 11 px, 12 pt is 16 px), because the windows are
// laid out in pixels and must not change with the desktop's DPI.
QFont designFont(const QString& face, double points, bool bold = false, bool italic = false,
                 bool underline = false, bool strikeOut = false);

// The font a new control starts with: "MS Sans Serif" 8.25 pt.
QFont defaultDesignFont();

// The design point size of a font made by designFont (pixels back to points).
double designPoints(const QFont& font);

// A font as stored text, "Arial, 12pt" with ", bold", ", italic",
// ", underline", ", strikeout" added as they apply. parseFontText reads the
// same form (words in any case, in any order after the size) and returns
// `fallback` when the text has no face name or no readable size.
QString fontText(const QFont& font);
QFont parseFontText(const QString& text, const QFont& fallback);

} // namespace kickdeck
