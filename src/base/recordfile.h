#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kickdeck {

// Fixed-size binary records (team files, stage files): little-endian int16
// fields and space-padded single-byte strings in Windows-1252. Conversion to
// and from UTF-8 happens here and nowhere else.
using RecordBytes = std::vector<std::uint8_t>;

// Reads record `recordNo` (1-based) of `size` bytes. A missing file or a
// record past the end of the file is a FileError naming the record.
RecordBytes readRecord(const std::filesystem::path& path, int recordNo, int size);
// The same from an open stream; `fileName` is what errors name.
RecordBytes readRecord(std::istream& in, const std::string& fileName, int recordNo, int size);

// Number of whole records in the file; a missing file is a FileError.
int recordCount(const std::filesystem::path& path, int size);

// Writes exactly the bytes of record `recordNo` and nothing else of the file
// (which is created when missing), in place. Neither program writes a record
// so: this builds team files for tests and tools, where no crash can tear
// a player's file. Throws FileError on failure.
void writeRecord(const std::filesystem::path& path, int recordNo, const RecordBytes& bytes);

// Replaces record `recordNo` of an existing file all or nothing. The file is
// read whole first, so a missing file, or one that ends before the record, is
// a FileError and nothing is written; so is a file the user may not write.
// The changed file goes through writeFileAtomically: a crash, a power cut or
// a full disk leaves the old file or the new one, never a torn record or a
// shortened file, and a failed write leaves no stray copy behind. Every
// other byte stays as it was.
void replaceRecord(const std::filesystem::path& path, int recordNo, const RecordBytes& bytes);

std::int16_t getInt16(const RecordBytes& bytes, size_t offset);
void putInt16(RecordBytes& bytes, size_t offset, std::int16_t value);

// The fixed string at `offset`, converted to UTF-8, padding kept.
std::string getFixedString(const RecordBytes& bytes, size_t offset, size_t width);
// Stores `utf8` as Windows-1252, cut or padded with spaces to `width`.
void putFixedString(RecordBytes& bytes, size_t offset, size_t width, std::string_view utf8);

std::string cp1252ToUtf8(std::string_view bytes);
// Characters Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view utf8);

// Removes leading and trailing spaces.
std::string trimSpaces(std::string_view text);

} // namespace kickdeck
