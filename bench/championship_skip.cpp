// kickdeck-championship-skip-timing: how long "Skip To My Match" takes on
// the 51-team championship, from the click until the screen has painted,
// measured on the offscreen platform.
//
//   kickdeck-championship-skip-timing [--game DIR] [--runs N]
//
// Two skips, each from a freshly started championship:
// - the host played by a human: the skip plays the whole qualifying stage
//   (200 computer fixtures over ten matchdays) and the two-legged play-offs
//   with their seeded draw, and stops on the host's first match of the
//   finals. Target: at most 50 ms.
// - every team played by the computer: the skip plays the whole
//   championship to the champion (the same and the finals on top).
// Starting each championship is not timed.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "screentiming.h"
#include "shell/folders.h"
#include "teams/teamfiles.h"
#include "tournament/championshiplist.h"
#include "tournament/ui/frmtournament.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/layout.h"
#include "widgets/recordingmessages.h"

using namespace kickdeck;
using namespace kickdeck::bench;

namespace {

// Files\TournamentTemp.kdk as team selection writes it, the host human or
// not.
void writeEntrants(const std::filesystem::path& program, const ChampionshipValues& values,
                   bool humanHost) {
    const std::vector<TeamRef> refs = readEntrantList(program, values.BaseName, values.TeamCount);
    ItemWriter out;
    for (size_t i = 0; i < refs.size(); ++i)
        out.addInt(refs[i].CountryNo)
            .addInt(refs[i].DivisionNo)
            .addInt(refs[i].TeamNo)
            .addBool(humanHost && i + 1 == refs.size())
            .endLine();
    out.save(resolvePath(program, "Files/TournamentTemp.kdk"));
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();

    int runs = 21;
    const std::string game = harnessOptions(argc, argv, {{"--runs", &runs}});

    // The game folder is only read; the hand-off files go to a scratch copy.
    QTemporaryDir scratch;
    const std::filesystem::path program(scratch.path().toStdString());
    for (const char* part : {"Files", "Cups"}) {
        const auto source = resolvePath(game, part);
        if (!std::filesystem::is_directory(source)) {
            std::fprintf(stderr, "Error: %s has no %s folder: build the game folder first\n",
                         game.c_str(), part);
            return 1;
        }
        std::filesystem::copy(source, program / part, std::filesystem::copy_options::recursive);
    }
    ShellState shell;
    shell.ProgramFolder = program.generic_string() + "/";
    shell.PicturesFolder = resolvePath(game, "pictures/Stadium").generic_string() + "/";
    shell.CardsFolder = resolvePath(game, "cards/Classic").generic_string() + "/";
    shell.ModeWord = "Tournament";
    ChampionshipValues values;
    try {
        chooseChampionship(values, readChampionship(program, 2), false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
        return 1;
    }

    SystemRandom random(2004);
    RecordingMessages messages;
    messages.defaultAnswer = false;

    // One skip from the start of a fresh championship; the milliseconds, or
    // a negative figure when it did not end where it should.
    auto timeSkip = [&](bool humanHost) -> double {
        writeEntrants(program, values, humanHost);
        auto screen = std::make_unique<FrmTournament>(shell, values, random, messages);
        if (!screen->isLoaded())
            return -1;
        screen->show();
        paintNow(*screen);
        auto* skip = findControl<HoverCommand>(screen.get(), QStringLiteral("cmdSkip"));
        const auto start = Clock::now();
        emit skip->Click();
        paintNow(*screen);
        const double ms = millis(Clock::now() - start);
        const ChampionshipState& s = screen->championship().state();
        const bool done =
            humanHost ? s.StageNo == 3 && s.FixtureNo == 1
                      : screen->championship().view().cmdPlayNext.caption == "End Tournament";
        screen->hide();
        return done ? ms : -1;
    };

    std::vector<double> toHost, toChampion;
    for (int run = 0; run <= runs; ++run) {
        const double host = timeSkip(true);
        const double champion = timeSkip(false);
        if (host < 0 || champion < 0) {
            std::fprintf(stderr, "Error: the skip did not stop where it should%s%s\n",
                         messages.errors().empty() ? "" : ": ",
                         messages.errors().empty() ? "" : messages.errors()[0].c_str());
            return 1;
        }
        // The first run warms the picture decoders and fonts.
        if (run > 0) {
            toHost.push_back(host);
            toChampion.push_back(champion);
        }
    }

    const Summary host = summarise(toHost);
    const Summary champion = summarise(toChampion);
    std::printf(
        "{\n  \"skip_qualifying_and_playoffs_to_host_ms\": {\"runs\": %d, \"median\": %.2f, "
        "\"p90\": %.2f, \"max\": %.2f, \"target\": 50},\n",
        static_cast<int>(toHost.size()), host.median, host.p90, host.max);
    std::printf("  \"skip_whole_championship_to_champion_ms\": {\"runs\": %d, \"median\": %.2f, "
                "\"p90\": %.2f, \"max\": %.2f}\n}\n",
                static_cast<int>(toChampion.size()), champion.median, champion.p90, champion.max);
    return host.max <= 50 ? 0 : 2;
}
