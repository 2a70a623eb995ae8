#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

class QWidget;

namespace kickdeck::gallery {

// What a page may draw on: the game folder the pictures come from.
struct Context {
    std::filesystem::path gameFolder;

    // The delivered backdrop folder, "pictures/Stadium/" below the game folder.
    std::filesystem::path picturesFolder() const;
    // A picture from the backdrop folder by case-insensitive name, or a null
    // image when the game folder does not have it (yet).
    QImage picture(const QString& name) const;
};

using Render = std::function<QImage(const Context&)>;

struct Page {
    QString name;
    QString description;
    Render render;
};

// Every page, in the order the files registered them (sorted by name when
// listed). A source file adds its pages with file-scope Registration objects:
//
//   static const kickdeck::gallery::Registration page(
//       "buttons", "HoverCommand in every state", renderButtons);
std::vector<Page>& pages();

struct Registration {
    Registration(QString name, QString description, Render render);
};

// A blank picture of `width` x `height` for a page's own stand-in pictures,
// with the pixels of the screen's ratio (rounded up to a whole one), so the
// pictures on a page at 2x are as sharp as the game's own.
QImage standInPicture(int width, int height);

// The widget as it looks on screen, after pending events have been handled.
QImage grabWidget(QWidget& widget);

// Images side by side in rows of `columns`, each under its caption, on a
// plain background.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& cells, int columns);

} // namespace kickdeck::gallery
