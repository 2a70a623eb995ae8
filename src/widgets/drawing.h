#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>

class QPainter;
class QPaintDevice;

namespace kickdeck {

// The few drawing routines the self-drawn controls share.

enum class Edge { RaisedFull, RaisedThin, SunkenFull, SunkenThin };

// The desktop's three-dimensional edge from the palette's four shades.
// Full raised: light then highlight on top and left, dark shadow then shadow
// on bottom and right. Thin raised is the inner line alone (highlight /
// shadow), drawn on the outermost pixels. Sunken swaps the sides: full is
// shadow then dark shadow on top and left, highlight then light on bottom
// and right; thin is dark shadow / light.
void drawEdge(QPainter& painter, const QRect& rect, Edge edge, const QPalette& palette);

// A dotted focus rectangle: every other pixel of the one-pixel frame just
// inside `rect` is inverted, so it shows on any background. `rect` is in the
// surface's drawing coordinates; on a surface of a higher device pixel ratio
// the frame and its dots grow with the ratio's whole part.
void drawFocusRect(QImage& surface, const QRect& rect);
// The same straight onto a control that paints on its window's picture (a
// transparent label, a picture place), where there is no surface of its own.
void paintFocusRect(QPaintDevice& device, const QRect& rect);

// A picture drawn at the size it stands for, with its top-left corner at
// `at` or stretched over `target`. On a high-resolution screen, and for a
// picture loaded for one, it is smoothed wherever it is scaled; on a plain
// screen a plain picture is drawn exactly as it always was.
void drawPicture(QPainter& painter, QPointF at, const QImage& picture);
void drawPicture(QPainter& painter, const QRectF& target, const QImage& picture);

// A surface for a control's self-drawn face: `size` in the control's
// coordinates, with as many pixels as the screen shows for them.
QImage controlSurface(QSize size, qreal ratio);

// A copy of `source` in which every pixel of the `key` colour (and every
// pixel that was already fully transparent) is transparent.
QImage keyOut(const QImage& source, QColor key);
// The same with the colour of the top-left pixel as the key.
QImage keyOutTopLeft(const QImage& source);

// The disabled look of a picture: its opaque pixels as an embossed grey
// silhouette (highlight one pixel down and right, shadow on top).
void drawDisabledPicture(QPainter& painter, QPoint at, const QImage& keyed,
                         const QPalette& palette);

// Caption text with "&" access characters (underlined, "&&" is one "&"), in
// `colour`, or in the disabled look when `colour` is invalid: the palette's
// grey, darkened or lightened just enough to keep 3.5:1 against `background`
// (the button face when none is given), embossed with a highlight only on
// light grey faces, where it cannot be mistaken for an enabled caption.
void drawCaption(QPainter& painter, QPoint topLeft, const QString& text, QColor colour,
                 const QPalette& palette, QColor background = QColor());

// The colour drawCaption gives a disabled caption on `background`.
QColor disabledCaptionColour(QColor background, const QPalette& palette);

// The mean colour of `area` of an image, what a caption drawn there stands on;
// `area` is in the image's drawing coordinates.
QColor meanColour(const QImage& image, const QRect& area);

} // namespace kickdeck
