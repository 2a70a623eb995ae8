// kickdeck-editor-bench: switching division in the team editor until the
// list has repainted, on the offscreen platform and the delivered data.
//
// One iteration is what a user waits for after choosing a division: the
// choice forwarded to the logic, the division's team file read, the state
// rendered onto the controls and the window repainted. Target: one 60 Hz
// frame (16 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "base/paths.h"
#include "editor/ui/frmteamedit.h"
#include "support/recordingmessages.h"
#include "widgets/fonts.h"
#include "widgets/layout.h"

using namespace kickdeck;

namespace {

std::filesystem::path gameFolder() {
    if (qEnvironmentVariableIsSet("KICKDECK_GAME_DIR"))
        return qEnvironmentVariable("KICKDECK_GAME_DIR").toStdString();
    return KICKDECK_DEFAULT_GAME_DIR;
}

// A copy of the game folder's data and a link to its pictures, so nothing
// the benchmark does can touch the game folder.
struct Scratch {
    Scratch() {
        const std::filesystem::path game = gameFolder();
        path = dir.path().toStdString();
        std::filesystem::create_directories(path / "Files");
        for (const auto& entry : std::filesystem::directory_iterator(resolvePath(game, "Files")))
            std::filesystem::copy_file(entry.path(), path / "Files" / entry.path().filename());
        std::filesystem::create_directory_symlink(
            std::filesystem::absolute(resolvePath(game, "pictures")), path / "pictures");
    }
    QTemporaryDir dir;
    std::filesystem::path path;
};

void BM_SwitchDivision(benchmark::State& state) {
    Scratch scratch;
    ShellState shell;
    test::RecordingMessages messages;
    FrmTeamEdit window(shell, scratch.path, messages);
    window.show();
    if (!window.startUp()) {
        state.SkipWithError("the editor could not start on the game folder");
        return;
    }
    QCoreApplication::processEvents();
    window.repaint();
    auto* division = findControl<QComboBox>(&window, QStringLiteral("cmbDivision"));
    const int count = division->count();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % count;
        division->setCurrentIndex(next);
        emit division->activated(next);
        QCoreApplication::processEvents();
        window.repaint();
    }
    if (!messages.asked.empty())
        state.SkipWithError(messages.asked.front().text.c_str());
    state.SetLabel(std::to_string(count) + " divisions");
}
BENCHMARK(BM_SwitchDivision)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
