/*
 * Implements a fixed-size top-level window that paints its own background, centres itself once and
 * offers key events to its listeners before its controls. The setters store a value and ask for a
 * repaint, and paintEvent fills whatever the picture leaves open. Key preview works through a
 * filter on the application object, which is installed only while preview is on and remembers the
 * last event so that one key is not offered twice.
 */
#include "widgets/screenwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "widgets/accessibility.h"
#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/pictures.h"

namespace kickdeck {

ScreenWindow::ScreenWindow(const QString& caption, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    // Qt no longer clears the window before painting, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibility();
}

void ScreenWindow::setClientSizePixels(int width, int height) {
    setFixedSize(width, height);
}

void ScreenWindow::setBackgroundPicture(const QImage& picture) {
    background_ = picture;
    update();
}

void ScreenWindow::setBackColor(ColourValue colour) {
    backColor_ = colour;
    update();
}

void ScreenWindow::setKeyPreview(bool preview) {
    if (preview == keyPreview_)
        return;
    keyPreview_ = preview;
    // Key events go to the focused control first, so the window watches the
    // whole application and picks out the ones meant for itself or its
    // controls.
    if (preview)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ScreenWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The size is that of the client area, without the title bar. In an area of 1920 by 1040 at
    // the origin, a 640 by 480 window goes to (639, 279).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The back colour shows only where no opaque picture covers it.
    const QRect covered = background_.isNull() || background_.hasAlphaChannel()
                              ? QRect()
                              : QRect(QPoint(0, 0), logicalSize(background_)).intersected(rect());
    // With an opaque picture of 400 by 300 in a 640 by 480 window, only the strips to its right
    // and below it are filled. A picture with an alpha channel leaves the covered part empty, so
    // the colour is laid under all of it.
    const QRegion back = QRegion(rect()).subtracted(covered);
    if (!back.isEmpty()) {
        const QColor colour = resolveColour(backColor_, palette());
        for (const QRect& r : back)
            p.fillRect(r, colour);
    }
    if (!background_.isNull())
        drawPicture(p, QPointF(0, 0), background_);
}

void ScreenWindow::showEvent(QShowEvent* event) {
    // Later shows leave the window where the user has moved it.
    if (!centred_) {
        centred_ = true;
        centreOnScreen();
    }
    QWidget::showEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // Accepted before the signal goes out, so that a handler's ignore() has the last word.
    event->accept();
    emit closing(event);
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (keyPreview_ && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget)) && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // For a key in a field on a panel, the field's pass is offered; the panel and then the
            // window each match as the parent of the last hop and are let by.
            const bool bubbling = event == lastPreviewed_ && lastHop_ &&
                                  lastHop_->parentWidget() == widget && lastType_ == type &&
                                  lastKey_ == key->key();
            // The address is only compared later, never followed. The record moves up with every
            // hop, bubbling or not, or the next parent would not be recognised.
            lastPreviewed_ = event;
            lastHop_ = widget;
            lastType_ = type;
            lastKey_ = key->key();
            if (bubbling)
                return QWidget::eventFilter(watched, event);
            key->ignore();
            if (type == QEvent::KeyPress)
                emit previewKeyDown(key);
            else
                emit previewKeyUp(key);
            if (key->isAccepted())
                return true;
            // Leave the event as the control expects to receive it.
            key->accept();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kickdeck
