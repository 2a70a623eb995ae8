#pragma once

#include <QPointer>
#include <QWidget>

#include "base/messages.h"

class QMessageBox;

namespace kickdeck {

// The game's modal boxes over a screen: errors titled "Error" with OK and the
// exclamation icon, questions with Yes and No.
class MessageBoxes : public Messages {
  public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const std::string& text) override;
    bool question(const std::string& title, const std::string& text) override;
    Answer questionWithCancel(const std::string& title, const std::string& text) override;

  private:
    QPointer<QWidget> parent_;
};

// Dresses a message box as the game's own: its text and buttons in the
// game's face rather than the desktop's, the window icon of the screen it
// stands over (the game's own when it stands alone), and plain buttons
// without the desktop theme's little pictures. The box's kind icon (the
// exclamation mark of an error) stays.
void applyGameLook(QMessageBox& box);

} // namespace kickdeck
