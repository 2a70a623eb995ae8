// The HoverCommand page: one row per look, one column per state.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gallery.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/keyboardcues.h"
#include "widgets/label.h"
#include "widgets/screenwindow.h"

namespace kickdeck::gallery {
namespace {

// Stand-ins for when the game folder has no pictures yet.
QImage fallbackBackground() {
    // The size of one button cell in renderButtons. Drawing uses these units and not
    // image.width(), which counts pixels and is 296 on a screen at 2x.
    QImage image = standInPicture(148, 27);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 27);
    g.setColorAt(0, QColor(40, 70, 150));
    g.setColorAt(1, QColor(10, 25, 70));
    p.fillRect(QRect(0, 0, 148, 27), g);
    return image;
}

QImage ballPicture() {
    QImage image = standInPicture(16, 16);
    image.fill(QColor(255, 0, 255)); // top-left colour: transparent
    QPainter p(&image);
    p.setPen(QColor(20, 20, 20));
    p.setBrush(Qt::white);
    // The circle starts at 1, so the top-left corner keeps the key colour. The painter's default
    // of no antialiasing keeps the edge from mixing with it.
    p.drawEllipse(1, 1, 13, 13);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(6, 6, 4, 4);
    return image;
}

// Sends a made-up mouse event to the middle of the widget, without moving the real pointer.
// `button` is the one that changed and `held` those down after it: a move has no `button`, while a
// press has the left one in both. sendEvent returns once the event is handled, so the event can
// live on the stack.
void mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint at(w.width() / 2, w.height() / 2);
    QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// Brings a button into a state through the events a user would cause, or by disabling it. The
// number is the column's index in renderButtons, and 0 leaves the button as built.
void putInState(HoverCommand& b, int state) {
    switch (state) {
    case 1:
        mouse(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        break;
    case 2:
        // The pointer arrives before it presses, as with a real mouse. No release follows, so the
        // button is still down when the page is grabbed.
        mouse(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        break;
    case 3: {
        // Focus from the keyboard, which is when the dotted frame shows.
        showKeyboardCues(&b);
        // The event is sent directly because real focus belongs to one widget at a time, while
        // this column shows a focused button in every row.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&b, &in);
        break;
    }
    case 4:
        b.setEnabled(false);
        break;
    default:
        break;
    }
}

QImage renderButtons(const Context& context) {
    // The order must match the cases in putInState: "focused" has index 3 and so gets case 3. A
    // new state needs an entry in both places.
    const QStringList states = {"normal", "hover", "pressed", "focused", "disabled"};
    struct Look {
        QString title;
        int style;
        bool bg;
        bool picture;
        int hAlign;
    };
    // Each entry is a row: title, style bits, whether it has a background and a picture, and
    // alignment. The window's height follows from the number of rows.
    const std::vector<Look> looks = {
        {"BackColor", 2, false, false, 1},
        {"BGPicture", 2, true, false, 1},
        {"Picture", 2, false, true, 0},
        {"BGPicture + Picture", 2, true, true, 1},
        {"Style 0", 0, false, true, 1},
        {"Style 1 (flat)", 1, false, false, 1},
        {"Style 64 (hover fill)", 64, false, false, 1},
        {"Style 8 (hover text)", 8, false, false, 1},
        {"Style 16", 16, true, false, 2},
    };
    // All in pixels. Five columns give 150 + 5 * 160 + 4 = 954, and the window is given 15 units
    // for each pixel, so 14310.
    const int left = 150, top = 30, cellW = 148, cellH = 27, gapX = 12, gapY = 12;
    const int width = left + states.size() * (cellW + gapX) + 4;
    const int height = top + static_cast<int>(looks.size()) * (cellH + gapY) + 4;
    ScreenWindow window(QStringLiteral("Buttons"), width * 15, height * 15);
    window.setBackColor(colourValue(212, 208, 200));

    QImage bg = context.picture(QStringLiteral("OptionBack.bmp"));
    if (bg.isNull())
        bg = fallbackBackground();
    const HoverPicture bgPicture = HoverPicture::fromImage(bg);
    const HoverPicture picture = HoverPicture::fromImage(ballPicture());

    for (int c = 0; c < states.size(); ++c) {
        // The window is the parent and deletes its labels and buttons when it goes out of scope at
        // the end.
        auto* heading = new Label(&window);
        heading->setTransparent(true);
        heading->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
        heading->setTextAlignment(Qt::AlignHCenter);
        heading->setCaption(states[c]);
        heading->setGeometry(left + c * (cellW + gapX), 8, cellW, 18);
    }
    for (int r = 0; r < static_cast<int>(looks.size()); ++r) {
        const Look& look = looks[r];
        const int y = top + r * (cellH + gapY);
        auto* title = new Label(&window);
        title->setTransparent(true);
        title->setFont(designFont(QStringLiteral("Arial"), 9.75));
        title->setCaption(look.title);
        title->setGeometry(8, y + 5, left - 12, 18);
        for (int c = 0; c < states.size(); ++c) {
            auto* b = new HoverCommand(&window);
            b->setGeometry(left + c * (cellW + gapX), y, cellW, cellH);
            // Only the rows with a picture but no background take the caption with "&", so the
            // page also covers a caption with an access key.
            b->setCaption(look.picture && !look.bg ? QStringLiteral("&Kick Off")
                                                   : QStringLiteral("Continue"));
            b->setFont(designFont(QStringLiteral("Arial"), 12));
            b->setStyleBits(look.style);
            b->setHAlign(look.hAlign);
            if (look.bg) {
                b->setBGPicture(bgPicture);
                b->setForeColor(colourValue(255, 255, 255));
            }
            if (look.picture)
                b->setPicture(picture);
            // Comes last because mouse() aims at the middle of the button, which is known only
            // once the geometry is set.
            putInState(*b, c);
        }
    }
    return grabWidget(window);
}

const Registration page(QStringLiteral("buttons"),
                        QStringLiteral("HoverCommand: normal, hover, pressed, focused, disabled"),
                        renderButtons);

} // namespace
} // namespace kickdeck::gallery
