#pragma once

// Keys as the player types them: sent to the window in front through the
// window system's path, so they reach whatever has the focus there, and
// nothing but keys.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace kickdeck::test {

inline QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

inline void keySettle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

inline void type(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QVERIFY(screen);
    if (QApplication::activeWindow() != screen) {
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
    }
    QTest::keyClick(screen->windowHandle(), key, mods);
    keySettle();
}

// Tab until `name` has the focus, failing after a lap of the window.
inline void tabTo(QWidget* screen, const QString& name) {
    for (int i = 0; i < 60 && focusName() != name; ++i)
        type(screen, Qt::Key_Tab);
    QCOMPARE(focusName(), name);
}

} // namespace kickdeck::test
