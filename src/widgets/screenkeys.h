#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace kickdeck {

// The keys every screen of a program shares: Esc for the screen's way back,
// F1 for the player's guide and Ctrl+Q to quit. They are watched for the
// whole application, so a control that has the focus never hides them, and
// they act only on a screen window that is the one in front: while a
// message box or a drop-down's list is open, its own Esc comes first. None
// of them is a key a screen uses otherwise (the match's 1 to 5, A, D and P
// are untouched, Ctrl+Q included, whose character is not a Q).
//
// Each action receives the screen window the key was pressed in; an action
// left empty lets the key through.
class ScreenKeys : public QObject {
    Q_OBJECT
  public:
    using Action = std::function<void(QWidget* window)>;
    struct Actions {
        Action escape;
        Action help;
        Action quit;
    };

    ScreenKeys(Actions actions, QObject* parent = nullptr);
    ~ScreenKeys() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Actions actions_;
};

} // namespace kickdeck
