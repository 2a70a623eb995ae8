// The game's message boxes as a player meets them: an error, the question at
// the end of a friendly, and the credits notice.

#include <QMessageBox>

#include "gallery.h"
#include "widgets/messageboxes.h"

namespace kickdeck::gallery {
namespace {

QImage grabBox(QMessageBox::Icon icon, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons);
    applyGameLook(box);
    box.show();
    QImage image = grabWidget(box);
    box.hide();
    return image;
}

QImage renderMessageBoxes(const Context&) {
    return contactSheet(
        {{QStringLiteral("Error"),
          grabBox(QMessageBox::Warning, QStringLiteral("Error"),
                  QStringLiteral("Please select at least 1 human player"), QMessageBox::Ok)},
         {QStringLiteral("Question"),
          grabBox(QMessageBox::Question, QStringLiteral("Game Finished"),
                  QStringLiteral("Play again?"), QMessageBox::Yes | QMessageBox::No)}},
        2);
}

const Registration boxes("messageboxes", "An error and a question in the game's look",
                         renderMessageBoxes);

} // namespace
} // namespace kickdeck::gallery
