#include "fileerror.h"

namespace kickdeck {

namespace {
std::string describe(const std::string& file, int item, const std::string& expected) {
    if (item <= 0)
        return "File \"" + file + "\": " + expected;
    return "File \"" + file + "\", item " + std::to_string(item) + ": expected " + expected;
}
} // namespace

FileError::FileError(std::string file, int item, std::string expected)
    : std::runtime_error(describe(file, item, expected)), file_(std::move(file)), item_(item),
      expected_(std::move(expected)) {}

} // namespace kickdeck
