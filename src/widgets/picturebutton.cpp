/*
 * Paints a push button showing a picture, a caption or both, centred as one stack. The setters
 * store their value and request a repaint; those for picture and mask colour go through
 * rebuildKeyed first, so painting finds keyed_ ready. paintEvent composes the button on an
 * off-screen image and puts it on the widget in one draw.
 */
#include "widgets/picturebutton.h"

#include <QPainter>

#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/keyboardcues.h"
#include "widgets/pictures.h"

namespace kickdeck {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    watchKeyboardCues();
}

void PictureButton::setPicture(const QImage& picture) {
    picture_ = picture;
    rebuildKeyed();
}

void PictureButton::setMaskColor(std::optional<ColourValue> colour) {
    maskColor_ = colour;
    rebuildKeyed();
}

void PictureButton::setBackColor(ColourValue colour) {
    backColor_ = colour;
    update();
}

void PictureButton::setForeColor(ColourValue colour) {
    foreColor_ = colour;
    update();
}

void PictureButton::rebuildKeyed() {
    if (picture_.isNull())
        keyed_ = QImage();
    else if (maskColor_)
        keyed_ = keyOut(picture_, resolveColour(*maskColor_, palette()));
    else
        keyed_ = picture_.convertToFormat(QImage::Format_ARGB32);
    update();
}

QSize PictureButton::sizeHint() const {
    // Four pixels of room on each side: a 32 by 32 picture asks for 40 by 40.
    return keyed_.isNull() ? QSize(33, 33) : logicalSize(keyed_) + QSize(8, 8);
}

void PictureButton::paintEvent(QPaintEvent*) {
    const QRect bounds(0, 0, std::max(1, width()), std::max(1, height()));
    QImage surface = controlSurface(bounds.size(), devicePixelRatioF());
    const QPalette& pal = palette();
    // In logical pixels, so a 64 by 64 picture of ratio 2 is centred as 32 by 32.
    const QSize pictureSize = logicalSize(keyed_);
    {
        QPainter p(&surface);
        p.fillRect(bounds, resolveColour(backColor_, pal));
        const int d = isDown() ? 1 : 0;
        const QFontMetrics fm(font());
        const bool hasText = !text().isEmpty();
        const int textH = hasText ? fm.height() : 0;
        if (!keyed_.isNull()) {
            const int x = (width() - pictureSize.width()) / 2 + d;
            const int y = (height() - pictureSize.height() - textH) / 2 + d;
            if (isEnabled())
                drawPicture(p, QPointF(x, y), keyed_);
            else
                drawDisabledPicture(p, QPoint(x, y), keyed_, pal);
        }
        if (hasText) {
            const int x = (width() - fm.horizontalAdvance(text())) / 2 + d;
            // Directly below the picture: at height 60, picture 32 and text 14, the picture starts
            // at 7 and the text at 39.
            const int y = keyed_.isNull() ? (height() - textH) / 2 + d
                                          : (height() + pictureSize.height() - textH) / 2 + d;
            p.setFont(font());
            drawCaption(p, QPoint(x, y), text(),
                        isEnabled() ? resolveColour(foreColor_, pal) : QColor(), pal,
                        resolveColour(backColor_, pal));
        }
        // Comes after picture and caption, so an oversized one cannot cover the edge.
        drawEdge(p, bounds, isDown() ? Edge::SunkenFull : Edge::RaisedFull, pal);
    }
    // Drawn on the image itself, once the painter above has ended.
    if (hasFocus() && keyboardCuesShown(this))
        drawFocusRect(surface, bounds.adjusted(3, 3, -3, -3));
    QPainter(this).drawImage(0, 0, surface);
}

} // namespace kickdeck
