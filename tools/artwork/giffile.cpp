/*
 * Reduces a picture to a GIF's limited palette and writes it through giflib. indexImage does the
 * shared work: it counts the colours, has medianCut choose a palette and gives each pixel a
 * palette index, or -1 for transparent. reduceForGif turns that result back into an image, while
 * writeGif encodes it, so both give the same colours for the same input. Palette indices leave out
 * the transparent entry; writeGif shifts them by one when there is one. The file is built under a
 * temporary name and renamed once complete.
 */
#include "giffile.h"

#include <gif_lib.h>

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

#include "base/fileerror.h"

namespace kickdeck::artwork {
namespace {

// The two lists run in parallel: counts[i] belongs to colours[i], so they must be reordered
// together.
struct Box {
    std::vector<QRgb> colours; // distinct opaque colours, each with its count
    std::vector<int> counts;
};

// The channel with the widest spread decides where a box is cut.
int widestChannel(const Box& box, int* spread) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (QRgb c : box.colours) {
        const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
    int best = 0;
    // The comparison is strict, so on a tie red wins over green and green over blue.
    for (int i = 1; i < 3; ++i)
        if (hi[i] - lo[i] > hi[best] - lo[best])
            best = i;
    *spread = hi[best] - lo[best];
    return best;
}

int channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

std::vector<QRgb> medianCut(const QHash<QRgb, int>& histogram, int maxColours) {
    Box all;
    const QList<QRgb> keyList = histogram.keys();
    std::vector<QRgb> keys(keyList.begin(), keyList.end());
    std::sort(keys.begin(), keys.end()); // hash order is not stable; sorted order is
    for (QRgb c : keys) {
        all.colours.push_back(c);
        all.counts.push_back(histogram.value(c));
    }
    // A picture with few enough colours keeps them exactly; averaging starts only beyond the
    // limit.
    if (static_cast<int>(all.colours.size()) <= maxColours)
        return all.colours;

    std::vector<Box> boxes{all};
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box with the most pixels among those that can still split.
        int pick = -1;
        long bestWeight = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            long w = 0;
            for (int n : boxes[i].counts)
                w += n;
            int spread = 0;
            widestChannel(boxes[i], &spread);
            // The pixel count is weighted by the spread as well: 300 pixels spanning 9 levels
            // score 3000 and are split before 1000 pixels spanning 1 level, which score 2000.
            w = w * (spread + 1);
            if (w > bestWeight) {
                bestWeight = w;
                pick = static_cast<int>(i);
            }
        }
        if (pick < 0)
            break;
        Box box = std::move(boxes[pick]);
        int spread = 0;
        const int ch = widestChannel(box, &spread);
        // Indices are sorted instead of the colours, so that each colour and its count stay
        // paired.
        std::vector<size_t> order(box.colours.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return channel(box.colours[a], ch) < channel(box.colours[b], ch);
        });
        long total = 0;
        for (int n : box.counts)
            total += n;
        long running = 0;
        size_t cut = 1;
        // Finds the weighted median: the cut falls after the colour that brings the running count
        // to half the pixels. Counts 5, 1, 1, 1 cut after the first. The loop stops before the
        // last colour, so with 1, 1, 1, 5 the cut is 3 and neither part is ever empty.
        for (size_t i = 0; i < order.size() - 1; ++i) {
            running += box.counts[order[i]];
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        Box a, b;
        for (size_t i = 0; i < order.size(); ++i) {
            Box& to = i < cut ? a : b;
            to.colours.push_back(box.colours[order[i]]);
            to.counts.push_back(box.counts[order[i]]);
        }
        // One part takes the old box's place and the other is appended, so each round adds exactly
        // one box.
        boxes[pick] = std::move(a);
        boxes.push_back(std::move(b));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (size_t i = 0; i < box.colours.size(); ++i) {
            r += qRed(box.colours[i]) * box.counts[i];
            g += qGreen(box.colours[i]) * box.counts[i];
            bl += qBlue(box.colours[i]) * box.counts[i];
            n += box.counts[i];
        }
        // Each palette entry is the mean of its box weighted by pixels, rounded to nearest: 10
        // seen three times and 20 seen once give 12.5, stored as 13.
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return palette;
}

// Returns 0 for an empty palette too, so the caller has to supply at least one colour.
int nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0;
    long bestD = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // Squared distance with green weighted most and blue least: a difference of 10 costs 400
        // in green, 300 in red and 200 in blue.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

struct Indexed {
    std::vector<QRgb> palette; // without the transparent entry
    std::vector<int> pixels;   // -1 for transparent
    int width = 0, height = 0;
};

Indexed indexImage(const QImage& source, bool transparent) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    Indexed out;
    out.width = img.width();
    out.height = img.height();
    QHash<QRgb, int> histogram;
    // A GIF pixel is either fully there or not, so half alpha is the dividing line. Without
    // transparency, alpha is ignored and each pixel counts.
    auto opaque = [&](QRgb p) { return !transparent || qAlpha(p) >= 128; };
    // Colours are taken un-premultiplied and fully opaque.
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (opaque(line[x]))
                ++histogram[line[x] | 0xff000000u];
    }
    // One of the 256 table entries is kept back when a transparent colour is needed.
    out.palette = medianCut(histogram, transparent ? 255 : 256);
    // A picture with no opaque pixel gives an empty histogram; one black entry keeps the palette
    // usable.
    if (out.palette.empty())
        out.palette.push_back(qRgb(0, 0, 0));
    // Remembers the answer for each distinct colour, so the palette is searched once per colour
    // and not once per pixel.
    QHash<QRgb, int> cache;
    out.pixels.reserve(size_t(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (!opaque(line[x])) {
                out.pixels.push_back(-1);
                continue;
            }
            const QRgb c = line[x] | 0xff000000u;
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.insert(c, nearest(out.palette, c));
            out.pixels.push_back(it.value());
        }
    }
    return out;
}

// giflib calls this for its output and takes a count other than `length` as a failed write.
// UserData is the QFile given to EGifOpen, which must stay open until the GIF is closed.
int gifWrite(GifFileType* gif, const GifByteType* data, int length) {
    auto* file = static_cast<QFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(data), length));
}

} // namespace

QImage reduceForGif(const QImage& image, bool transparent, int* colours) {
    const Indexed ix = indexImage(image, transparent);
    QImage out(ix.width, ix.height, QImage::Format_ARGB32);
    for (int y = 0; y < ix.height; ++y)
        for (int x = 0; x < ix.width; ++x) {
            const int i = ix.pixels[size_t(y) * ix.width + x];
            out.setPixel(x, y, i < 0 ? 0u : ix.palette[i]);
        }
    // The count leaves out the transparent entry, and callers who don't need it may pass null.
    if (colours)
        *colours = static_cast<int>(ix.palette.size());
    return out;
}

void writeGif(const QImage& image, const QString& path, bool transparent) {
    const Indexed ix = indexImage(image, transparent);
    const std::string name = path.toStdString();

    // The transparent colour takes index 0; the picture's colours follow.
    const int offset = transparent ? 1 : 0;
    const int used = static_cast<int>(ix.palette.size()) + offset;
    // A GIF colour table holds a power of two entries: 5 used colours need 3 bits and 8 entries,
    // the rest staying black. Since `used` is at most 256, bits never exceeds 8.
    int bits = 1;
    while ((1 << bits) < used)
        ++bits;
    std::vector<GifColorType> entries(size_t(1) << bits);
    for (auto& e : entries)
        e = GifColorType{0, 0, 0};
    if (transparent)
        entries[0] = GifColorType{255, 0, 255};
    for (size_t i = 0; i < ix.palette.size(); ++i)
        entries[i + offset] =
            GifColorType{GifByteType(qRed(ix.palette[i])), GifByteType(qGreen(ix.palette[i])),
                         GifByteType(qBlue(ix.palette[i]))};

    const QString temp = path + ".part";
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(name, 0, "a GIF file that can be written");
    int error = 0;
    GifFileType* gif = EGifOpen(&file, gifWrite, &error);
    if (!gif)
        throw FileError(name, 0, "a GIF file that can be written");
    // The transparency block belongs to GIF89a, and the version is written with the header, so it
    // is set before the screen description.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(1 << bits, entries.data());
    bool ok = map && EGifPutScreenDesc(gif, ix.width, ix.height, bits, 0, map) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        // Must match the index that entries[0] and the pixel loop use for transparent pixels.
        gcb.TransparentColor = 0;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        // The block applies to the image that follows, so it goes out before the image
        // description.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    }
    // The null map makes the image use the global colour table given with the screen description.
    ok = ok && EGifPutImageDesc(gif, 0, 0, ix.width, ix.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(ix.width));
    for (int y = 0; ok && y < ix.height; ++y) {
        for (int x = 0; x < ix.width; ++x) {
            const int i = ix.pixels[size_t(y) * ix.width + x];
            line[x] = GifPixelType(i < 0 ? 0 : i + offset);
        }
        ok = EGifPutLine(gif, line.data(), ix.width) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    // Closing writes the end of the GIF through gifWrite and releases gif, so it runs even after
    // an earlier failure and comes before file.close().
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    file.close();
    if (!ok || file.error() != QFile::NoError) {
        QFile::remove(temp);
        throw FileError(name, 0, "a GIF file that can be written");
    }
    // QFile::rename does not replace an existing file, so the old picture has to go first.
    QFile::remove(path);
    if (!QFile::rename(temp, path))
        throw FileError(name, 0, "a GIF file that can be written");
}

} // namespace kickdeck::artwork
