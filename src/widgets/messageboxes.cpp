#include "widgets/messageboxes.h"

#include <QMessageBox>

namespace kickdeck {

void MessageBoxes::error(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QString::fromStdString(text),
                    QMessageBox::Ok, parent_.data());
    box.exec();
}

bool MessageBoxes::question(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                    parent_.data());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kickdeck
