// kickdeckedit: the team editor. It edits the team records of the game
// folder it runs in, the current directory.

#include <filesystem>

#include <QApplication>

#include "app/startupprobe.h"
#include "editor/ui/frmteamedit.h"
#include "shell/folders.h"
#include "widgets/fonts.h"
#include "widgets/gameicon.h"
#include "widgets/messageboxes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kickdeck::StartupProbe::installIfAsked(app);
    kickdeck::installFontSubstitutes();
    QApplication::setWindowIcon(kickdeck::gameWindowIcon());

    // The game folder the editor works in.
    const std::filesystem::path gameFolder = std::filesystem::current_path();

    kickdeck::MessageBoxes messages;
    kickdeck::FrmTeamEdit window(kickdeck::shellState(), gameFolder, messages);
    messages.setParent(&window);
    window.show();
    if (!window.startUp())
        return 1;
    return app.exec();
}
