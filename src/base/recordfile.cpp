/*
 * Reads and writes fixed-size records by number and converts their fields between file bytes and
 * program values. A record travels as a RecordBytes buffer: readRecord fills one, the get and put
 * functions work on offsets inside it, and writeRecord or replaceRecord puts it back at (number -
 * 1) times its size. Text passes through the Windows-1252 conversions on the way in and out.
 * writeRecord changes the file in place, while replaceRecord builds the whole new content in
 * memory and hands it to the durable writer.
 */
#include "recordfile.h"

#include "fileerror.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "durablefile.h"
#include "paths.h"

namespace kickdeck {

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F; 0 marks an unused byte.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes one to three bytes, which covers every code point in kHigh and U+FFFD. For example
// 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code points 0x80 to 0x9F are not copied through, because those byte values stand for the
// characters in kHigh; they end as "?".
char toCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

// An unused byte becomes U+FFFD, which utf8ToCp1252 turns into "?", so such a byte does not
// survive a round trip.
std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(0xFFFD));
        else
            appendUtf8(out, b);
    }
    return out;
}

// Decodes one sequence at a time: the lead byte gives the length, and each following byte adds six
// bits. Broken input yields "?" instead of an error.
std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives a single "?" and ends the conversion,
        // since its missing bytes cannot be read.
        if (i + len > utf8.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out += valid ? toCp1252(cp) : '?';
        // After a bad sequence only the lead byte is skipped, so what follows is decoded afresh:
        // C3 41 gives "?A".
        i += valid ? len : 1;
    }
    return out;
}

std::string trimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

RecordBytes readRecord(const std::filesystem::path& path, int recordNo, int size) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path.string(), 0, "the file could not be opened");
    return readRecord(in, path.string(), recordNo, size);
}

// A record number below 1 is reported as a FileError, but a size below 1 is a caller's mistake and
// throws invalid_argument.
RecordBytes readRecord(std::istream& in, const std::string& fileName, int recordNo, int size) {
    if (recordNo < 1)
        throw FileError::atRecord(fileName, recordNo, "a record number from 1");
    if (size < 1)
        throw std::invalid_argument("a record has at least one byte");
    // Widened before multiplying so a large file does not overflow int. Record 3 of 40 bytes
    // starts at byte 80.
    in.seekg(static_cast<std::streamoff>(recordNo - 1) * size);
    RecordBytes bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A failed seek and a short read both leave the stream in a failed state, so this one test
    // covers both.
    if (!in || in.gcount() != size)
        throw FileError::atRecord(fileName, recordNo,
                                  "a record of " + std::to_string(size) +
                                      " bytes (the file ends before it)");
    return bytes;
}

// Division drops an incomplete record at the end: 95 bytes at size 40 count as 2. The size is the
// divisor and must be at least 1.
int recordCount(const std::filesystem::path& path, int size) {
    std::error_code ec;
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec)
        throw FileError(path.string(), 0, "the file could not be opened");
    // A file too big to count in an int holds more records than anything asks for.
    return static_cast<int>(std::min<std::uintmax_t>(bytes / static_cast<std::uintmax_t>(size),
                                                     std::numeric_limits<int>::max()));
}

void writeRecord(const std::filesystem::path& path, int recordNo, const RecordBytes& bytes) {
    if (recordNo < 1)
        throw FileError(path.string(), recordNo, "a record number from 1");
    // Opening for both input and output keeps the existing content; output alone would truncate
    // it. This mode also fails on a missing file, which is why one is created below.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    std::error_code ec;
    if (!out && !std::filesystem::exists(path, ec)) {
        // A team file that does not exist yet is created. One that exists
        // but cannot be opened is never re-created, which would empty it.
        std::ofstream create(path, std::ios::binary);
        create.close();
        out.open(path, std::ios::binary | std::ios::in | std::ios::out);
    }
    if (!out)
        throw FileError(path.string(), 0, "the file could not be written");
    // The offset comes from the buffer's length, so the buffer must be one whole record of the
    // file's size.
    const auto offset =
        static_cast<std::streamoff>(recordNo - 1) * static_cast<std::streamoff>(bytes.size());
    out.seekp(offset);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushed here so that a write error shows in the test below and is not lost when the stream
    // closes.
    out.flush();
    if (!out)
        throw FileError(path.string(), recordNo, "a record that could be written");
}

void replaceRecord(const std::filesystem::path& path, int recordNo, const RecordBytes& bytes) {
    if (recordNo < 1)
        throw FileError::atRecord(path.string(), recordNo, "a record number from 1");
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError(path.string(), 0, "the file could not be opened");
    if (::access(path.c_str(), W_OK) != 0)
        throw FileError(path.string(), 0, "the file could not be written (it is read-only)");
    std::string content = readWholeFile(path);
    const size_t offset = static_cast<size_t>(recordNo - 1) * bytes.size();
    // Checked before the copy, which would otherwise run past the end of the content.
    if (content.size() < offset + bytes.size())
        throw FileError::atRecord(path.string(), recordNo,
                                  "a record of " + std::to_string(bytes.size()) +
                                      " bytes (the file ends before it)");
    std::memcpy(content.data() + offset, bytes.data(), bytes.size());
    writeFileAtomically(path, content);
}

// The low byte comes first: FE FF reads as 0xFFFE, which is -2. An offset past the end throws
// out_of_range.
std::int16_t getInt16(const RecordBytes& bytes, size_t offset) {
    auto value = static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
    return static_cast<std::int16_t>(value);
}

void putInt16(RecordBytes& bytes, size_t offset, std::int16_t value) {
    auto u = static_cast<std::uint16_t>(value);
    bytes.at(offset) = static_cast<std::uint8_t>(u & 0xFF);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(u >> 8);
}

// The range from offset to offset + width must lie inside the buffer, as it is not checked here.
// The result can be longer than width bytes, since one stored byte may need up to three in UTF-8.
std::string getFixedString(const RecordBytes& bytes, size_t offset, size_t width) {
    std::string raw(reinterpret_cast<const char*>(bytes.data() + offset), width);
    return cp1252ToUtf8(raw);
}

void putFixedString(RecordBytes& bytes, size_t offset, size_t width, std::string_view utf8) {
    std::string raw = utf8ToCp1252(utf8);
    // Resized after conversion, when one character is one byte; cutting the UTF-8 text could split
    // a character.
    raw.resize(width, ' ');
    for (size_t i = 0; i < width; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(raw[i]);
}

} // namespace kickdeck
