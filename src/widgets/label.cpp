/*
 * Adds a back colour, a thin border, a focus rectangle and clicks to QLabel, which still lays out
 * and draws the text. The text colour reaches QLabel through the palette, while the back colour is
 * resolved at each paint. A click needs a left press followed by a left release inside the label.
 */
#include "widgets/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessibility.h"
#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/keyboardcues.h"

namespace kickdeck {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QLabel draws from its palette, so the default text colour has to be put there; the field's
    // initial value alone would not show.
    setForeColor(foreColor_);
    installAccessibility();
    watchKeyboardCues();
}

void Label::setBorder(bool border) {
    border_ = border;
    // The margin keeps the text one pixel clear of the edge on each side.
    setContentsMargins(border ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label::setBackColor(ColourValue colour) {
    backColor_ = colour;
    update();
}

void Label::setForeColor(ColourValue colour) {
    // Stored before the early return below, so foreColor() reports the new value even when it
    // resolves to the colour already shown.
    foreColor_ = colour;
    QPalette pal = palette();
    const QColor c = resolveColour(colour, pal);
    // A screen often gives a label the text colour it already shows; the
    // palette round trip is then only work.
    if (c == shownFore_ && testAttribute(Qt::WA_SetPalette) &&
        pal.color(QPalette::Active, QPalette::WindowText) == c &&
        pal.color(QPalette::Inactive, QPalette::WindowText) == c &&
        pal.color(QPalette::Disabled, QPalette::WindowText) == c)
        return;
    shownFore_ = c;
    // The same colour goes into all three groups, so the text does not change when the window
    // loses focus or the label is disabled.
    pal.setColor(QPalette::Active, QPalette::WindowText, c);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    setPalette(pal);
}

void Label::setTextAlignment(Qt::Alignment horizontal) {
    // Vertical flags passed in are masked out, leaving the text at the top.
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::paintEvent(QPaintEvent* event) {
    // The inner scope ends this painter before QLabel paints on the same widget. The fill must
    // come first, or it would cover the text.
    if (!transparent_) {
        QPainter p(this);
        p.fillRect(rect(), resolveColour(backColor_, palette()));
    }
    QLabel::paintEvent(event);
    if (border_) {
        QPainter p(this);
        drawEdge(p, rect(), Edge::SunkenThin, palette());
    }
    if (hasFocus() && keyboardCuesShown(this))
        paintFocusRect(*this, rect().adjusted(2, 2, -2, -2));
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace kickdeck
