#pragma once

#include <QPointer>
#include <QWidget>

#include "base/messages.h"

namespace kickdeck {

// The game's modal boxes over a screen: errors titled "Error" with OK and the
// exclamation icon, questions with Yes and No.
class MessageBoxes : public Messages {
  public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const std::string& text) override;
    bool question(const std::string& title, const std::string& text) override;

  private:
    QPointer<QWidget> parent_;
};

} // namespace kickdeck
