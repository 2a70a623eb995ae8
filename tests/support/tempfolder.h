#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "base/paths.h"

namespace kickdeck::test {

// A scratch game folder for one test, removed again when the test ends.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("kickdeck-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_ / "Files");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the shell state spells it, ending in "/".
    std::string folder() const { return path_.generic_string() + "/"; }

    // Writes `content` to the relative name (exact spelling, "/" or "\\").
    std::filesystem::path write(std::string_view name, std::string_view content) const {
        std::filesystem::path p = path_;
        for (const auto& part : splitName(name))
            p /= part;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return p;
    }

    std::string read(std::string_view name) const {
        return readWholeFile(resolvePath(path_, name));
    }

    bool exists(std::string_view name) const {
        return std::filesystem::exists(resolvePath(path_, name));
    }

  private:
    std::filesystem::path path_;
};

} // namespace kickdeck::test
