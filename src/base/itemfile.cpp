/*
 * Reads and writes text files of comma-separated items. The typed reads of ItemReader all go
 * through nextItem, which skips blanks, takes one item, consumes the separator after it and
 * records the item's line and number; error() then uses that record, so a check must report before
 * the next item is read. Line breaks are counted in advance(), so a move that may pass one has to
 * go through it. ItemWriter collects items in memory, and nothing reaches the disk until save().
 */
#include "itemfile.h"

#include "fileerror.h"
#include "paths.h"

#include <charconv>

namespace kickdeck {

ItemReader::ItemReader(std::string content, std::string fileName)
    : content_(std::move(content)), fileName_(std::move(fileName)) {}

ItemReader ItemReader::open(const std::filesystem::path& path) {
    // When the size cannot be found, the limit is passed over and readWholeFile deals with the
    // file. A file of exactly 1048576 bytes is still accepted.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileSize)
        throw FileError(path.string(), 0,
                        // In bytes: whole kilobytes would show a file a little
                        // over the limit as the size of the limit itself.
                        "a file of at most " + std::to_string(kMaxFileSize / 1024) + " KB (" +
                            std::to_string(kMaxFileSize) + " bytes), found one of " +
                            std::to_string(size) + " bytes");
    return ItemReader(readWholeFile(path), path.string());
}

void ItemReader::advance(size_t to) {
    for (size_t i = pos_; i < to; ++i) {
        const char c = content_[i];
        // The CR of a CR LF pair is not counted, its LF is. The look ahead goes past `to` on
        // purpose, so a move ending between the two still counts one line, not two.
        if (c == '\n' || (c == '\r' && (i + 1 >= content_.size() || content_[i + 1] != '\n')))
            ++lineNo_;
    }
    pos_ = to;
}

void ItemReader::skipBlanks() {
    size_t end = pos_;
    while (end < content_.size()) {
        char c = content_[end];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++end;
        else
            break;
    }
    advance(end);
}

// Moves past the blanks first, because the next item may start several lines further down.
int ItemReader::nextLine() {
    skipBlanks();
    return lineNo_;
}

FileError ItemReader::error(const std::string& expected) const {
    // Before the first read there is no line to name, and itemNo_ is 0, which makes the error one
    // about the whole file.
    if (itemLine_ == 0)
        return FileError(fileName_, itemNo_, expected);
    return FileError::atLine(fileName_, itemLine_, lineItem_, itemNo_, expected);
}

bool ItemReader::atEnd() {
    skipBlanks();
    return pos_ >= content_.size();
}

std::string ItemReader::nextItem(const char* expected, bool* quoted) {
    // Counted before anything can fail, so an error names the item being read and not the one
    // before it.
    ++itemNo_;
    // Line ends between items are separators like commas; blank lines carry no item.
    skipBlanks();
    lineItem_ = lineNo_ == itemLine_ ? lineItem_ + 1 : 1;
    itemLine_ = lineNo_;
    if (pos_ >= content_.size())
        throw error(std::string(expected) + ", found the end of the file");
    std::string text;
    *quoted = false;
    if (content_[pos_] == '"') {
        *quoted = true;
        // The very next quote closes the string; commas and line breaks before it belong to the
        // text.
        size_t close = content_.find('"', pos_ + 1);
        if (close == std::string::npos)
            throw error(std::string(expected) + " (unterminated quote)");
        if (close - pos_ - 1 > kMaxItemLength)
            throw error(std::string(expected) + " of at most " + std::to_string(kMaxItemLength) +
                        " characters, found one of " + std::to_string(close - pos_ - 1));
        text = content_.substr(pos_ + 1, close - pos_ - 1);
        // A quoted string may span lines, so its line breaks have to be counted here.
        advance(close + 1);
        while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
            ++pos_;
    } else {
        size_t end = pos_;
        while (end < content_.size() && content_[end] != ',' && content_[end] != '\r' &&
               content_[end] != '\n')
            ++end;
        if (end - pos_ > kMaxItemLength)
            throw error(std::string(expected) + " of at most " + std::to_string(kMaxItemLength) +
                        " characters, found one of " + std::to_string(end - pos_));
        text = content_.substr(pos_, end - pos_);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.pop_back();
        // The scan stopped before any line break, so the position can be set without advance().
        pos_ = end;
    }
    // Consume the separator that ends this item.
    if (pos_ < content_.size()) {
        // Just one separator is taken, so 1,,2 gives an empty item in the middle. A comma at the
        // end of a line gives none, since the line break after it is skipped as a blank.
        if (content_[pos_] == ',') {
            ++pos_;
        } else if (content_[pos_] == '\r' || content_[pos_] == '\n') {
            size_t end = pos_ + 1;
            if (content_[pos_] == '\r' && end < content_.size() && content_[end] == '\n')
                ++end;
            advance(end);
        }
    }
    return text;
}

std::string ItemReader::readString() {
    bool quoted = false;
    return nextItem("a string", &quoted);
}

int ItemReader::readInt() {
    bool quoted = false;
    std::string text = nextItem("an integer", &quoted);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over first.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Refuses an empty item, a number too big for int, and text left after the digits, as in 12x.
    if (text.empty() || ec != std::errc() || ptr != last)
        throw error("an integer, found " + quoteExcerpt(text));
    return value;
}

int ItemReader::readInt(int lowest, int highest, const std::string& what) {
    const int value = readInt();
    // The item is already consumed, but error() still points at it.
    if (value < lowest || value > highest)
        throw error(what + " from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                    ", found " + std::to_string(value));
    return value;
}

int ItemReader::readInt16(const std::string& what) {
    return readInt(-32768, 32767, what);
}

bool ItemReader::readBool() {
    bool quoted = false;
    std::string text = nextItem("#TRUE# or #FALSE#", &quoted);
    if (sameName(text, "#TRUE#"))
        return true;
    if (sameName(text, "#FALSE#"))
        return false;
    // A plain whole number also passes as a truth value: 0 is false, and anything else, such as
    // -1, is true.
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && ec == std::errc() && ptr == text.data() + text.size())
        return value != 0;
    throw error("#TRUE# or #FALSE#, found " + quoteExcerpt(text));
}

// Puts the comma before an item instead of after it, so no line ends in one.
void ItemWriter::separate() {
    if (lineOpen_)
        text_ += ',';
    lineOpen_ = true;
}

ItemWriter& ItemWriter::addString(std::string_view value) {
    separate();
    text_ += '"';
    text_ += value;
    text_ += '"';
    return *this;
}

ItemWriter& ItemWriter::addInt(int value) {
    separate();
    text_ += std::to_string(value);
    return *this;
}

ItemWriter& ItemWriter::addBool(bool value) {
    separate();
    text_ += value ? "#TRUE#" : "#FALSE#";
    return *this;
}

// Closing the line here keeps the next item from starting with a comma.
ItemWriter& ItemWriter::endLine() {
    text_ += "\r\n";
    lineOpen_ = false;
    return *this;
}

// Saves the text as it stands; a last line without endLine() goes out without its line break.
void ItemWriter::save(const std::filesystem::path& path) const {
    writeFileAtomically(path, text_);
}

} // namespace kickdeck
