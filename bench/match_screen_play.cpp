// kickdeck-match-screen-play: opens the match screen straight from the
// set-up in Files\Temp.kdk of the game folder (the current directory, or
// --game DIR), for trying the match and penalty screens by hand or under a
// scripted display before the title and team-selection screens lead there.
// The program ends when the match does.

#include <filesystem>
#include <string>

#include <QApplication>
#include <QPointer>

#include "base/fileerror.h"
#include "base/random.h"
#include "match/ui/frmmatch.h"
#include "shell/folders.h"
#include "widgets/fonts.h"
#include "widgets/messageboxes.h"

namespace {

class QuitHost : public kickdeck::MatchHost {
  public:
    void EndGame() override { quit(); }
    void showTitle() override { quit(); }
    void matchClosedByUser() override { quit(); }

  private:
    static void quit() {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kickdeck::installFontSubstitutes();
    std::filesystem::path game = std::filesystem::current_path();
    std::string mode = "Friendly";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--game")
            game = argv[i + 1];
        else if (option == "--mode")
            mode = argv[i + 1];
    }
    kickdeck::MessageBoxes messages;
    kickdeck::ShellState& shell = kickdeck::shellState();
    try {
        kickdeck::ComputeFolders(shell, std::filesystem::absolute(game));
    } catch (const kickdeck::FileError& error) {
        messages.error(error.what());
        return 1;
    }
    shell.ModeWord = mode;
    QuitHost host;
    QPointer<kickdeck::FrmMatch> match =
        new kickdeck::FrmMatch(shell, kickdeck::processRandom(), messages, host);
    match->show();
    return app.exec();
}
