/*
 * Exercises whole-file replacement, the clean-up of temporary files that an interrupted write
 * leaves behind, and the SHA-256 helper. The write tests look at the target's bytes and also at
 * the folder listing, since a stray temporary file counts as a failure. Two tests create real
 * contention: one kills a forked writer at varying moments, the other runs the clean-up in a
 * thread beside a writer. Together they pin down that the clean-up takes abandoned files but
 * leaves one whose lock is held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/checksum.h"
#include "base/durablefile.h"
#include "base/fileerror.h"
#include "base/paths.h"
#include "support/tempfolder.h"

namespace kickdeck {
namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator gives no particular order and callers compare whole lists.
// Subfolders are listed too, and a missing folder throws.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the error text so that callers can search it. The "(no error)" result contains none of
// the expected phrases, so an unexpected success fails the search and shows up in the test output.
std::string errorOf(const fs::path& path, std::string_view content) {
    try {
        writeFileAtomically(path, content);
    } catch (const FileError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(DurableWrite, ReplacesWholeAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    const auto p = folder.path() / "Files" / "a.kdk";
    // The first content is longer than the second, so overwriting in place without truncating
    // would leave a tail of old bytes.
    writeFileAtomically(p, "long old content\r\n");
    writeFileAtomically(p, "new\r\n");
    EXPECT_EQ(readWholeFile(p), "new\r\n");
    EXPECT_EQ(namesIn(folder.path() / "Files"), std::vector<std::string>{"a.kdk"});
}

TEST(DurableWrite, ANewFileTakesTheUsualPermissions) {
    test::TempFolder folder;
    // The umask belongs to the whole process, so it is fixed for this one write and put back
    // before the check. With 022, the usual 0666 for new files becomes 0644.
    const mode_t mask = ::umask(022);
    writeFileAtomically(folder.path() / "Files" / "new.kdk", "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.path() / "Files" / "new.kdk").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// Each failure names the file with the system's reason and leaves the
// folder as it was.
TEST(DurableWrite, AFailureSaysWhyAndLeavesTheFolderAsItWas) {
    test::TempFolder folder;
    // A folder bearing the target's name lets the write get as far as replacing the target, which
    // then fails.
    fs::create_directories(folder.path() / "Files" / "Temp.kdk");
    const auto before = namesIn(folder.path() / "Files");

    // The writer is expected to fail here and not to create the missing parent folder.
    const std::string noFolder = errorOf(folder.path() / "NoSuchDir" / "a.kdk", "x");
    EXPECT_NE(noFolder.find("a.kdk\": the file could not be written (No such file or directory)"),
              std::string::npos)
        << noFolder;
    const std::string folderInTheWay = errorOf(folder.path() / "Files" / "Temp.kdk", "x");
    EXPECT_NE(folderInTheWay.find("Temp.kdk\": the file could not be replaced (Is a directory)"),
              std::string::npos)
        << folderInTheWay;
    // The second failure comes at the replacing step, so this also shows that the new content
    // prepared by then was removed.
    EXPECT_EQ(namesIn(folder.path() / "Files"), before);
}

// The game killed while it writes, over and over: whenever the kill lands,
// the file is one whole version, and the next start removes what the kill
// left beside it.
TEST(DurableWrite, KilledAtAnyMomentTheFileIsWholeAndTheNextStartClearsUp) {
    test::TempFolder folder;
    const fs::path files = folder.path() / "Files";
    const fs::path p = files / "TransferFile.kdk";
    // The versions differ in both length and letter, so a truncated or mixed file equals neither
    // of them.
    const std::string versions[] = {std::string(200000, 'a'), std::string(100000, 'b')};
    writeFileAtomically(p, versions[0]);
    // A fixed seed gives the same series of delays, 0 to 29 ms, on each run. Where a kill lands
    // still depends on scheduling.
    std::mt19937 delays(7);
    int leftovers = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        // The child loops until it is killed and so never returns into the test framework. SIGKILL
        // cannot be caught, so no destructor or handler gets to tidy up after it.
        if (child == 0) {
            for (int i = 0;; ++i)
                writeFileAtomically(p, versions[i % 2]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delays() % 30));
        kill(child, SIGKILL);
        // Waiting makes sure that the child is gone, along with its open files and locks, before
        // the folder is examined and cleaned.
        waitpid(child, nullptr, 0);
        const std::string now = readWholeFile(p);
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "round " << round;
        // One entry is the target itself; whatever exceeds it was left by the kill.
        leftovers += static_cast<int>(namesIn(files).size()) - 1;
        removeLeftoverTemporaryFiles(files);
        EXPECT_EQ(namesIn(files), std::vector<std::string>{"TransferFile.kdk"});
    }
    // Most kills land in the flush, so the clean-up had something to do.
    EXPECT_GT(leftovers, 0);
}

TEST(Leftovers, OnlyOurTemporaryFilesInThatFolderGo) {
    test::TempFolder folder;
    const fs::path files = folder.path() / "Files";
    // One to six digits after ".tmp" are accepted, and the name in front may itself end in ".tmp".
    const std::vector<std::string> ours = {"Temp.kdk.tmp123456", "TransferFile.kdk.tmp000042",
                                           // the fewer digits earlier versions wrote
                                           "International1.kdk.tmp7", "temp.kdk.tmp04711",
                                           "a.tmp.tmp999999"};
    // Near misses: no digits, seven digits, nothing before the suffix, capitals, a letter, sign or
    // space among the digits, and the suffix in mid-name.
    const std::vector<std::string> notOurs = {
        "Temp.kdk",           "Temp.kdk.tmp",       "Temp.kdk.tmp1234567", ".tmp123456",
        "Temp.kdk.TMP123456", "Temp.kdk.tmp12a456", "Temp.tmp123456.kdk",  "Temp.kdk.tmp-123456",
        "Temp.kdk.tmp 12345", "notes.txt"};
    for (const std::string& name : ours) {
        EXPECT_TRUE(isTemporaryFileName(name)) << name;
        folder.write("Files/" + name, "left by a crash");
    }
    for (const std::string& name : notOurs) {
        EXPECT_FALSE(isTemporaryFileName(name)) << name;
        folder.write("Files/" + name, "the player's");
    }
    // Our pattern on what no writer of ours makes: a folder, a link (to a
    // file outside), a file below Files and one beside it.
    fs::create_directories(files / "Saved.kdk.tmp111111");
    const auto outside = folder.write("elsewhere.kdk", "linked");
    fs::create_symlink(outside, files / "Link.kdk.tmp222222");
    folder.write("Files/Sub/Deep.kdk.tmp333333", "below");
    folder.write("Readme.htm.tmp444444", "beside");
    // A writer of another program still at work holds its file's lock.
    const auto busy = folder.write("Files/Penalty.kdk.tmp555555", "being written");
    // flock ties the lock to this open file description, so the clean-up's own open of the file
    // meets the lock even within one process. A read-only descriptor is enough for an exclusive
    // lock.
    const int held = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(removeLeftoverTemporaryFiles(files), static_cast<int>(ours.size()));
    ::close(held);
    // The survivors are the ten near misses plus four entries: a folder, a link, the subfolder and
    // the locked file. The locked file stays even though its lock has been released by now,
    // because the clean-up ran before that.
    std::vector<std::string> expected = notOurs;
    for (const char* name :
         {"Saved.kdk.tmp111111", "Link.kdk.tmp222222", "Sub", "Penalty.kdk.tmp555555"})
        expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(files), expected);
    EXPECT_EQ(folder.read("elsewhere.kdk"), "linked");
    EXPECT_TRUE(folder.exists("Files/Sub/Deep.kdk.tmp333333"));
    EXPECT_TRUE(folder.exists("Readme.htm.tmp444444"));
    EXPECT_EQ(removeLeftoverTemporaryFiles(folder.path() / "NoSuchFolder"), 0);
}

// The editor starting up while the game writes a hand-off file (or the
// other way round) must not take the file being written for a leftover.
TEST(Leftovers, AStartUpInTheSameFolderNeverBreaksAWriteInProgress) {
    test::TempFolder folder;
    const fs::path files = folder.path() / "Files";
    // Atomic because the thread reads it while this one writes it. The thread captures by
    // reference, so it must be joined before these locals go away.
    std::atomic<bool> writing{true};
    std::thread startUps([&] {
        while (writing)
            removeLeftoverTemporaryFiles(files);
    });
    int failed = 0;
    for (int i = 0; i < 40; ++i) {
        // Catching here lets the loop finish and reach the join; destroying a thread that is still
        // joinable would terminate the whole test program.
        try {
            writeFileAtomically(files / "Temp.kdk", std::string(20000 + i, 'x'));
        } catch (const FileError&) {
            ++failed;
        }
    }
    // Must come before the join, or the thread would never leave its loop.
    writing = false;
    startUps.join();
    EXPECT_EQ(failed, 0);
    // The last round has i = 39, hence 20000 + 39 bytes.
    EXPECT_EQ(readWholeFile(files / "Temp.kdk").size(), 20039u);
}

TEST(Checksum, MatchesTheStandardDigests) {
    // A million bytes fill exactly 15625 blocks of 64, so there the padding needs a block of its
    // own.
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the last block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sha256Hex(c.bytes), c.digest) << c.bytes.size() << " bytes";
}

} // namespace
} // namespace kickdeck
