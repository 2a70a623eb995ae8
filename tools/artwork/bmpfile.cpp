/*
 * Builds a complete BMP in memory, byte by byte in little-endian order whatever the machine, then
 * puts it on disk in one write. The bytes go to a sibling file ending in .part, which is renamed
 * to the target once complete, so a failed write leaves the target as it was. A failed write and a
 * failed rename both end in a FileError.
 */
#include "bmpfile.h"

#include <QFile>
#include <cstdint>
#include <vector>

#include "base/fileerror.h"

namespace kickdeck::artwork {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

} // namespace

void writeBmpWithAlpha(const QImage& image, const QString& path, QColor clearColour) {
    // ARGB32 holds colour not multiplied by alpha and matches the four masks written below.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 108;
    // Four-byte pixels need no row padding, so 83 by 121 gives 40172 bytes and a file of 40294.
    const std::uint32_t pixels = std::uint32_t(w) * std::uint32_t(h) * 4;
    std::vector<char> out;
    out.reserve(kFileHeader + kInfoHeader + pixels);
    out.push_back('B');
    out.push_back('M');
    put32(out, kFileHeader + kInfoHeader + pixels);
    put32(out, 0);
    put32(out, kFileHeader + kInfoHeader);
    // BITMAPV4HEADER: bottom-up rows, 32 bits, BI_BITFIELDS, 96 dots per inch.
    put32(out, kInfoHeader);
    put32(out, std::uint32_t(w));
    put32(out, std::uint32_t(h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 3);
    put32(out, pixels);
    put32(out, 3780);
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x00FF0000u);
    put32(out, 0x0000FF00u);
    put32(out, 0x000000FFu);
    put32(out, 0xFF000000u);
    put32(out, 0x73524742u); // "sRGB": no colour space end points or gamma follow
    for (int i = 0; i < 12; ++i)
        put32(out, 0);
    // Masking off the top byte keeps alpha at 0, so only the hidden colour changes.
    const QRgb clear = clearColour.rgb() & 0x00FFFFFFu;
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            put32(out, qAlpha(line[x]) == 0 ? clear : line[x]);
    }

    const std::string name = path.toStdString();
    const QString temp = path + ".part";
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(out.data(), qint64(out.size())) != qint64(out.size()) || !file.flush()) {
        file.remove();
        throw FileError(name, 0, "a BMP file that can be written");
    }
    file.close();
    // QFile::rename will not replace an existing file, so the old one has to go first.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw FileError(name, 0, "a BMP file that can be written");
    }
}

} // namespace kickdeck::artwork
