#include "itemfile.h"

#include "fileerror.h"
#include "paths.h"

#include <charconv>

namespace kickdeck {

ItemReader::ItemReader(std::string content, std::string fileName)
    : content_(std::move(content)), fileName_(std::move(fileName)) {}

ItemReader ItemReader::open(const std::filesystem::path& path) {
    return ItemReader(readWholeFile(path), path.string());
}

void ItemReader::skipBlanks() {
    while (pos_ < content_.size()) {
        char c = content_[pos_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++pos_;
        else
            break;
    }
}

bool ItemReader::atEnd() {
    skipBlanks();
    return pos_ >= content_.size();
}

std::string ItemReader::nextItem(const char* expected, bool* quoted) {
    ++itemNo_;
    // Line ends between items are separators like commas; blank lines carry no item.
    skipBlanks();
    if (pos_ >= content_.size())
        throw FileError(fileName_, itemNo_, expected);
    std::string text;
    *quoted = false;
    if (content_[pos_] == '"') {
        *quoted = true;
        size_t close = content_.find('"', pos_ + 1);
        if (close == std::string::npos)
            throw FileError(fileName_, itemNo_, std::string(expected) + " (unterminated quote)");
        text = content_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
            ++pos_;
    } else {
        size_t end = pos_;
        while (end < content_.size() && content_[end] != ',' && content_[end] != '\r' &&
               content_[end] != '\n')
            ++end;
        text = content_.substr(pos_, end - pos_);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.pop_back();
        pos_ = end;
    }
    // Consume the separator that ends this item.
    if (pos_ < content_.size()) {
        if (content_[pos_] == ',') {
            ++pos_;
        } else if (content_[pos_] == '\r') {
            ++pos_;
            if (pos_ < content_.size() && content_[pos_] == '\n')
                ++pos_;
        } else if (content_[pos_] == '\n') {
            ++pos_;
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
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last)
        throw FileError(fileName_, itemNo_, "an integer, found \"" + text + "\"");
    return value;
}

bool ItemReader::readBool() {
    bool quoted = false;
    std::string text = nextItem("#TRUE# or #FALSE#", &quoted);
    if (sameName(text, "#TRUE#"))
        return true;
    if (sameName(text, "#FALSE#"))
        return false;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && ec == std::errc() && ptr == text.data() + text.size())
        return value != 0;
    throw FileError(fileName_, itemNo_, "#TRUE# or #FALSE#, found \"" + text + "\"");
}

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

ItemWriter& ItemWriter::endLine() {
    text_ += "\r\n";
    lineOpen_ = false;
    return *this;
}

void ItemWriter::save(const std::filesystem::path& path) const {
    writeFileAtomically(path, text_);
}

} // namespace kickdeck
