#pragma once

// What a screen test does as a player would: click a control it can see,
// read a caption, and let the event loop run what the click queued.

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace kickdeck::test {

// Deferred deletions and queued calls, as the event loop would run them. A
// screen that closes queues its own deletion and then its successor's
// opening, so one round is not always enough.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A click where the player can see the control; false when it is not there.
inline bool press(QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    if (!control || !control->isVisible())
        return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// The same as a check: a control the player cannot see fails the test.
inline void click(QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY2(control->isVisible(), qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton);
}

// The text a label or a hover button shows.
inline QString caption(const QWidget* screen, const QString& name) {
    if (auto* label = findControl<Label>(screen, name))
        return label->caption();
    if (auto* button = findControl<HoverCommand>(screen, name))
        return button->caption();
    return QStringLiteral("<no %1>").arg(name);
}

inline bool shown(const QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    return control && control->isVisible();
}

} // namespace kickdeck::test
