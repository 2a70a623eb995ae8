// Every writer of the game meeting a "Files" folder that will not take the
// file: read-only, or full. Each must report an "Error" naming the file,
// leave the old file whole and leave no temporary file behind. All but the
// test fixtures' in-place team record go through the one durable writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/checksum.h"
#include "base/fileerror.h"
#include "base/random.h"
#include "gamefolder.h"
#include "match/matchengine.h"
#include "match/penaltyfile.h"
#include "shell/cardsets.h"
#include "shell/deliveredrecord.h"
#include "shell/gamefolder.h"
#include "shell/titlemenu.h"
#include "support/recordingmessages.h"
#include "teams/teamselection.h"
#include "tournament/championship.h"
#include "tournament/stagerecord.h"

namespace kickdeck::test {
namespace {

enum class Refusal { ReadOnly, Full };

struct NoHost : MatchHost {
    void EndGame() override {}
    void showTitle() override {}
    void matchClosedByUser() override {}
};

// A game folder with everything the writers need, and each writer's old
// file in place.
struct Writers {
    TempFolder folder;
    RecordingMessages messages;
    NoHost host;
    ScriptedRandom random;

    Writers() { writeSmallLeague(folder); }

    // The error text a writer reported, by exception or message box; empty
    // when it reported nothing.
    template <class Write> std::string caught(Write&& write) {
        try {
            write();
        } catch (const FileError& error) {
            return error.what();
        }
        return messages.asked.empty() ? std::string() : messages.asked.back().text;
    }
};

struct WriterCase {
    const char* writer;
    const char* file; // as it lies in Files/
    // Arranges what the writer needs (before the folder refuses) and returns
    // the write itself, which gives the error text.
    std::function<std::function<std::string()>(Writers&)> arrange;
    bool inPlace = false; // rewrites bytes in place rather than a whole file
};

std::vector<WriterCase> writerCases() {
    return {
        {"mode file", "temp.kdk",
         [](Writers& w) {
             return std::function<std::string()>(
                 [&w] { return w.caught([&] { writeModeFile(w.folder.path(), "Friendly"); }); });
         }},
        {"match set-up", "Temp.kdk",
         [](Writers& w) {
             w.folder.write("Files/Temp.kdk", "\"Friendly\"\r\n");
             auto selection = std::make_shared<TeamSelection>(w.folder.path(), "Friendly",
                                                              ChampionshipChoice{}, w.messages);
             selection->Load();
             selection->lblLeagueClick(1);
             selection->lblTeamClick(1);
             selection->lblTeamClick(1); // human
             selection->lblTeamClick(2);
             return std::function<std::string()>([&w, selection] {
                 return w.caught(
                     [&] { EXPECT_EQ(selection->cmdConfirmClick(), TeamSelectNext::Stay); });
             });
         }},
        {"entrants", "TournamentTemp.kdk",
         [](Writers& w) {
             w.folder.write("Files/temp.kdk", "\"Tournament\"\r\n");
             w.folder.write("Files/cupteams.kdk", "1,1,1\r\n1,1,2\r\n");
             auto selection = std::make_shared<TeamSelection>(
                 w.folder.path(), "Tournament", ChampionshipChoice{"cup", 2, false}, w.messages);
             selection->Load();
             return std::function<std::string()>([&w, selection] {
                 return w.caught(
                     [&] { EXPECT_EQ(selection->cmdConfirmClick(), TeamSelectNext::Stay); });
             });
         }},
        {"penalty request", "Penalty.kdk",
         [](Writers& w) {
             return std::function<std::string()>([&w] {
                 return w.caught([&] { writePenaltyRequest(w.folder.path(), PenaltyRequest{}); });
             });
         }},
        {"penalty result", "Penalty.kdk",
         [](Writers& w) {
             return std::function<std::string()>([&w] {
                 return w.caught([&] { writePenaltyResult(w.folder.path(), PenaltyResult{}); });
             });
         }},
        {"shoot-out result", "Penalty.kdk",
         [](Writers& w) {
             return std::function<std::string()>([&w] {
                 return w.caught([&] { writeShootoutResult(w.folder.path(), ShootoutResult{1}); });
             });
         }},
        {"match result", "TournamentMatchResult.kdk",
         [](Writers& w) {
             auto engine = std::make_shared<MatchEngine>(w.random, w.messages, w.host,
                                                         w.folder.path(), "Tournament");
             MatchSetUp setUp;
             setUp.sides[1].Score = 2;
             TeamRecord team;
             team.TeamName = "Side";
             w.random.pushBetween(1, 2, 1);
             engine->Load(setUp, team, team);
             return std::function<std::string()>([&w, engine] {
                 return w.caught([&] {
                     engine->EndMatch();
                     EXPECT_FALSE(engine->state().Leaving);
                 });
             });
         }},
        {"draw file", "TransferFile.kdk",
         [](Writers& w) {
             // Four teams drawn into one group, then a final.
             StageRecord groups;
             groups.StageName = "Group";
             groups.IsGroupStage = kFlagYes;
             groups.RoundRobins = 1;
             groups.SeededDraw = kFlagYes;
             StageRecord final;
             final.StageName = "Final";
             final.ExtraTime = kFlagYes;
             final.Shootout = kFlagYes;
             std::string stages;
             for (const StageRecord& stage : {groups, final}) {
                 const auto bytes = encodeStageRecord(stage);
                 stages.append(bytes.begin(), bytes.end());
             }
             w.folder.write("Files/cup.kdk", stages);
             w.folder.write("Files/TournamentTemp.kdk",
                            "1,1,1,#TRUE#\r\n1,1,2,#FALSE#\r\n1,1,3,#FALSE#\r\n1,1,4,#FALSE#\r\n");
             w.random.fallBackTo(7);
             auto championship = std::make_shared<Championship>(
                 w.folder.path(), ChampionshipValues{"cup", "Cup.gif", 2, 4, false}, w.random,
                 w.messages);
             return std::function<std::string()>([&w, championship] {
                 return w.caught([&] { EXPECT_FALSE(championship->load()); });
             });
         }},
        {"cardset file", "SkinCards.txt",
         [](Writers& w) {
             return std::function<std::string()>(
                 [&w] { return w.caught([&] { writeCardsetFile(w.folder.path(), "Classic"); }); });
         }},
        // A start after an update replaces a delivered file the player never
        // changed; the player's folder may refuse it like any other.
        {"update of a delivered file", "SkinBackdrop.txt",
         [](Writers& w) {
             auto delivered = std::make_shared<TempFolder>();
             writeSmallLeague(*delivered);
             delivered->write("Files/SkinBackdrop.txt", "\"Night\"\r\n");
             const std::string given = "the old update of a delivered file, kept whole\r\n";
             writeFileAtomically(
                 w.folder.path() / kDeliveredRecordName,
                 deliveredRecordText({{"Files/SkinBackdrop.txt", sha256Hex(given)}}));
             return std::function<std::string()>([&w, delivered] {
                 try {
                     std::ostringstream log;
                     updateUserGameFolder(delivered->path(), w.folder.path(), log);
                 } catch (const GameFolderError& error) {
                     return std::string(error.what());
                 }
                 return std::string();
             });
         }},
        // The editor's save rewrites the whole team file through a copy, so
        // it meets a full disk too. The old file must hold the record.
        {"editor's team record", "International1.kdk",
         [](Writers& w) {
             return std::function<std::string()>([&w] {
                 return w.caught([&] {
                     TeamRecord team;
                     team.TeamName = "Changed";
                     replaceTeamRecord(w.folder.path(), "International", 1, 1, team);
                 });
             });
         }},
        {"team record", "International1.kdk",
         [](Writers& w) {
             return std::function<std::string()>([&w] {
                 return w.caught([&] {
                     TeamRecord team;
                     team.TeamName = "Changed";
                     writeTeamRecord(w.folder.path(), "International", 1, 1, team);
                 });
             });
         },
         true},
    };
}

std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `write` in a child process that meets the refusal: a read-only Files
// folder (as an unprivileged user when the tests run as root, who could
// write anyway) or a full one (no file may grow). Returns the error text the
// writer reported, or "(no error)".
std::string writeRefused(const std::filesystem::path& files, Refusal refusal,
                         const std::function<std::string()>& write) {
    int channel[2];
    if (pipe(channel) != 0)
        return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (refusal == Refusal::ReadOnly) {
            chmod(files.c_str(), 0555);
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        std::string text = write();
        if (text.empty())
            text = "(no error)";
        const ssize_t sent = ::write(channel[1], text.data(), text.size());
        _exit(sent == static_cast<ssize_t>(text.size()) ? 0 : 3);
    }
    close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    chmod(files.c_str(), 0755);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "(the writer's process failed: status " + std::to_string(status) + ")";
    return text;
}

class RefusedWriters : public ::testing::TestWithParam<std::tuple<size_t, Refusal>> {};

TEST_P(RefusedWriters, ReportTheFileKeepTheOldOneAndLeaveNoTemporaryFile) {
    const auto [index, refusal] = GetParam();
    const WriterCase c = writerCases()[index];
    // A full disk takes a rewrite of bytes already there: only whole-file
    // writers can run out of room.
    if (refusal == Refusal::Full && c.inPlace)
        GTEST_SKIP() << c.writer << " rewrites its bytes in place";
    SCOPED_TRACE(c.writer);
    Writers w;
    auto write = c.arrange(w);
    const std::string old = "the old " + std::string(c.writer) + ", kept whole\r\n";
    const auto files = w.folder.path() / "Files";
    w.folder.write(std::string("Files/") + c.file, old);
    const auto before = filesIn(files);

    const std::string error = writeRefused(files, refusal, write);
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find("could not be written"), std::string::npos) << error;
    EXPECT_EQ(w.folder.read(std::string("Files/") + c.file), old);
    EXPECT_EQ(filesIn(files), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, RefusedWriters,
                         ::testing::Combine(::testing::Range<size_t>(0, writerCases().size()),
                                            ::testing::Values(Refusal::ReadOnly, Refusal::Full)));

} // namespace
} // namespace kickdeck::test
