// kickdeck-match-screen-timing: how long the match screen takes to open and
// to turn a card, measured on the offscreen platform.
//
//   kickdeck-match-screen-timing [--game DIR] [--opens N] [--cards N]
//
// Opening is the whole of what a player waits for after "Continue": the
// set-up and both team records read, every picture of the backdrop and the
// cardset loaded, the controls built and the first frame painted. Turning a
// card is the click forwarded to the logic, the state rendered and the
// changed controls repainted. Targets: under 100 ms to open, under one
// 60 Hz frame (16 ms) per card.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "match/ui/frmmatch.h"
#include "screentiming.h"
#include "support/recordingmessages.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::bench;

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();

    int opens = 30;
    int cards = 400;
    const std::string game = harnessOptions(argc, argv, {{"--opens", &opens}, {"--cards", &cards}});

    // A program folder of its own with the delivered team file and a set-up
    // for two human sides, so every card is a click.
    QTemporaryDir scratch;
    const std::filesystem::path program(scratch.path().toStdString());
    std::filesystem::create_directories(program / "Files");
    const auto teams = resolvePath(game, "Files/International1.kdk");
    if (!std::filesystem::exists(teams)) {
        std::fprintf(stderr, "no team file %s: build the game folder first\n",
                     teams.string().c_str());
        return 1;
    }
    std::filesystem::copy_file(teams, program / "Files" / "International1.kdk");
    ItemWriter setUp;
    setUp.addInt(1).addInt(1).addInt(2).addBool(true).addInt(0).addInt(0).endLine();
    setUp.addInt(1).addInt(1).addInt(4).addBool(true).addInt(0).addInt(0).endLine();
    setUp.addString("Friendly").addBool(true).addBool(false).addBool(true).addBool(false).endLine();
    setUp.addInt(0).addInt(0).addBool(false).endLine();
    setUp.addBool(false).addInt(0).addInt(0).endLine();
    setUp.save(program / "Files" / "Temp.kdk");

    ShellState shell;
    shell.ProgramFolder = program.generic_string() + "/";
    shell.PicturesFolder = resolvePath(game, "pictures/Stadium").generic_string() + "/";
    shell.CardsFolder = resolvePath(game, "cards/Classic").generic_string() + "/";
    shell.ModeWord = "Friendly";

    SystemRandom random(7);
    test::RecordingMessages messages;
    NoMatchHost host;

    std::vector<double> openTimes;
    for (int i = 0; i < opens; ++i) {
        const auto start = Clock::now();
        auto screen = std::make_unique<FrmMatch>(shell, random, messages, host);
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!screen->isLoaded()) {
            QCoreApplication::processEvents();
            std::fprintf(stderr, "the match did not open: %s\n",
                         messages.errors().empty() ? "?" : messages.errors()[0].c_str());
            return 1;
        }
        screen->show();
        paintNow(*screen);
        openTimes.push_back(millis(Clock::now() - start));
    }

    auto screen = std::make_unique<FrmMatch>(shell, random, messages, host);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    paintNow(*screen);
    screen->findChild<HoverCommand*>("cmdKickOff")->Click();
    paintNow(*screen);

    MatchEngine& engine = screen->engine();
    std::vector<double> cardTimes;
    while (static_cast<int>(cardTimes.size()) < cards) {
        // Plain passes keep the half going; a fresh deal when the places run
        // out is not timed.
        int place = 0;
        for (int p = 1; p <= kCardPlaces && !place; ++p)
            if (!engine.state().CardPlayed[p])
                place = p;
        if (!place || !engine.state().InputEnabled) {
            engine.ShowCardBacks();
            engine.DealCards();
            engine.NextTurn();
            screen->render();
            paintNow(*screen);
            continue;
        }
        engine.state().CardKind[place] = Pass;
        auto* box = findControl<ImageBox>(screen.get(), indexedName("pic", place));
        const auto start = Clock::now();
        emit box->clicked();
        paintNow(*screen);
        cardTimes.push_back(millis(Clock::now() - start));
    }

    const Summary open = summarise(openTimes);
    const Summary card = summarise(cardTimes);
    std::printf("{\n  \"open_ms\": {\"runs\": %d, \"median\": %.2f, \"p90\": %.2f, \"max\": %.2f, "
                "\"target\": 100},\n",
                opens, open.median, open.p90, open.max);
    std::printf("  \"card_ms\": {\"runs\": %d, \"median\": %.3f, \"p90\": %.3f, \"max\": %.3f, "
                "\"target\": 16}\n}\n",
                cards, card.median, card.p90, card.max);
    return open.median < 100 && card.median < 16 ? 0 : 2;
}
