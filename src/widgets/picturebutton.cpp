#include "widgets/picturebutton.h"

#include <QPainter>

#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/keyboardcues.h"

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
    return keyed_.isNull() ? QSize(33, 33) : keyed_.size() + QSize(8, 8);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QImage surface(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    const QPalette& pal = palette();
    {
        QPainter p(&surface);
        p.fillRect(surface.rect(), resolveColour(backColor_, pal));
        const int d = isDown() ? 1 : 0;
        const QFontMetrics fm(font());
        const bool hasText = !text().isEmpty();
        const int textH = hasText ? fm.height() : 0;
        if (!keyed_.isNull()) {
            const int x = (width() - keyed_.width()) / 2 + d;
            const int y = (height() - keyed_.height() - textH) / 2 + d;
            if (isEnabled())
                p.drawImage(x, y, keyed_);
            else
                drawDisabledPicture(p, QPoint(x, y), keyed_, pal);
        }
        if (hasText) {
            const int x = (width() - fm.horizontalAdvance(text())) / 2 + d;
            const int y = keyed_.isNull() ? (height() - textH) / 2 + d
                                          : (height() + keyed_.height() - textH) / 2 + d;
            p.setFont(font());
            drawCaption(p, QPoint(x, y), text(),
                        isEnabled() ? resolveColour(foreColor_, pal) : QColor(), pal,
                        resolveColour(backColor_, pal));
        }
        drawEdge(p, surface.rect(), isDown() ? Edge::SunkenFull : Edge::RaisedFull, pal);
    }
    if (hasFocus() && keyboardCuesShown(this))
        drawFocusRect(surface, surface.rect().adjusted(3, 3, -3, -3));
    QPainter(this).drawImage(0, 0, surface);
}

} // namespace kickdeck
