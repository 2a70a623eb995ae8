// How long "Continue" on team selection takes until the match has painted,
// in the delivered game folder: the median of several friendlies, printed
// as "continue_ms=...". The game folder is only read; the hand-off files
// are written in a scratch copy of its Files folder.
//
//   kickdeck_continue_timing [GAME_DIR] [RUNS]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "app/navigator.h"
#include "base/paths.h"
#include "base/random.h"
#include "match/ui/frmmatch.h"
#include "shell/ui/frmtitle.h"
#include "support/recordingmessages.h"
#include "support/screenactions.h"
#include "teams/ui/frmteamselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/layout.h"

using namespace kickdeck;

namespace {

// Times one press of Continue over repeated passes through the screens. The three asset folders
// are first copied to a temporary directory, which is the folder the Navigator is given. Each pass
// then builds its own shell, random source, messages and Navigator, picks two teams, and runs the
// clock from the press to the end of the match's first forced paint. Exit code 2 means a folder is
// missing, 1 that a screen failed to open.
void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is built, so this has to come before it. A platform
    // or display already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    const std::filesystem::path game =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path("build/game");
    // atoi gives 0 for text that is no number, so "abc" or "-3" becomes 1 and the list of times
    // can't end up empty.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    QTemporaryDir scratch;
    const std::filesystem::path folder(scratch.path().toStdString());
    for (const char* part : {"Files", "pictures", "cards"}) {
        const auto source = resolvePath(game, part);
        if (!std::filesystem::is_directory(source)) {
            std::fprintf(stderr, "Error: %s has no %s folder\n", game.string().c_str(), part);
            return 2;
        }
        copyTree(source, folder / part);
    }

    std::vector<double> times;
    // Runs one pass more than is counted: with 9 runs there are 10 passes and 9 times. The seed
    // differs per pass but repeats from one launch to the next.
    for (int run = 0; run <= runs; ++run) {
        ShellState shell;
        SystemRandom random(2004 + run);
        test::RecordingMessages messages;
        messages.defaultAnswer = false;
        Navigator navigator(folder, shell, random, messages);
        if (!navigator.start()) {
            std::fprintf(stderr, "Error: %s\n",
                         messages.errors().empty() ? "no title" : messages.errors()[0].c_str());
            return 1;
        }
        navigator.friendlyMatch();
        FrmTeamSelect* select = navigator.teamSelect();
        if (!select) {
            std::fprintf(stderr, "Error: %s\n",
                         messages.errors().empty() ? "no team selection"
                                                   : messages.errors()[0].c_str());
            return 1;
        }
        for (const char* name : {"lblTeam(1)", "lblTeam(1)", "lblTeam(2)"})
            QTest::mouseClick(findControlWidget(select, QString::fromLatin1(name)), Qt::LeftButton);
        // Events left by the team clicks are dealt with before the clock starts.
        test::settle();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(findControl<HoverCommand>(select, QStringLiteral("cmdConfirm")),
                          Qt::LeftButton);
        FrmMatch* match = navigator.match();
        if (!match || !match->isVisible()) {
            std::fprintf(stderr, "Error: the match did not open: %s\n",
                         messages.errors().empty() ? "" : messages.errors()[0].c_str());
            return 1;
        }
        // repaint() paints before it returns, where update() would only queue the paint and leave
        // it out of the time.
        match->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (run > 0) // the first run warms the caches
            times.push_back(ms);
        navigator.quit();
        test::settle();
    }
    std::sort(times.begin(), times.end());
    // With 9 sorted times this is index 4, the middle one; with an even count, the upper of the
    // two middle ones.
    std::printf("continue_ms=%.2f\n", times[times.size() / 2]);
    return 0;
}
