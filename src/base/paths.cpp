/*
 * Maps game data names onto the real file system whatever their letter case, and reads whole
 * files. splitName cuts a name into components, and resolvePath walks them down from a folder,
 * using sameName to pick a directory entry when the exact spelling is absent. The helpers keep no
 * state, so a lookup sees the disk as it is at that moment.
 */
#include "paths.h"

#include "fileerror.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kickdeck {

namespace fs = std::filesystem;

std::vector<std::string> splitName(std::string_view name) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!current.empty())
                parts.push_back(std::move(current));
            // A moved-from string has no specified value, so it is emptied before the next
            // component.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for a negative char, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

fs::path resolvePath(const fs::path& folder, std::string_view name) {
    fs::path result = folder;
    bool exists = true;
    for (const std::string& part : splitName(name)) {
        if (exists) {
            std::error_code ec;
            // The spelling asked for wins when entries differ only in case; otherwise the first
            // match in directory order is taken.
            if (fs::exists(result / part, ec)) {
                result /= part;
                continue;
            }
            std::string found;
            // A folder that cannot be listed sets ec and counts as holding no match.
            for (fs::directory_iterator it(result, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string entry = it->path().filename().string();
                if (sameName(entry, part)) {
                    found = entry;
                    break;
                }
            }
            if (!found.empty()) {
                result /= found;
                continue;
            }
            // Nothing below a missing component can exist, so the rest is appended without a
            // search.
            exists = false;
        }
        result /= part;
    }
    return result;
}

bool isPlainComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    }
    return true;
}

std::string readWholeFile(const fs::path& path) {
    std::error_code ec;
    // A folder opens like an empty file here; it is not the file asked for.
    if (fs::is_directory(path, ec))
        throw FileError(path.string(), 0, "the file could not be opened (it is a folder)");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path.string(), 0, "the file could not be opened");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        throw FileError(path.string(), 0, "the file could not be read");
    return buffer.str();
}

} // namespace kickdeck
