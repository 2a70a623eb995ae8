#include "widgets/gameicon.h"

#include <QPixmap>

#include "widgets/gameiconpixels.h"

namespace kickdeck {

namespace {

QIcon bakedIcon(GameIcon which) {
    QIcon sizes;
    for (const BakedIcon& baked : bakedGameIcons()) {
        if (baked.which != which)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(baked.pixels), baked.size, baked.size,
                           QImage::Format_ARGB32_Premultiplied);
        sizes.addPixmap(QPixmap::fromImage(image));
    }
    return sizes;
}

} // namespace

QIcon gameWindowIcon(GameIcon which) {
    // Only the title-bar and task-bar sizes: the window system is handed
    // every size the icon holds when a window first shows, and the larger
    // ones come from the installed menu icons, drawn by the same routine.
    if (which == GameIcon::Editor) {
        static const QIcon editor = bakedIcon(GameIcon::Editor);
        return editor;
    }
    static const QIcon game = bakedIcon(GameIcon::Game);
    return game;
}

} // namespace kickdeck
