// kickdeckedit: the team editor. It edits the team records of the game
// folder it runs in: the current directory or, installed and started
// elsewhere, the player's own copy that the game plays in too.

#include <filesystem>

#include <QApplication>

#include "editor/ui/frmteamedit.h"
#include "shell/folders.h"
#include "shell/gamefolder.h"
#include "widgets/fonts.h"
#include "widgets/gameicon.h"
#include "widgets/messageboxes.h"
#include "widgets/startupprobe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the window to the editor's menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kickdeck.KickdeckEdit"));
    kickdeck::StartupProbe::installIfAsked(app);
    kickdeck::installFontSubstitutes();
    QApplication::setWindowIcon(kickdeck::gameWindowIcon(kickdeck::GameIcon::Editor));

    kickdeck::MessageBoxes messages;
    if (!kickdeck::enterGameFolder(messages))
        return 1;
    const std::filesystem::path gameFolder = std::filesystem::current_path();

    kickdeck::FrmTeamEdit window(kickdeck::shellState(), gameFolder, messages);
    messages.setParent(&window);
    window.show();
    if (!window.startUp())
        return 1;
    return app.exec();
}
