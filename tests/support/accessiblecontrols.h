#pragma once

// What a screen reader finds of a window: every control the player can
// reach, by Tab or as a choice the arrows walk, with a role and a name.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace kickdeck::test {

// The reachable controls of `window` that a screen reader could not tell
// apart: no interface, a role that says nothing, or no name.
inline QStringList unnamedControls(QWidget* window) {
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const bool reachable =
            (w->focusPolicy() & Qt::TabFocus) || w->property("kickdeckChoice").toBool();
        if (!reachable)
            continue;
        const QString who = w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            faults << who + QStringLiteral(": no interface");
            continue;
        }
        const QAccessible::Role role = iface->role();
        if (role == QAccessible::NoRole || role == QAccessible::Client)
            faults << who + QStringLiteral(": role %1").arg(int(role));
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << who + QStringLiteral(": no name");
    }
    return faults;
}

} // namespace kickdeck::test
