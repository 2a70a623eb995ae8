// kickdeck-skinselect-bench: switching between the two delivered cardsets on
// the cardset screen, from the pick in the list until the preview has
// repainted: all 31 pictures read and decoded, the cardset file rewritten,
// the details read and the window painted. Target: a median of at most
// 50 ms a switch.
//
//   kickdeck-skinselect-bench [--game DIR] [benchmark options]
//
// The screen runs in a scratch program folder with copies of the cardsets,
// so the game folder's cardset file is never rewritten.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "base/paths.h"
#include "shell/ui/frmskinselect.h"
#include "support/recordingmessages.h"
#include "widgets/fonts.h"
#include "widgets/layout.h"

namespace {

namespace fs = std::filesystem;
using namespace kickdeck;

fs::path gGame = KICKDECK_DEFAULT_GAME_DIR;

void BM_SwitchCardset(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path program(dir.path().toStdString());
    fs::create_directories(program / "Files");
    std::ofstream(program / "Files" / "SkinCards.txt") << "\"Classic\"\r\n";
    fs::copy(resolvePath(gGame, "cards"), program / "cards", fs::copy_options::recursive);

    ShellState shell;
    shell.ProgramFolder = program.generic_string() + "/";
    shell.PicturesFolder = resolvePath(gGame, "pictures/Stadium").generic_string() + "/";
    shell.CardsFolder = (program / "cards" / "Classic").generic_string() + "/";
    test::RecordingMessages messages;
    FrmSkinSelect screen(shell, messages);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    QCoreApplication::processEvents();
    auto* list = findControl<QComboBox>(&screen, QStringLiteral("cmbSkinSelect"));
    const int classic = list->findText(QStringLiteral("Classic"));
    const int floodlight = list->findText(QStringLiteral("Floodlight"));
    if (classic < 0 || floodlight < 0 || screen.logic().view().lblErrorVisible) {
        state.SkipWithError("the game folder does not hold both delivered cardsets");
        return;
    }

    std::vector<double> samples;
    int next = floodlight;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list->setCurrentIndex(next);
        emit list->activated(next);
        screen.repaint();
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1000.0);
        next = next == floodlight ? classic : floodlight;
    }
    if (screen.logic().view().lblErrorVisible || !messages.asked.empty())
        state.SkipWithError("a delivered cardset did not load in full");
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["max_ms"] = samples.back();
}

BENCHMARK(BM_SwitchCardset)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --game is ours; everything else goes to Google Benchmark.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc)
            gGame = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
