#pragma once

#include <string>
#include <string_view>

namespace kickdeck {

// The SHA-256 digest of `bytes` as 64 lowercase hexadecimal digits, as
// sha256sum prints it. The game uses it to tell whether a file is still the
// version it delivered, so a record of digests can be checked by hand too.
std::string sha256Hex(std::string_view bytes);

} // namespace kickdeck
