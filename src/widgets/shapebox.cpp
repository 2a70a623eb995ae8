/*
 * Fills its whole area with one colour and may draw an outline over it; the setters only store and
 * call update(), and the colours are resolved against the palette at each paint.
 */
#include "widgets/shapebox.h"

#include <QPainter>

#include "widgets/accessibility.h"
#include "widgets/colours.h"

namespace kickdeck {

ShapeBox::ShapeBox(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibility();
}

void ShapeBox::setFillColor(ColourValue colour) {
    fillColor_ = colour;
    update();
}

void ShapeBox::setOutline(bool outline) {
    outline_ = outline;
    update();
}

void ShapeBox::setOutlineColor(ColourValue colour) {
    outlineColor_ = colour;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), resolveColour(fillColor_, palette()));
    if (outline_) {
        p.setPen(resolveColour(outlineColor_, palette()));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the far edges at x + width: in a box 10 wide that would be column
        // 10, outside 0 to 9.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace kickdeck
