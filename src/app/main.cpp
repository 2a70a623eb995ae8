#include <QApplication>
#include <QMessageBox>

#include "base/fileerror.h"
#include "shell/folders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        kickdeck::ComputeFolders();
    } catch (const kickdeck::FileError& e) {
        QMessageBox::warning(nullptr, "Error", QString::fromStdString(e.what()));
        return 1;
    }
    return 0;
}
