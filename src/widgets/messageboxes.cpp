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

namespace {

// Errors quote the files they are about, so a box shows its text as typed,
// never as markup, and at most a screenful of it: a box taller than the
// screen has no reachable OK button.
constexpr int kMaxErrorLines = 24;
constexpr int kMaxErrorCharacters = 3000;

QString boxText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    bool cut = false;
    if (shown.size() > kMaxErrorCharacters) {
        shown.truncate(kMaxErrorCharacters);
        cut = true;
    }
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (lines.size() > kMaxErrorLines) {
        shown = lines.mid(0, kMaxErrorLines).join(QLatin1Char('\n'));
        cut = true;
    }
    if (cut)
        shown += QChar(0x2026);
    return shown;
}

} // namespace

void MessageBoxes::error(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), boxText(text), QMessageBox::Ok,
                    parent_.data());
    box.setTextFormat(Qt::PlainText);
    applyGameLook(box);
    box.exec();
}

bool MessageBoxes::question(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                    parent_.data());
    // Questions quote team names from the data files, which must show as
    // written even where they look like markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    applyGameLook(box);
    return box.exec() == QMessageBox::Yes;
}

Messages::Answer MessageBoxes::questionWithCancel(const std::string& title,
                                                  const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), boxText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_.data());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    applyGameLook(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace kickdeck
