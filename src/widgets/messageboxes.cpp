#include "widgets/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "widgets/fonts.h"

namespace kickdeck {

void applyGameLook(QMessageBox& box) {
    box.setFont(designFont(QStringLiteral("Arial"), 9.75));
    const QWidget* over = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const QIcon icon = over ? over->windowIcon() : QApplication::windowIcon();
    if (!icon.isNull())
        box.setWindowIcon(icon);
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
}

void MessageBoxes::error(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QString::fromStdString(text),
                    QMessageBox::Ok, parent_.data());
    applyGameLook(box);
    box.exec();
}

bool MessageBoxes::question(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                    parent_.data());
    box.setDefaultButton(QMessageBox::Yes);
    applyGameLook(box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kickdeck
