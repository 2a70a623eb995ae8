/*
 * Builds the message of a file error and keeps its parts for the caller. The public constructor,
 * atLine and atRecord each turn a position into a phrase and end in the private constructor, where
 * describe joins it to the file name and the expectation. Both of those pass through excerpt, so
 * the message stays short while file() and expected() return them uncut.
 */
#include "fileerror.h"

namespace kickdeck {

namespace {

// A message quotes its parts at most this long, so even an error built from
// a huge name or path still fits a message box.
constexpr size_t kFileNameLimit = 160;
constexpr size_t kExpectedLimit = 400;

std::string describe(const std::string& file, const std::string& where,
                     const std::string& expected) {
    // A long path keeps its end, where the file's own name is.
    const std::string name =
        file.size() <= kFileNameLimit
            ? excerpt(file, kFileNameLimit)
            : "\xE2\x80\xA6" + excerpt(std::string_view(file).substr(file.size() - kFileNameLimit),
                                       kFileNameLimit);
    const std::string what = excerpt(expected, kExpectedLimit);
    // Without a position the text is a whole statement, such as "the file could not be written",
    // so "expected" is left out.
    if (where.empty())
        return "File \"" + name + "\": " + what;
    return "File \"" + name + "\", " + where + ": expected " + what;
}

// Bytes of one UTF-8 character starting at `lead`, or 1 for a stray byte.
size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    // Leads from 0xF8 up also get here and count as stray, since no UTF-8 character starts with
    // them.
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

FileError::FileError(std::string file, int item, std::string expected)
    : FileError(std::move(file), item > 0 ? "item " + std::to_string(item) : std::string(), item, 0,
                std::move(expected)) {}

// The base class is initialised before the members, so describe reads the strings before they are
// moved away.
FileError::FileError(std::string file, std::string where, int item, int line, std::string expected)
    : std::runtime_error(describe(file, where, expected)), file_(std::move(file)), item_(item),
      line_(line), expected_(std::move(expected)) {}

FileError FileError::atLine(std::string file, int line, int lineItem, int item,
                            std::string expected) {
    std::string where = "line " + std::to_string(line);
    if (lineItem > 0)
        where += ", item " + std::to_string(lineItem);
    return FileError(std::move(file), std::move(where), item, line, std::move(expected));
}

FileError FileError::atRecord(std::string file, int recordNo, std::string expected) {
    return FileError(std::move(file), "record " + std::to_string(recordNo), recordNo, 0,
                     std::move(expected));
}

std::string excerpt(std::string_view text, size_t limit) {
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < text.size();) {
        // Tested before the next character is taken: at limit 40, 40 characters stay whole and a
        // 41st brings the ellipsis.
        if (shown == limit) {
            out += "\xE2\x80\xA6"; // the ellipsis
            break;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = characterLength(lead);
        if (i + length > text.size())
            length = 1;
        // A byte that is no continuation sets the length to 1, which also ends the loop; the lead
        // becomes "?" and reading resumes right after it.
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                length = 1;
        if (lead < 0x20 || lead == 0x7F || (length == 1 && lead >= 0x80))
            out += '?';
        else
            out.append(text.substr(i, length));
        i += length;
        ++shown;
    }
    return out;
}

std::string quoteExcerpt(std::string_view text, size_t limit) {
    return "\"" + excerpt(text, limit) + "\"";
}

} // namespace kickdeck
