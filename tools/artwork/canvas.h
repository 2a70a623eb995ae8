#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace kickdeck::artwork {

// The type faces the pictures are lettered in, found among the installed
// fonts at start: a plain sans, a narrow sans for long words on small cards
// and a serif; each falls back to whatever the system offers.
enum class Face { Sans, Narrow, Serif };
QFont artFont(Face face, double pixelSize, int weight = QFont::Bold, bool italic = false);

// A fresh picture of the given size, cleared to `fill` (transparent by default).
// At a `scale` above 1 it holds that many pixels for each one of the size and
// says so in its device pixel ratio, so a painter on it draws in the same
// coordinates at every scale and only the detail grows.
QImage blankImage(int width, int height, QColor fill = Qt::transparent, double scale = 1);

// The picture's size in drawing coordinates, whatever its scale.
QRect drawingRect(const QImage& image);

// A painter with antialiasing and smooth transforms switched on.
void prepare(QPainter& p);

// Lettering with a dark rim, so it reads on any background.
void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  QColor fill, QColor outline, double rim, int flags = Qt::AlignCenter);

// The same lettering as a path, for gradient fills.
QPainterPath textPath(const QRectF& box, const QString& text, const QFont& font,
                      int flags = Qt::AlignCenter);

// A classic black-and-white football, centred on `c`, radius `r`; `spin`
// turns the patches so balls in one scene do not all look alike.
void drawBall(QPainter& p, QPointF c, double r, double spin = 0, bool shadow = true);

// Mixes two colours; t = 0 gives a, t = 1 gives b.
QColor mix(QColor a, QColor b, double t);

// A small deterministic pseudo-random source for textures (crowds, grass
// grain): same seed, same sequence, on every machine.
class Speckle {
  public:
    explicit Speckle(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    unsigned next();
    double unit() { return (next() >> 8) / double(1u << 24); }
    double between(double a, double b) { return a + (b - a) * unit(); }

  private:
    unsigned state_;
};

// Mown-stripe grass over a rectangle, lit from the top.
void drawGrass(QPainter& p, const QRectF& area, QColor light, QColor dark, int stripes,
               unsigned seed);

// Turns a picture drawn with soft edges into one with hard edges over a key
// colour: pixels at least half covered are kept (as opaque colour), the
// rest become `key`. Used for the command pictures whose yellow is cut out.
// The scale is kept.
QImage hardenOnKey(const QImage& soft, QColor key);

} // namespace kickdeck::artwork
