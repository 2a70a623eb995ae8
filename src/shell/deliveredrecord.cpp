/*
 * Turns the record of delivered files to text and back, as one checksum and name per line. Parsing
 * is all or nothing: the first bad line yields a damaged record with a reason and no sums, so a
 * caller never works from half a record. Reading adds the case of no record at all and turns a
 * read failure into damage instead of an exception.
 */
#include "deliveredrecord.h"

#include <system_error>

#include "base/fileerror.h"
#include "base/paths.h"

namespace kickdeck {

namespace {

constexpr size_t kDigestLength = 64;

// Upper-case digits are refused, so digests can be compared as plain strings.
bool isDigest(std::string_view text) {
    if (text.size() != kDigestLength)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

DeliveredRecord damaged(std::string what) {
    DeliveredRecord record;
    record.state = DeliveredRecord::State::Damaged;
    record.damage = std::move(what);
    return record;
}

} // namespace

bool isRecordableName(std::string_view name) {
    return !name.empty() && name.front() != '\\' && name.find_first_of("\r\n") == name.npos;
}

DeliveredRecord parseDeliveredRecord(std::string_view text) {
    if (text.empty())
        return damaged("it is empty");
    DeliveredRecord record;
    record.state = DeliveredRecord::State::Whole;
    int lineNo = 0;
    for (size_t start = 0; start < text.size();) {
        ++lineNo;
        const size_t end = text.find('\n', start);
        const std::string where = "line " + std::to_string(lineNo);
        // A power cut can cut the text anywhere; a whole record ends its
        // last line.
        if (end == text.npos)
            return damaged(where + " is cut short");
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string_view digest = line.substr(0, kDigestLength);
        // The digest fills positions 0 to 63, the spaces 64 and 65, and the name starts at 66.
        // Without the size test substr would throw on a short line; an empty name is refused just
        // below.
        const std::string_view name =
            line.size() > kDigestLength + 2 ? line.substr(kDigestLength + 2) : std::string_view();
        if (!isDigest(digest) || line.substr(kDigestLength, 2) != "  " || !isRecordableName(name))
            return damaged(where + " is not a checksum and a file name");
        if (!record.sums.emplace(std::string(name), std::string(digest)).second)
            return damaged(where + " names " + quoteExcerpt(name) + " a second time");
    }
    return record;
}

DeliveredRecord readDeliveredRecord(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kDeliveredRecordName;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to be
    // read.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
        return {};
    try {
        return parseDeliveredRecord(readWholeFile(file));
    } catch (const FileError& error) {
        return damaged(error.expected());
    }
}

// The map iterates in name order, so equal sums give equal text. Names are not checked here; each
// must satisfy isRecordableName for the text to parse again.
std::string deliveredRecordText(const DeliveredSums& sums) {
    std::string text;
    for (const auto& [name, digest] : sums)
        text += digest + "  " + name + "\n";
    return text;
}

} // namespace kickdeck
