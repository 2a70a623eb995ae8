/*
 * Keeps one flag per top-level window, as a dynamic property, that says whether focus rectangles
 * are drawn there. An event filter on the application sets it at the first Tab or Shift+Tab, and
 * the self-drawn controls read it when they paint.
 */
#include "widgets/keyboardcues.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kickdeck {

namespace {

constexpr const char* kCuesProperty = "kickdeckKeyboardCues";

class CueWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports Shift+Tab as Key_Backtab. The filter sees events for objects that are not
            // widgets as well, hence the cast.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                if (auto* widget = qobject_cast<QWidget*>(watched))
                    showKeyboardCues(widget);
        }
        // The key is only observed; it still goes on to move the focus.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool keyboardCuesShown(const QWidget* widget) {
    return widget && widget->window()->property(kCuesProperty).toBool();
}

void showKeyboardCues(QWidget* widget) {
    if (!widget)
        return;
    QWidget* window = widget->window();
    // Later Tabs find the flag set and cause no repaint of the whole window.
    if (window->property(kCuesProperty).toBool())
        return;
    window->setProperty(kCuesProperty, true);
    window->update();
}

void watchKeyboardCues() {
    // The watcher belongs to the application, so a new application (as in
    // some tests) gets a new one.
    static QPointer<CueWatcher> watcher;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || watcher)
        return;
    watcher = new CueWatcher(app);
    app->installEventFilter(watcher);
}

} // namespace kickdeck
