/*
 * Reads written pictures back from disk and arranges them on one large labelled sheet. The work
 * takes two passes because the sheet's height is known only once the last row is placed. The first
 * pass loads the images and records their boxes and the group headings; the second paints those
 * records without moving anything. A picture that cannot be read stops the whole sheet with a
 * FileError.
 */
#include "contactsheet.h"

#include <QPainter>

#include "base/fileerror.h"
#include "canvas.h"

namespace kickdeck::artwork {
namespace {

constexpr int kSheetWidth = 1720;
constexpr int kMargin = 16, kGap = 14, kLabel = 16, kHeading = 30;

struct Placed {
    QRect box;
    QImage image;
    QString label;
};

void checker(QPainter& p, const QRect& r) {
    // Squares are counted from the corner of r, so the pattern starts alike under each picture;
    // the intersection trims the last row and column.
    for (int y = r.top(); y <= r.bottom(); y += 6)
        for (int x = r.left(); x <= r.right(); x += 6)
            p.fillRect(QRect(x, y, 6, 6).intersected(r),
                       ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? QColor(92, 92, 100)
                                                                    : QColor(120, 120, 128));
}

} // namespace

QImage makeContactSheet(const std::filesystem::path& game, const std::vector<WrittenFile>& files) {
    // First pass: place every picture, flowing left to right by group.
    std::vector<std::pair<QString, QPoint>> headings;
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowH = 0;
    QString group;
    const QFont labelFont = artFont(Face::Narrow, 11, QFont::Normal);
    const QFontMetrics fm(labelFont);
    for (const WrittenFile& f : files) {
        // The sharper copies look the same, only larger; the sheet shows
        // each picture once, at the size a screen shows it.
        if (f.scale != 1)
            continue;
        const QString path = QString::fromStdString((game / f.relative).string());
        const QImage img(path);
        if (img.isNull())
            throw FileError((game / f.relative).generic_string(), 0,
                            "a picture that can be read back");
        // Only a change of group starts a heading, so files of one group must stand together in
        // the list or its heading appears again.
        if (f.group != group) {
            if (!placed.empty())
                y += rowH + kGap + 6;
            group = f.group;
            headings.push_back({group, QPoint(kMargin, y)});
            y += kHeading;
            x = kMargin;
            rowH = 0;
        }
        const QString label = QString::fromStdString(f.relative.filename().string());
        // A label wider than its picture widens the cell, which keeps neighbouring labels apart.
        const int w = std::max(img.width(), fm.horizontalAdvance(label));
        // The right limit is 1720 - 16 = 1704. The test on x lets a picture too wide for any row
        // stay at the margin instead of leaving an empty row above it.
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowH + kGap;
            rowH = 0;
        }
        placed.push_back({QRect(x, y, img.width(), img.height()), img, label});
        x += w + kGap;
        // The tallest picture so far, with its label, decides how far down the next row begins.
        rowH = std::max(rowH, img.height() + kLabel);
    }
    const int height = y + rowH + kMargin;

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(58, 60, 66));
    QPainter p(&sheet);
    prepare(p);
    p.setFont(artFont(Face::Sans, 18, QFont::Bold));
    p.setPen(QColor(255, 230, 140));
    for (const auto& [text, at] : headings)
        p.drawText(QRect(at.x(), at.y(), kSheetWidth, kHeading - 6),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setFont(labelFont);
    for (const Placed& item : placed) {
        // Squares go under pictures with an alpha channel so that their transparent parts can be
        // told from the sheet's grey.
        if (item.image.hasAlphaChannel())
            checker(p, item.box);
        p.drawImage(item.box.topLeft(), item.image);
        p.setPen(QColor(230, 232, 236));
        p.drawText(QRect(item.box.left(), item.box.bottom() + 2, 400, kLabel - 2),
                   Qt::AlignLeft | Qt::AlignTop, item.label);
    }
    return sheet;
}

} // namespace kickdeck::artwork
