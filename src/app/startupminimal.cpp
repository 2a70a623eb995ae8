// The yardstick for the game's start-up: one plain QWidget the size of the
// game's windows, built the same way and with the same probe.

#include <QApplication>
#include <QWidget>

#include "widgets/startupprobe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kickdeck::StartupProbe::installIfAsked(app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(812, 568);
    window.show();
    return app.exec();
}
