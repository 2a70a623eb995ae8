#include "widgets/gameicon.h"

#include <QPixmap>

#include "widgets/gameiconpixels.h"

namespace kickdeck {

QIcon gameWindowIcon() {
    // The window system is handed every size the icon holds when a window
    // first shows, so it holds only the title-bar and task-bar sizes; the
    // desktop's menu icons are drawn apart, larger. The sizes were drawn by
    // drawGameIcon when the program was built, which spares every start the
    // antialiased drawing.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const BakedIcon& baked : bakedGameIcons()) {
            const QImage image(reinterpret_cast<const uchar*>(baked.pixels), baked.size,
                               baked.size, QImage::Format_ARGB32_Premultiplied);
            sizes.addPixmap(QPixmap::fromImage(image));
        }
        return sizes;
    }();
    return icon;
}

} // namespace kickdeck
