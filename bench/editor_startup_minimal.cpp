// The yardstick for the editor's start-up: a plain window the size of the
// editor's with one line of text on it, built the same way and with the same
// probe.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "widgets/startupprobe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kickdeck::StartupProbe::installIfAsked(app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(812, 568);
    QLabel line(QStringLiteral("One line of text"), &window);
    line.move(10, 10);
    window.show();
    return app.exec();
}
