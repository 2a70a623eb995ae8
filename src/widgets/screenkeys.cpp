/*
 * Filters key presses on the application object, so a press is seen before the focused control
 * gets it. A press counts only when it is aimed at a widget inside a visible ScreenWindow and no
 * modal or popup widget is active; it is then matched to an action by key and modifiers. A match
 * with an action set is consumed, anything else takes its normal way.
 */
#include "widgets/screenkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "widgets/screenwindow.h"

namespace kickdeck {

ScreenKeys::ScreenKeys(Actions actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {
    qApp->installEventFilter(this);
}

ScreenKeys::~ScreenKeys() {
    // The application object may already be gone when this one is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ScreenKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return QObject::eventFilter(watched, event);
    QWidget* window = widget->window();
    if (!qobject_cast<ScreenWindow*>(window) || !window->isVisible())
        return QObject::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    // Other flags, such as the keypad one, are dropped so that they can't spoil the exact
    // comparisons below.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
    const Action* action = nullptr;
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier)
        action = &actions_.escape;
    else if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier)
        action = &actions_.help;
    else if (key->key() == Qt::Key_Q && mods == Qt::ControlModifier)
        action = &actions_.quit;
    // Calling an empty std::function would throw.
    if (!action || !*action)
        return QObject::eventFilter(watched, event);
    // A held key acts once; the window may be gone when the action returns.
    if (!key->isAutoRepeat())
        (*action)(window);
    // Repeats are swallowed too, so a held key does not leak through to the control.
    return true;
}

} // namespace kickdeck
