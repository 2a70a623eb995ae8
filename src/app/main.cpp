// kickdeck: the card football game. It runs in its game folder, the current
// directory (or, installed and started elsewhere, the player's own copy),
// and starts on the title screen.

#include <filesystem>

#include <QApplication>

#include "app/navigator.h"
#include "base/random.h"
#include "shell/folders.h"
#include "shell/gamefolder.h"
#include "widgets/fonts.h"
#include "widgets/gameicon.h"
#include "widgets/messageboxes.h"
#include "widgets/startupprobe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the windows to the menu entry, so the desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kickdeck.Kickdeck"));
    kickdeck::StartupProbe::installIfAsked(app);
    kickdeck::installFontSubstitutes();
    QApplication::setWindowIcon(kickdeck::gameWindowIcon());
    // The navigator knows when the last screen has gone; between two screens
    // there can be a moment with none shown.
    app.setQuitOnLastWindowClosed(false);

    kickdeck::MessageBoxes messages;
    if (!kickdeck::enterGameFolder(messages))
        return 1;
    kickdeck::Navigator navigator(std::filesystem::current_path(), kickdeck::shellState(),
                                  kickdeck::processRandom(), messages);
    QObject::connect(&navigator, &kickdeck::Navigator::allScreensClosed, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (!navigator.start())
        return 1;
    return app.exec();
}
