#pragma once

#include <stdexcept>
#include <string>

namespace kickdeck {

// The one error for a data or hand-off file that is missing, short or does
// not read as expected. It names the file, the item (1-based; 0 when the
// whole file is meant) and what was expected there, so the message a player
// sees says exactly what is wrong.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, int item, std::string expected);

    const std::string& file() const { return file_; }
    int item() const { return item_; }
    const std::string& expected() const { return expected_; }

private:
    std::string file_;
    int item_;
    std::string expected_;
};

} // namespace kickdeck
