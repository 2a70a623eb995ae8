#pragma once

// Shared by the fuzz targets: each target feeds libFuzzer's bytes to one
// reader through the stream the game itself reads from, lets FileError (the
// reader refusing damaged input) pass as the expected outcome, and traps on
// anything else: a crash, a sanitizer report, another exception escaping, or
// a value the reader let through outside the range it promises.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/messages.h"

namespace kickdeck::fuzz {

inline std::string bytes(const std::uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline ItemReader itemInput(const std::uint8_t* data, size_t size, const char* fileName) {
    return ItemReader(bytes(data, size), fileName);
}

inline std::istringstream recordInput(const std::uint8_t* data, size_t size) {
    return std::istringstream(bytes(data, size), std::ios::binary);
}

// A promise of the reader broken: report it and stop, so libFuzzer keeps the
// input.
#define KICKDECK_FUZZ_CHECK(condition)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__,          \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Every message a player could see stays short enough for a message box.
inline void checkMessage(const FileError& error) {
    KICKDECK_FUZZ_CHECK(std::string_view(error.what()).size() < 1200);
}

// Runs `read`; a FileError is a refusal and fine, its message checked.
template <class Read> void expectReadOrRefusal(Read&& read) {
    try {
        read();
    } catch (const FileError& error) {
        checkMessage(error);
    }
}

// The boxes a championship played through by a target may show: a level
// tie where a winner is due is told and the stage goes on; any other
// message means a reader or check let through what the championship cannot
// take, and stops the run.
class LevelTieOnlyMessages : public Messages {
  public:
    void error(const std::string& text) override {
        KICKDECK_FUZZ_CHECK(text.size() < 1200);
        if (text != "Error, draw found when win expected") {
            std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
            std::abort();
        }
    }
    bool question(const std::string&, const std::string&) override { return false; }
};

// A scratch game folder for targets whose reader opens files by name, made
// once per process and removed at exit.
class ScratchFolder {
  public:
    ScratchFolder() {
        char pattern[] = "/tmp/kickdeck-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            std::abort();
        path_ = made;
        std::filesystem::create_directories(path_ / "Files");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view content) const {
        std::ofstream out(path_ / "Files" / name, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

  private:
    std::filesystem::path path_;
};

} // namespace kickdeck::fuzz
