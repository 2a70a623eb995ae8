#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kickdeck {

// The one error for a data or hand-off file that is missing, short or does
// not read as expected. It names the file, where in it the fault lies (the
// line and the item on that line of a text file, the record of a record
// file) and what was expected there, so the message a player sees sends
// them to the right place.
class FileError : public std::runtime_error {
  public:
    // `item` is 1-based, counted through the whole file; 0 means the whole
    // file. Without a line the message names the item alone.
    FileError(std::string file, int item, std::string expected);

    // A fault at item `lineItem` of line `line` of a text file; `item` is
    // the same item counted through the whole file.
    static FileError atLine(std::string file, int line, int lineItem, int item,
                            std::string expected);
    // A fault in record `recordNo` (1-based) of a record file.
    static FileError atRecord(std::string file, int recordNo, std::string expected);

    const std::string& file() const { return file_; }
    int item() const { return item_; }
    // 0 when the fault is not tied to one line.
    int line() const { return line_; }
    const std::string& expected() const { return expected_; }

  private:
    FileError(std::string file, std::string where, int item, int line, std::string expected);

    std::string file_;
    int item_;
    int line_ = 0;
    std::string expected_;
};

// A piece of file text fit to quote in a message: at most `limit`
// characters, control characters shown as "?", cut with an ellipsis. A
// message box holding a whole damaged line would be unreadable.
std::string excerpt(std::string_view text, size_t limit = 40);

// The same in double quotes, as messages quote what they found.
std::string quoteExcerpt(std::string_view text, size_t limit = 40);

} // namespace kickdeck
