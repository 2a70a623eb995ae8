#include "durablefile.h"

#include "fileerror.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kickdeck {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr size_t kDigits = 6;

// Why the system refused, in its own words, for the player's message.
std::string reason(int error) {
    return " (" + std::generic_category().message(error) + ")";
}

[[noreturn]] void refuse(const fs::path& path, const std::string& what, int error) {
    throw FileError(path.string(), 0, what + reason(error));
}

// Writes all of `data`, retrying short writes and interruptions; false with
// errno set when the disk refuses.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string sixDigits() {
    thread_local std::mt19937 source{std::random_device{}()};
    char digits[kDigits + 1];
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(source() % 1000000));
    return digits;
}

struct TemporaryFile {
    int fd = -1;
    fs::path path;
};

// A fresh temporary file beside `target`, locked for as long as it is
// open: a program starting up in the same folder removes only leftovers it
// can lock itself, so it never takes a file that is being written. Should
// one have taken this file in the instant before the lock, the file is no
// longer linked and another name is drawn.
TemporaryFile createBeside(const fs::path& target, const fs::path& named) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        TemporaryFile temp;
        temp.path = target;
        temp.path += std::string(kTemporaryMark) + sixDigits();
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temp.fd < 0) {
            if (errno == EEXIST)
                continue;
            refuse(named, "the file could not be written", errno);
        }
        struct stat info {};
        if (::flock(temp.fd, LOCK_EX) == 0 && ::fstat(temp.fd, &info) == 0 && info.st_nlink == 0) {
            ::close(temp.fd);
            continue;
        }
        return temp;
    }
    refuse(named, "the file could not be written", EEXIST);
}

// The rename is on the disk once its folder is. Not every file system can
// flush a folder; the file is in place either way, so a refusal here is no
// failure of the write.
void flushFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

void writeFileAtomically(const fs::path& path, std::string_view content) {
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path real = fs::canonical(path, ec);
        if (!ec)
            target = real;
    }
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    TemporaryFile temp = createBeside(target, path);
    auto fail = [&](const std::string& what) {
        const int error = errno;
        ::close(temp.fd);
        ::unlink(temp.path.c_str());
        refuse(path, what, error);
    };
    if (!writeAll(temp.fd, content.data(), content.size()))
        fail("the file could not be written");
    if (replacing && ::fchmod(temp.fd, old.st_mode & 07777) != 0)
        fail("the file could not be written");
    if (::fsync(temp.fd) != 0)
        fail("the file could not be written to the disk");
    // Renamed while still open and locked, so no start-up in another program
    // can take it for a leftover between the flush and the rename. Once
    // flushed, closing has nothing left to report.
    if (::rename(temp.path.c_str(), target.c_str()) != 0)
        fail("the file could not be replaced");
    ::close(temp.fd);
    flushFolder(target);
}

bool isTemporaryFileName(std::string_view name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > kDigits)
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int removeLeftoverTemporaryFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code unknown;
        if (!isTemporaryFileName(path.filename().string()) ||
            !fs::is_regular_file(it->symlink_status(unknown)))
            continue;
        // Holding the file's lock proves no writer has it open; a file that
        // cannot be opened or locked is left for a later start.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 &&
            S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace kickdeck
