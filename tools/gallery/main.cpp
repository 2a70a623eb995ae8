// kickdeck-gallery: renders screen pages to PNG files without a display.
//
//   kickdeck-gallery [--out DIR] [--game DIR] [--list] [PAGE...]
//
// Without page names every page is rendered. --game names the game folder
// the pictures come from (default: $KICKDECK_GAME_DIR, else "build/game").

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include "base/paths.h"
#include "gallery.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"

namespace kickdeck::gallery {

// Page sources add their pages to one shared list through Registration objects, whose constructors
// run during static initialisation, before main. main then reads the arguments, sorts a copy of
// that list, checks the requested names against it and saves one PNG per selected page. A page's
// render function receives the Context and can use the helpers here to grab a widget or lay
// several shots out on one sheet. A failing page is reported and counted, and the remaining ones
// are still rendered.
std::filesystem::path Context::picturesFolder() const {
    return resolvePath(gameFolder, "pictures/Stadium");
}

QImage Context::picture(const QString& name) const {
    return tryLoadPicture(picturesFolder(), name);
}

// The list is a local static, built on the first call, so a Registration in any source file can
// add to it whatever order the files are initialised in.
std::vector<Page>& pages() {
    static std::vector<Page> all;
    return all;
}

// Names are not checked for duplicates. Two pages with the same name would both be rendered, and
// the second would overwrite the first one's PNG.
Registration::Registration(QString name, QString description, Render render) {
    pages().push_back({std::move(name), std::move(description), std::move(render)});
}

// Styling is applied and pending events are handled before the grab, so the shot shows the widget
// after its queued layout and show events.
QImage grabWidget(QWidget& widget) {
    widget.ensurePolished();
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

// The size is in window units and the ratio is rounded up: at 1.5, a 100 x 50 request gives 200 x
// 100 pixels marked 2x, which still lays out as 100 x 50. The pixels start out undefined, so the
// caller has to fill them.
QImage standInPicture(int width, int height) {
    const int ratio = std::max(1, int(std::ceil(pictureRatio())));
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    if (ratio != 1)
        image.setDevicePixelRatio(ratio);
    return image;
}

// Each cell is as large as the widest and the tallest shot, and cells fill row by row. With 2
// columns and three shots 100 wide, the sheet has 2 rows and is 12 + 2 * 112 = 236 wide.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& cells, int columns) {
    columns = std::max(1, columns);
    // Laid out in window coordinates, with as many pixels as the shots have:
    // a sheet of 2x shots is a 2x sheet.
    int cellW = 0, cellH = 0;
    qreal ratio = 1;
    for (const auto& [caption, image] : cells) {
        const QSize size = image.deviceIndependentSize().toSize();
        cellW = std::max(cellW, size.width());
        cellH = std::max(cellH, size.height());
        ratio = std::max(ratio, image.devicePixelRatio());
    }
    const int pad = 12, captionH = 20;
    // Rounds up, so a part-filled last row still gets its space: 3 cells in 2 columns give (3 + 2
    // - 1) / 2 = 2.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int sheetW = pad + columns * (cellW + pad),
              sheetH = pad + rows * (cellH + captionH + pad);
    QImage sheet(int(std::ceil(sheetW * ratio)), int(std::ceil(sheetH * ratio)),
                 QImage::Format_RGB32);
    // Set before the painter is opened, so that the drawing below can use window coordinates at
    // any ratio.
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setFont(designFont(QStringLiteral("Arial"), 9.75));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int x = pad + col * (cellW + pad), y = pad + row * (cellH + captionH + pad);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, cellW, captionH), Qt::AlignLeft | Qt::AlignVCenter, cells[i].first);
        p.drawImage(x, y + captionH, cells[i].second);
    }
    return sheet;
}

} // namespace kickdeck::gallery

namespace {

void usage() {
    std::fprintf(stderr, "usage: kickdeck-gallery [--out DIR] [--game DIR] [--list] [PAGE...]\n");
}

} // namespace

int main(int argc, char** argv) {
    // Has to happen before QApplication is constructed, which is when Qt picks its platform. A
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kickdeck::installFontSubstitutes();
    using namespace kickdeck::gallery;

    QString out = QStringLiteral("gallery");
    QString game = qEnvironmentVariable("KICKDECK_GAME_DIR", QStringLiteral("build/game"));
    bool list = false;
    QStringList wanted;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // A trailing --out or --game without a value fails this test and ends in the "--" branch
        // below, with the usage text and exit code 2.
        if ((a == "--out" || a == "--game") && i + 1 < args.size()) {
            (a == "--out" ? out : game) = args[++i];
        } else if (a == "--list") {
            list = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a.startsWith("--")) {
            usage();
            return 2;
        } else {
            wanted << a;
        }
    }

    // Registration order across source files is not fixed, so the copy is sorted by name to give
    // the same listing and rendering order each time.
    std::vector<Page> all = pages();
    std::stable_sort(all.begin(), all.end(),
                     [](const Page& a, const Page& b) { return a.name < b.name; });
    if (list) {
        for (const Page& page : all)
            std::printf("%-24s %s\n", qPrintable(page.name), qPrintable(page.description));
        return 0;
    }
    // All names are checked before the output folder is made, so a mistyped one leaves nothing
    // behind.
    for (const QString& name : wanted) {
        if (std::none_of(all.begin(), all.end(), [&](const Page& p) { return p.name == name; })) {
            std::fprintf(stderr, "Error: no gallery page named \"%s\" (see --list)\n",
                         qPrintable(name));
            return 2;
        }
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "Error: cannot create the output folder %s\n", qPrintable(out));
        return 1;
    }

    Context context{std::filesystem::path(game.toStdString())};
    int failures = 0;
    // Walks the sorted pages, not the wanted names, so a name given twice is rendered once.
    for (const Page& page : all) {
        if (!wanted.isEmpty() && !wanted.contains(page.name))
            continue;
        QImage image;
        try {
            image = page.render(context);
        } catch (const std::exception& e) {
            // FileError names the file and what is wrong with it.
            std::fprintf(stderr, "Error: page %s: %s\n", qPrintable(page.name), e.what());
            ++failures;
            continue;
        }
        const QString file = QDir(out).filePath(page.name + QStringLiteral(".png"));
        // Only a null image or a failed save counts as a failure here. A page that returns its
        // error text as a picture is saved like any other.
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "Error: page %s: could not write %s\n", qPrintable(page.name),
                         qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s  %dx%d\n", qPrintable(file), image.width(), image.height());
    }
    return failures == 0 ? 0 : 1;
}
