#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/fileerror.h"

namespace kickdeck {

// Reads the comma-separated item files the game hands between its screens:
// items in order whatever the line breaks, leading spaces skipped, quoted
// strings (commas inside survive), #TRUE#/#FALSE# and decimal integers.
// Every read that fails throws FileError naming the file, the line and the
// item on it, and what was expected. A reader that stops early simply leaves
// the rest unread.
class ItemReader {
  public:
    // Longer than this, an item is not a name or a number but damage: it is
    // refused where it is read rather than carried into the game.
    static constexpr size_t kMaxItemLength = 4096;
    // Item files are a few lines; anything bigger is refused before it is
    // read whole into memory.
    static constexpr std::uintmax_t kMaxFileSize = 1 << 20;

    ItemReader(std::string content, std::string fileName);

    // Reads a whole file; a missing file is a FileError.
    static ItemReader open(const std::filesystem::path& path);

    std::string readString();
    int readInt();
    bool readBool();
    // An integer from `lowest` to `highest`; outside, a FileError saying
    // "`what` from `lowest` to `highest`, found ...". Every number that
    // goes on into the game's arithmetic is read this way.
    int readInt(int lowest, int highest, const std::string& what);
    // An integer that fits the 16 bits of the game's stored numbers.
    int readInt16(const std::string& what);

    // A FileError at the item read last, for checks made by the caller.
    FileError error(const std::string& expected) const;
    // The line the last item read starts on (1-based; 0 before any).
    int line() const { return itemLine_; }
    // The line the next item would be read from.
    int nextLine();

    // True when no item is left (only white space remains).
    bool atEnd();
    // Number of items read so far.
    int itemsRead() const { return itemNo_; }
    const std::string& fileName() const { return fileName_; }

  private:
    // Takes the next item's text; `quoted` tells whether it was in quotes.
    std::string nextItem(const char* expected, bool* quoted);
    void skipBlanks();
    // Moves to `to`, counting the line breaks passed (CR LF, LF or a lone CR).
    void advance(size_t to);

    std::string content_;
    std::string fileName_;
    size_t pos_ = 0;
    int itemNo_ = 0;
    int lineNo_ = 1;   // line at pos_
    int itemLine_ = 0; // line of the last item
    int lineItem_ = 0; // its number on that line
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
