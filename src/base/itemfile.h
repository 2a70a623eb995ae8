#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kickdeck {

// Reads the comma-separated item files the game hands between its screens:
// items in order whatever the line breaks, leading spaces skipped, quoted
// strings (commas inside survive), #TRUE#/#FALSE# and decimal integers.
// Every read that fails throws FileError naming the file, the item number and
// the type that was expected. A reader that stops early simply leaves the
// rest unread.
class ItemReader {
public:
    ItemReader(std::string content, std::string fileName);

    // Reads a whole file; a missing file is a FileError.
    static ItemReader open(const std::filesystem::path& path);

    std::string readString();
    int readInt();
    bool readBool();

    // True when no item is left (only white space remains).
    bool atEnd();
    // Number of items read so far.
    int itemsRead() const { return itemNo_; }
    const std::string& fileName() const { return fileName_; }

private:
    // Takes the next item's text; `quoted` tells whether it was in quotes.
    std::string nextItem(const char* expected, bool* quoted);
    void skipBlanks();

    std::string content_;
    std::string fileName_;
    size_t pos_ = 0;
    int itemNo_ = 0;
};

// Builds an item file: the items of a record on one line, separated by
// commas, each line ended with CR LF.
class ItemWriter {
public:
    ItemWriter& addString(std::string_view value);
    ItemWriter& addInt(int value);
    ItemWriter& addBool(bool value);
    ItemWriter& endLine();

    const std::string& text() const { return text_; }

    // Writes the text through a temporary file renamed over `path`.
    void save(const std::filesystem::path& path) const;

private:
    void separate();

    std::string text_;
    bool lineOpen_ = false;
};

} // namespace kickdeck
