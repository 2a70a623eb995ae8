// kickdeck-championship-screen-timing: how long the championship screen
// takes to answer "Play Next Match" on a computer fixture, and to open from
// team selection's Continue, measured on the offscreen platform.
//
//   kickdeck-championship-screen-timing [--game DIR] [--opens N] [--presses N]
//
// A press is the click forwarded to the championship (the fixture simulated,
// the forms changed, the table ranked, the next fixture brought into view),
// the state rendered and the changed controls repainted. Opening is Continue
// on team selection until the championship screen has painted: the entrants
// written and read back, stage 1 started, the controls built, the pictures
// loaded and the first frame painted. Continuing is "Start VALO 2004" with
// a kept championship and Yes until the screen has painted. Targets: a
// median under one 60 Hz frame (16 ms) per press, under 100 ms to open and
// to continue.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "app/navigator.h"
#include "base/paths.h"
#include "base/random.h"
#include "screentiming.h"
#include "shell/ui/frmtitle.h"
#include "support/recordingmessages.h"
#include "teams/ui/frmteamselect.h"
#include "tournament/ui/frmtournament.h"
#include "tournament/ui/frmtournamentselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::bench;

namespace {

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

HoverCommand* button(QWidget* screen, const char* name) {
    return findControl<HoverCommand>(screen, QString::fromLatin1(name));
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();

    int opens = 21;
    int presses = 600;
    const std::string game =
        harnessOptions(argc, argv, {{"--opens", &opens}, {"--presses", &presses}});

    // The game folder is only read; the hand-off files are written in a
    // scratch copy.
    QTemporaryDir scratch;
    const std::filesystem::path folder(scratch.path().toStdString());
    for (const char* part : {"Files", "pictures", "cards", "Cups"}) {
        const auto source = resolvePath(game, part);
        if (!std::filesystem::is_directory(source)) {
            std::fprintf(stderr, "Error: %s has no %s folder: build the game folder first\n",
                         game.c_str(), part);
            return 1;
        }
        std::filesystem::copy(source, folder / part, std::filesystem::copy_options::recursive);
    }

    ShellState shell;
    SystemRandom random(2004);
    test::RecordingMessages messages;
    Navigator navigator(folder, shell, random, messages);
    if (!navigator.start()) {
        std::fprintf(stderr, "Error: %s\n",
                     messages.errors().empty() ? "no title" : messages.errors()[0].c_str());
        return 1;
    }

    // Title to team selection for the 51-team championship, all computer.
    auto toTeamSelect = [&]() -> FrmTeamSelect* {
        navigator.startChampionship();
        FrmTournamentSelect* select = navigator.tournamentSelect();
        if (!select)
            return nullptr;
        emit findControl<ImageBox>(select, QStringLiteral("imgOption(2)"))->clicked();
        settle();
        return navigator.teamSelect();
    };

    std::vector<double> openTimes;
    for (int run = 0; run <= opens; ++run) {
        FrmTeamSelect* select = toTeamSelect();
        if (!select) {
            std::fprintf(stderr, "Error: no team selection: %s\n",
                         messages.errors().empty() ? "?" : messages.errors()[0].c_str());
            return 1;
        }
        const auto start = Clock::now();
        emit button(select, "cmdConfirm")->Click();
        FrmTournament* screen = navigator.tournament();
        if (!screen) {
            std::fprintf(stderr, "Error: the championship did not open: %s\n",
                         messages.errors().empty() ? "?" : messages.errors()[0].c_str());
            return 1;
        }
        paintNow(*screen);
        // The first run warms the picture decoders and fonts.
        if (run > 0)
            openTimes.push_back(millis(Clock::now() - start));
        settle();
        emit button(screen, "cmdQuit")->Click();
        settle();
    }

    FrmTournament* screen = nullptr;
    std::vector<double> pressTimes;
    while (static_cast<int>(pressTimes.size()) < presses) {
        if (!screen) {
            toTeamSelect();
            emit button(navigator.teamSelect(), "cmdConfirm")->Click();
            settle();
            screen = navigator.tournament();
            if (!screen)
                return 1;
            paintNow(*screen);
        }
        HoverCommand* playNext = button(screen, "cmdPlayNext");
        if (playNext->caption() == "End Tournament") {
            emit playNext->Click();
            settle();
            screen = nullptr;
            continue;
        }
        // Only presses that play a fixture are timed; starting a matchday or
        // a stage is another step.
        const bool fixture = playNext->caption() == "Play Next Match";
        const auto start = Clock::now();
        emit playNext->Click();
        paintNow(*screen);
        if (fixture)
            pressTimes.push_back(millis(Clock::now() - start));
    }
    if (!messages.asked.empty())
        std::fprintf(stderr, "note: %zu message(s), the first: %s\n", messages.asked.size(),
                     messages.asked[0].text.c_str());

    // "Start VALO 2004" on the title with a championship kept, Yes to the
    // question, until the championship screen has painted: the kept file
    // read and checked against the game folder, the screen built and the
    // championship continued where it stood.
    if (screen) {
        emit button(screen, "cmdQuit")->Click();
        settle();
    }
    std::vector<double> continueTimes;
    for (int run = 0; run <= opens; ++run) {
        messages.chooseNext(Messages::Answer::Yes);
        const auto start = Clock::now();
        navigator.startChampionship();
        FrmTournament* continued = navigator.tournament();
        if (!continued) {
            std::fprintf(stderr, "Error: the kept championship did not continue: %s\n",
                         messages.errors().empty() ? "?" : messages.errors()[0].c_str());
            return 1;
        }
        paintNow(*continued);
        if (run > 0)
            continueTimes.push_back(millis(Clock::now() - start));
        settle();
        emit button(continued, "cmdQuit")->Click();
        settle();
    }

    const Summary open = summarise(openTimes);
    const Summary resumed = summarise(continueTimes);
    const Summary press = summarise(pressTimes);
    std::printf("{\n  \"open_from_continue_ms\": {\"runs\": %d, \"median\": %.2f, \"p90\": %.2f, "
                "\"max\": %.2f, \"target\": 100},\n",
                static_cast<int>(openTimes.size()), open.median, open.p90, open.max);
    std::printf("  \"play_next_computer_fixture_ms\": {\"runs\": %d, \"median\": %.3f, \"p90\": "
                "%.3f, \"max\": %.3f, \"target\": 16},\n",
                static_cast<int>(pressTimes.size()), press.median, press.p90, press.max);
    std::printf("  \"continue_from_yes_ms\": {\"runs\": %d, \"median\": %.2f, \"p90\": %.2f, "
                "\"max\": %.2f, \"target\": 100}\n}\n",
                static_cast<int>(continueTimes.size()), resumed.median, resumed.p90, resumed.max);
    return open.median < 100 && press.median < 16 && resumed.median < 100 ? 0 : 2;
}
