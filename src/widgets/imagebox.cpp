/*
 * Draws a picture box in layers: back colour, picture, border, then focus rectangle. The setters
 * store a value and ask for a repaint, so all drawing happens in the paint event. A press and a
 * release are paired through one flag to make a click.
 */
#include "widgets/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessibility.h"
#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/keyboardcues.h"

namespace kickdeck {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    watchKeyboardCues();
}

void ImageBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageBox::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageBox::setBorder(bool border) {
    border_ = border;
    update();
}

void ImageBox::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void ImageBox::setBackColor(ColourValue colour) {
    backColor_ = colour;
    update();
}

QRect ImageBox::pictureRect() const {
    return border_ ? rect().adjusted(2, 2, -2, -2) : rect();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), resolveColour(backColor_, palette()));
    const QRect area = pictureRect();
    if (!picture_.isNull()) {
        // The clip keeps a picture larger than the area off the border; restoring lifts it again
        // before the edge is drawn over the full control.
        p.save();
        p.setClipRect(area);
        if (stretch_)
            drawPicture(p, QRectF(area), picture_);
        else
            drawPicture(p, QPointF(area.topLeft()), picture_);
        p.restore();
    }
    if (border_)
        drawEdge(p, rect(), Edge::SunkenFull, palette());
    if (hasFocus() && keyboardCuesShown(this)) {
        // Qt allows one active painter on a widget, so this one ends before the helper is handed
        // the widget itself.
        p.end();
        paintFocusRect(*this, rect().adjusted(1, 1, -1, -1));
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    // Decided before the flag is reset. The signal goes out last, after the base class has handled
    // the release.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace kickdeck
