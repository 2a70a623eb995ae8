#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Every writer that resolves its name here writes through the one durable
// writer, so its declaration comes with these helpers.
#include "durablefile.h"

namespace kickdeck {

// The game's data names are written with "\" (and sometimes "/") and in
// varying letter case: "Files\Temp.kdk" and "files/temp.kdk" are one file.
// These helpers map such a name onto the real file system below a folder.

// Splits a relative name on "\" and "/" and drops empty components.
std::vector<std::string> splitName(std::string_view name);

// Case-insensitive ASCII comparison of two names.
bool sameName(std::string_view a, std::string_view b);

// The path below `folder` that `name` denotes: every component that exists in
// some letter case takes that entry's real spelling; the first component that
// does not exist, and all after it, keep the spelling asked for. So reading
// finds the file whatever its case, writing a name that exists in another
// case writes that file, and a new file is created as asked.
std::filesystem::path resolvePath(const std::filesystem::path& folder, std::string_view name);

// True when `name` is one plain path component: not empty, no separator, and
// not "." or "..". Names read from data files that become part of a path
// (backdrop, cardset) must pass this.
bool isPlainComponent(std::string_view name);

// Reads a whole file; throws FileError when it cannot be opened.
std::string readWholeFile(const std::filesystem::path& path);

} // namespace kickdeck
