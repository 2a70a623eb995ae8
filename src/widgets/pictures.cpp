#include "widgets/pictures.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <QGuiApplication>
#include <QImageReader>

#include <jpeglib.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/fileerror.h"
#include "base/paths.h"

namespace kickdeck {

namespace {

// Backdrops are JPEGs and the button faces plain 24-bit bitmaps; a screen
// opens a few of them as it starts. Qt's readers look through every image
// plugin installed before they decode the first picture of a process, which
// costs a start-up more than the decoding itself, so those two common cases
// are decoded here. Every picture that is not exactly such a simple case
// (other formats, grey or CMYK JPEGs, JPEGs with metadata, damaged data,
// other bitmap layouts) goes to Qt's readers, and the fast paths give the
// very image those readers give: same pixels, format and resolution.

// Larger pictures are left to Qt's readers and their allocation limit.
constexpr std::int64_t kMaxFastBytes = 64LL * 1024 * 1024;

// ---- JPEG ----

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// A warning means damaged data; Qt's reader decides what becomes of it.
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0)
        jpegFailed(info);
}

// The two steps that may fail inside the library. Only plain data lives in
// these frames, so leaving them through longjmp skips no destructor.
bool readJpegHeader(jpeg_decompress_struct* info, JpegErrors* errors, const std::string& data) {
    if (setjmp(errors->escape))
        return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_save_markers(info, JPEG_COM, 0xFFFF);
    jpeg_save_markers(info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(info, TRUE);
    return true;
}

bool readJpegRows(jpeg_decompress_struct* info, JpegErrors* errors, unsigned char* bits,
                  std::int64_t bytesPerLine) {
    if (setjmp(errors->escape))
        return false;
        // Straight into the image's own lines, in its byte order: no copy and
        // no conversion afterwards.
#ifdef JCS_EXTENSIONS
    info->out_color_space = JCS_EXT_BGRX;
#endif
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = bits + std::int64_t(info->output_scanline) * bytesPerLine;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

bool simpleJpeg(const jpeg_decompress_struct& info) {
#if !defined(JCS_EXTENSIONS) || Q_BYTE_ORDER != Q_LITTLE_ENDIAN
    // Without the library's BGRX output the lines would need converting.
    return false;
#endif
    // Comments, Exif and colour profiles are what Qt's reader reads beyond
    // the pixels.
    if (info.marker_list)
        return false;
    const bool colour = info.num_components == 3 &&
                        (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB);
    return colour && info.image_width > 0 && info.image_height > 0 &&
           std::int64_t(info.image_width) * info.image_height * 4 <= kMaxFastBytes;
}

// A backdrop is nearly 2 MB. When its memory comes fresh from the system,
// its pages are made in one go rather than faulted in one at a time as the
// decoder's lines come in, which would cost about a sixth of the decoding
// again; memory the process already holds is left as it is. Where the
// system cannot do this, the pages simply fault in as the lines are written.
void makePagesAtOnce(QImage& image) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.bits());
    const auto begin = start & ~(page - 1);
    const auto end = start + static_cast<std::uintptr_t>(image.sizeInBytes());
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)image;
#endif
}

// A decompressor with the game's error handling. Destroying it is safe on a
// half-made decompressor too: it frees what was made.
struct JpegDecoder {
    JpegErrors errors{};
    jpeg_decompress_struct info{};
    JpegDecoder() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jpegFailed;
        errors.manager.emit_message = jpegMessage;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

QImage decodeJpeg(const std::string& data) {
    JpegDecoder decoder;
    jpeg_decompress_struct& info = decoder.info;
    JpegErrors& errors = decoder.errors;

    QImage image;
    if (readJpegHeader(&info, &errors, data) && simpleJpeg(info)) {
        image = QImage(int(info.image_width), int(info.image_height), QImage::Format_RGB32);
        if (!image.isNull())
            makePagesAtOnce(image);
        if (!image.isNull() && readJpegRows(&info, &errors, image.bits(), image.bytesPerLine())) {
            if (info.density_unit == 1) {
                image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
                image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
            } else if (info.density_unit == 2) {
                image.setDotsPerMeterX(int(100. * info.X_density));
                image.setDotsPerMeterY(int(100. * info.Y_density));
            }
        } else {
            image = QImage();
        }
    }
    return image;
}

// ---- BMP ----

std::uint32_t le32(const std::string& d, size_t at) {
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(d[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(d[at + 3])) << 24;
}

std::uint16_t le16(const std::string& d, size_t at) {
    return std::uint16_t(std::uint8_t(d[at]) | std::uint8_t(d[at + 1]) << 8);
}

// An uncompressed 24-bit bitmap with the plain 40-byte header, rows bottom
// up (or top down for a negative height), each padded to four bytes.
QImage decodeBmp(const std::string& d) {
    constexpr size_t kFileHeader = 14, kInfoHeader = 40;
    if (d.size() < kFileHeader + kInfoHeader)
        return QImage();
    const std::uint32_t offset = le32(d, 10);
    const std::uint32_t headerSize = le32(d, 14);
    const auto width = std::int32_t(le32(d, 18));
    const auto height = std::int32_t(le32(d, 22));
    const std::uint16_t planes = le16(d, 26);
    const std::uint16_t bits = le16(d, 28);
    const std::uint32_t compression = le32(d, 30);
    if (headerSize != kInfoHeader || planes != 1 || bits != 24 || compression != 0 || width <= 0 ||
        height == 0 || height == INT32_MIN || offset < kFileHeader + kInfoHeader)
        return QImage();
    const std::int64_t rows = height < 0 ? -std::int64_t(height) : height;
    // Divide rather than multiply: a header can claim 2^31 by 2^31 pixels.
    if (std::int64_t(width) > kMaxFastBytes / 4 / rows)
        return QImage();
    const std::int64_t stride = (std::int64_t(width) * 3 + 3) / 4 * 4;
    if (std::int64_t(offset) + stride * rows > std::int64_t(d.size()))
        return QImage();

    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(d.data()) + offset;
    for (std::int64_t y = 0; y < rows; ++y) {
        const std::uint8_t* in = pixels + (height < 0 ? y : rows - 1 - y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (std::int32_t x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    image.setDotsPerMeterX(std::int32_t(le32(d, 38)));
    image.setDotsPerMeterY(std::int32_t(le32(d, 42)));
    return image;
}

// A picture's size from its header alone: JPEG and BMP read here, like the
// pictures themselves, so that learning a backdrop's size costs no look
// through Qt's image plugins; other formats from Qt's reader.
QSize pictureFileSize(const std::filesystem::path& path) {
    std::string data;
    try {
        data = readWholeFile(path);
    } catch (const FileError&) {
        return QSize();
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    if (data.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        JpegDecoder decoder;
        if (!readJpegHeader(&decoder.info, &decoder.errors, data))
            return QSize();
        return QSize(int(decoder.info.image_width), int(decoder.info.image_height));
    }
    if (data.size() >= 26 && data[0] == 'B' && data[1] == 'M' && le32(data, 14) >= 40) {
        const auto height = std::int32_t(le32(data, 22));
        if (height == INT32_MIN)
            return QSize();
        return QSize(std::int32_t(le32(data, 18)), height < 0 ? -height : height);
    }
    return QImageReader(QString::fromStdString(path.string())).size();
}

QImage decodeFile(const std::filesystem::path& path) {
    std::string data;
    try {
        data = readWholeFile(path);
    } catch (const FileError&) {
        return QImage();
    }
    return decodeCommonPicture(data);
}

} // namespace

QImage decodeCommonPicture(const std::string& data) {
    if (data.size() >= 3 && std::uint8_t(data[0]) == 0xFF && std::uint8_t(data[1]) == 0xD8 &&
        std::uint8_t(data[2]) == 0xFF)
        return decodeJpeg(data);
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
        return decodeBmp(data);
    return QImage();
}

double pictureRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

std::filesystem::path sharperPictureName(const std::filesystem::path& file) {
    std::filesystem::path name = file.stem();
    name += "@2x";
    name += file.extension();
    return file.parent_path() / name;
}

QSize logicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

namespace {

QImage decodePicture(const std::filesystem::path& path) {
    QImage image = decodeFile(path);
    if (image.isNull())
        image = QImage(QString::fromStdString(path.string()));
    return image;
}

// The picture's "@2x" copy, or a null image where there is none fit to
// stand in for it. Only the picture's header is read to learn its size.
QImage sharperCopy(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path name = sharperPictureName(path);
    const std::filesystem::path copy = resolvePath(path.parent_path(), name.filename().string());
    if (!std::filesystem::is_regular_file(copy, ec))
        return QImage();
    QImage image = decodePicture(copy);
    if (image.isNull())
        return QImage();
    const QSize size = pictureFileSize(path);
    if (!size.isValid() || image.size() != size * 2)
        return QImage();
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace

QImage loadPictureFile(const std::filesystem::path& path, double ratio) {
    const std::string shown = path.generic_string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw FileError(shown, 0, "the picture is missing");
    if (ratio > 1) {
        QImage sharper = sharperCopy(path);
        if (!sharper.isNull())
            return sharper;
    }
    QImage image = decodePicture(path);
    if (image.isNull())
        throw FileError(shown, 0, "not a BMP, GIF, JPEG or ICO picture that can be read");
    return image;
}

QImage loadPicture(const std::filesystem::path& folder, const QString& name, double ratio) {
    return loadPictureFile(resolvePath(folder, name.toStdString()), ratio);
}

QImage loadPicture(const std::filesystem::path& folder, const QString& name) {
    return loadPicture(folder, name, pictureRatio());
}

QImage tryLoadPicture(const std::filesystem::path& folder, const QString& name) {
    try {
        return loadPicture(folder, name);
    } catch (const FileError&) {
        return QImage();
    }
}

bool isIconName(const QString& name) {
    return name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
}

} // namespace kickdeck
