/*
 * Tries the HoverCommand button from its layout arithmetic through its mouse, key and focus
 * handling and its painting to its stored properties. Most tests show no window: they send
 * synthetic events straight to the button through send, key, focus and play, then compare the
 * emitted signals, the mouse state or the pixels that grab() renders. Where real focus, event
 * delivery or repainting matters, the button sits in a shown ScreenWindow instead. The points play
 * uses assume a button of kW by kH, and no button is shared between tests.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "base/fileerror.h"
#include "support/tempfolder.h"
#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/hoverplacement.h"
#include "widgets/keyboardcues.h"
#include "widgets/propertybag.h"
#include "widgets/screenwindow.h"

using namespace kickdeck;

namespace {

// Size of the usual test button. Expected positions elsewhere are worked out from it, such as a 6
// pixel picture's top at (30 - 6) / 2 = 12, and play's points lie inside or outside a button of
// this size, so changing it means working those out again.
constexpr int kW = 100;
constexpr int kH = 30;

// Distinct shades, so every pixel of an edge says which line it belongs to.
QPalette edgePalette() {
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, QColor(200, 200, 200));
    pal.setColor(QPalette::Light, QColor(255, 255, 255));    // highlight
    pal.setColor(QPalette::Midlight, QColor(230, 230, 230)); // light
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));     // shadow
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0));         // dark shadow
    pal.setColor(QPalette::Highlight, QColor(0, 0, 200));
    return pal;
}

// The back colour as grab() should show it: the same three channels that edges() passes to
// setBackColor, so the two must change together.
const QRgb kBack = qRgb(0x60, 0x40, 0x20);

// pos is in the widget's own coordinates and may lie outside it. sendEvent calls the widget
// directly, so no Enter, Leave or mouse grab comes along as it would from the window system. held
// is the state after the event, as Qt has it: the button is in it for a press and no longer for a
// release.
void send(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// Sends one half of a key stroke, so the state-machine rows can put other input between press and
// release.
void key(QWidget& w, QEvent::Type type, int code, bool autoRepeat = false) {
    QKeyEvent event(type, code, Qt::NoModifier,
                    code == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    QApplication::sendEvent(&w, &event);
}

// Focus as the keyboard gives it: the Tab that moves it also turns on the
// window's focus cues.
void focus(QWidget& w, bool in) {
    if (in)
        showKeyboardCues(&w);
    // The event is sent by itself because a button outside a shown, active window cannot take the
    // real focus. This helper does not switch the cues off again when the focus goes.
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &event);
}

// Plays one token of the input language used by the state-machine table:
// m  move inside, no button held     mL  move inside, left held
// mo move outside                    mLo move outside, left held
// mb move on the outermost column    lv  the pointer leaves the widget
// d / u   left down / up inside      uo  left up outside
// dr / ur right down / up inside
// kd / ku Space down / up            kr  Space auto-repeat release
//                                    kp  Space auto-repeat press
// ed / eu Enter down / up
void play(QWidget& w, const QString& token) {
    // For a kW by kH button, in lies well inside and out 20 pixels past the right edge; border is
    // x = 0, which is inside the widget yet counts as having left it.
    const QPoint in(50, 10), out(kW + 20, 10), border(0, 10);
    if (token == "m")
        send(w, QEvent::MouseMove, in, Qt::NoButton, Qt::NoButton);
    else if (token == "mL")
        send(w, QEvent::MouseMove, in, Qt::NoButton, Qt::LeftButton);
    else if (token == "mo")
        send(w, QEvent::MouseMove, out, Qt::NoButton, Qt::NoButton);
    else if (token == "mLo")
        send(w, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
    else if (token == "mb")
        send(w, QEvent::MouseMove, border, Qt::NoButton, Qt::NoButton);
    else if (token == "lv") {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    } else if (token == "d")
        send(w, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
    else if (token == "u")
        send(w, QEvent::MouseButtonRelease, in, Qt::LeftButton, Qt::NoButton);
    else if (token == "uo")
        send(w, QEvent::MouseButtonRelease, out, Qt::LeftButton, Qt::NoButton);
    else if (token == "dr")
        send(w, QEvent::MouseButtonPress, in, Qt::RightButton, Qt::RightButton);
    else if (token == "ur")
        send(w, QEvent::MouseButtonRelease, in, Qt::RightButton, Qt::NoButton);
    else if (token == "kd")
        key(w, QEvent::KeyPress, Qt::Key_Space);
    else if (token == "ku")
        key(w, QEvent::KeyRelease, Qt::Key_Space);
    else if (token == "kr")
        key(w, QEvent::KeyRelease, Qt::Key_Space, true);
    else if (token == "kp")
        key(w, QEvent::KeyPress, Qt::Key_Space, true);
    else if (token == "ed")
        key(w, QEvent::KeyPress, Qt::Key_Return);
    else if (token == "eu")
        key(w, QEvent::KeyRelease, Qt::Key_Return);
    else
        QFAIL(qPrintable("unknown token " + token));
}

QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class HoverCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void placement_data();
    void placement();
    void stateMachine_data();
    void stateMachine();
    void throughTheWindow();
    void edges_data();
    void edges();
    void pressOffset_data();
    void pressOffset();
    void focusRectangle_data();
    void focusRectangle();
    void focusRectangleOnlyAfterTheKeyboard();
    void transparentPicture();
    void disabledLook();
    void disabledCaptionStaysReadable_data();
    void disabledCaptionStaysReadable();
    void grabbedBackground();
    void hoverColours();
    void captionAccessCharacters();
    void setterRules();
    void persistenceRoundTrip();
    void persistenceDefaultsAndCase();
    void persistenceMissingPicture();
};

// The caption width is a given number, so the results do not depend on fonts. With a picture,
// centring treats picture, gap of 10 and caption as one block: (100 - 16 - 10 - 40) / 2 = 17, and
// the caption starts at 17 + 16 + 10 = 43.
void HoverCommandTest::placement_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("picW");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("pressOffset");
    QTest::addColumn<int>("picLeft");
    QTest::addColumn<int>("capLeft");

    // The worked example: 100 px button, 16 px picture, offset 10, 40 px caption.
    QTest::newRow("centre example") << 1 << 100 << 16 << 40 << 0 << 17 << 43;
    // 101 - 66 = 35: 17.5 goes to 18; the caption follows at 18 + 26.
    QTest::newRow("centre half up to even") << 1 << 101 << 16 << 40 << 0 << 18 << 44;
    // 99 - 66 = 33: 16.5 goes to 16.
    QTest::newRow("centre half down to even") << 1 << 99 << 16 << 40 << 0 << 16 << 42;
    // Without a picture the caption is centred by itself, (100 - 41) / 2 = 29.5, while the
    // picture's place is still reckoned with the gap, (100 - 10 - 41) / 2 = 24.5.
    QTest::newRow("centre no picture")
        << 1 << 100 << 0 << 41 << 0 << 24 << 30; // 24.5 -> 24, 29.5 -> 30
    // From the left: the border of 10, then 10 + 16 + 10 = 36 for the caption. In the next row,
    // without a picture, the gap goes too and the caption starts at the border.
    QTest::newRow("left with picture") << 0 << 100 << 16 << 40 << 0 << 10 << 36;
    QTest::newRow("left no picture") << 0 << 100 << 0 << 40 << 0 << 10 << 10;
    // From the right: the caption ends 10 short of the edge, 100 - 10 - 40 = 50, and the picture
    // stands before the gap, 50 - 10 - 16 = 24.
    QTest::newRow("right with picture") << 2 << 100 << 16 << 40 << 0 << 24 << 50;
    QTest::newRow("other alignment") << 7 << 100 << 16 << 40 << 0 << 0 << 0;
    QTest::newRow("pressed moves both") << 1 << 100 << 16 << 40 << 2 << 19 << 45;
}

void HoverCommandTest::placement() {
    QFETCH(int, align);
    QFETCH(int, width);
    QFETCH(int, picW);
    QFETCH(int, cx);
    QFETCH(int, pressOffset);
    QFETCH(int, picLeft);
    QFETCH(int, capLeft);
    // The border and the gap are not set here, so the rows also hold HoverPlacementInput to its
    // defaults of 10 for both.
    HoverPlacementInput in;
    in.width = width;
    in.height = 25;
    in.captionWidth = cx;
    in.captionHeight = 14;
    in.hasPicture = picW > 0;
    in.pictureWidth = picW;
    // The height stays 16 even in the rows without a picture. There hasPicture is false and the
    // height must count as 0, so the expected top is 25 / 2 = 12.5, rounded to the even 12.
    in.pictureHeight = 16;
    in.hAlign = align;
    in.pressOffset = pressOffset;
    const HoverPlacement out = placeHoverContent(in);
    QCOMPARE(out.pictureLeft, picLeft);
    QCOMPARE(out.captionLeft, capLeft);
    // (25 - 16) / 2 = 4.5 -> 4 and (25 - 14) / 2 = 5.5 -> 6, both half to even.
    QCOMPARE(out.pictureTop, (in.hasPicture ? 4 : 12) + pressOffset);
    QCOMPARE(out.captionTop, 6 + pressOffset);
}

// Each row plays its tokens on a fresh button in the Normal state; events lists the signals in the
// order they must come, and state is where the button must end.
void HoverCommandTest::stateMachine_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("events");

    const int N = HoverCommand::Normal, H = HoverCommand::Hover, P = HoverCommand::Pressed;
    QTest::newRow("move in hovers") << true << "m" << H << "Move";
    QTest::newRow("move off leaves once") << true << "m mo mo" << N << "Move Leave";
    QTest::newRow("back in hovers again") << true << "m mo m" << H << "Move Leave Move";
    QTest::newRow("pointer leaves widget") << true << "m lv" << N << "Move Leave";
    QTest::newRow("leave without hover is silent") << true << "lv" << N << "";
    QTest::newRow("outermost column leaves") << true << "m mb" << N << "Move Leave";
    // On the outermost column the leave signal comes at each move, even with no hover before it,
    // whereas two moves outside the widget, as in the second row, give one.
    QTest::newRow("outermost column always reaches") << true << "mb mb" << N << "Leave Leave";
    QTest::newRow("left down presses") << true << "m d" << P << "Move Down";
    QTest::newRow("move with left held stays pressed") << true << "m d mL" << P << "Move Down Move";
    QTest::newRow("mouse click") << true << "m d u" << N << "Move Down Up Click";
    // Leaving with the button held already ends the press, so the release outside finds nothing to
    // finish: neither Up nor Click.
    QTest::newRow("drag off and release: no click")
        << true << "m d mLo uo" << N << "Move Down Leave";
    // The right button signals Down and Up but does not press: the state stays Hover and no Click
    // follows.
    QTest::newRow("right button") << true << "m dr ur" << H << "Move Down Up";
    QTest::newRow("space click") << true << "kd ku" << N << "Click";
    QTest::newRow("space held presses") << true << "kd" << P << "";
    QTest::newRow("enter click") << true << "ed eu" << N << "Click";
    // The auto-repeat release must not end the press, and further presses while it lasts must not
    // begin another, so the final release gives the one Click.
    QTest::newRow("repeat gives one click") << true << "kd kr kd kd ku" << N << "Click";
    // The move takes the state from Pressed to Hover, and the release then finds no press to turn
    // into a click.
    QTest::newRow("mouse in while space held: no click") << true << "kd m ku" << H << "Move";
    // Regression: Enter that closed a message box came up on the button the
    // mouse held, and clicked it. A release whose press went elsewhere
    // clicks nothing.
    QTest::newRow("key up without its key down: no click") << true << "m d eu" << P << "Move Down";
    // Neither repeated press counts as a key going down here, so the state stays Normal and the
    // real release clicks nothing.
    QTest::newRow("a key repeating in from elsewhere: no click")
        << true << "kp kr kp ku" << N << "";
    QTest::newRow("key down then mouse down still clicks once")
        << true << "ed d eu" << N << "Down Click";
    QTest::newRow("disabled is silent") << false << "m d u kd ku mo m lv" << N << "";
}

void HoverCommandTest::stateMachine() {
    QFETCH(bool, enabled);
    QFETCH(QString, inputs);
    QFETCH(int, state);
    QFETCH(QString, events);

    HoverCommand button;
    button.resize(kW, kH);
    button.setEnabled(enabled);
    QStringList log;
    connect(&button, &HoverCommand::Click, [&] { log << "Click"; });
    connect(&button, &HoverCommand::MouseLeave, [&] { log << "Leave"; });
    connect(&button, &HoverCommand::MouseMove, [&](int, int, float, float) { log << "Move"; });
    connect(&button, &HoverCommand::MouseDown, [&](int, int, float, float) { log << "Down"; });
    connect(&button, &HoverCommand::MouseUp, [&](int, int, float, float) { log << "Up"; });
    for (const QString& token : inputs.split(' ', Qt::SkipEmptyParts))
        play(button, token);
    QCOMPARE(log.join(' '), events);
    QCOMPARE(int(button.mouseState()), state);
}

// The same rules with events as the platform delivers them to a shown
// window: enter and leave, and the implicit grab while a button is held.
void HoverCommandTest::throughTheWindow() {
    ScreenWindow window(QStringLiteral("Window"), 300 * 15, 100 * 15);
    HoverCommand button(&window);
    // The button covers x 50 to 149 and y 20 to 49 of the window. The points below are in window
    // coordinates: (100, 30) is on it, (10, 10) and (250, 80) are off it.
    button.setGeometry(50, 20, kW, kH);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList log;
    connect(&button, &HoverCommand::Click, [&] { log << "Click"; });
    connect(&button, &HoverCommand::MouseLeave, [&] { log << "Leave"; });

    QWindow* win = window.windowHandle();
    QTest::mouseMove(win, QPoint(10, 10));
    QTest::mouseMove(win, QPoint(100, 30));
    QCOMPARE(int(button.mouseState()), int(HoverCommand::Hover));
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    QCOMPARE(log, QStringList{"Click"});
    QTest::mouseMove(win, QPoint(250, 80));
    QCOMPARE(int(button.mouseState()), int(HoverCommand::Normal));
    QCOMPARE(log, (QStringList{"Click", "Leave"}));

    // Press, drag off, release outside: no click.
    log.clear();
    QTest::mouseMove(win, QPoint(100, 30));
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    QCOMPARE(int(button.mouseState()), int(HoverCommand::Pressed));
    // The button pressed on keeps receiving the mouse while it is held, so this move and the
    // release at (250, 80) reach it although the pointer is elsewhere.
    QTest::mouseMove(win, QPoint(250, 80));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(250, 80));
    QCOMPARE(log, QStringList{"Leave"});
    QCOMPARE(int(button.mouseState()), int(HoverCommand::Normal));
}

// Edge pixels for each style and state. Roles: B back, H highlight, L light,
// S shadow, D dark shadow. Columns: (0,0), (1,1), (W-1,H-1), (W-2,H-2).
void HoverCommandTest::edges_data() {
    // The letters follow the four points in that order, so LHDS is light outside and highlight
    // inside at the top left, dark shadow outside and shadow inside at the bottom right. A thin
    // edge is one pixel wide, which leaves the back colour at both inner points.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("pixels");

    QTest::newRow("0 normal: full raised") << 0 << "normal"
                                           << "LHDS";
    QTest::newRow("0 hover") << 0 << "hover"
                             << "LHDS";
    QTest::newRow("0 pressed: full sunken") << 0 << "pressed"
                                            << "SDHL";
    QTest::newRow("2 normal: thin raised") << 2 << "normal"
                                           << "HBSB";
    QTest::newRow("2 pressed: thin sunken") << 2 << "pressed"
                                            << "DBLB";
    // Bit 1 keeps the button flat until it is hovered or focused; 3 is bits 1 and 2 together, so
    // its raised edge is the thin one.
    QTest::newRow("1 normal: flat") << 1 << "normal"
                                    << "BBBB";
    QTest::newRow("1 hover: raised") << 1 << "hover"
                                     << "LHDS";
    QTest::newRow("1 focused: raised") << 1 << "focus"
                                       << "LHDS";
    QTest::newRow("3 focused: thin raised") << 3 << "focus"
                                            << "HBSB";
    // Bit 16 takes the edges away in all three mouse states, yet 17, with bit 1 added, still gets
    // its full edge on focus.
    QTest::newRow("16 normal") << 16 << "normal"
                               << "BBBB";
    QTest::newRow("16 hover") << 16 << "hover"
                              << "BBBB";
    QTest::newRow("16 pressed") << 16 << "pressed"
                                << "BBBB";
    QTest::newRow("17 focused keeps flat focus edge") << 17 << "focus"
                                                      << "LHDS";
}

void HoverCommandTest::edges() {
    QFETCH(int, style);
    QFETCH(QString, state);
    QFETCH(QString, pixels);

    HoverCommand button;
    button.setPalette(edgePalette());
    button.resize(kW, kH);
    button.setCaption(QString());
    button.setStyleBits(style | HoverCommand::OuterFocus); // keeps the focus dots off (1,1)
    button.setBackColor(colourValue(0x60, 0x40, 0x20));
    if (state == "hover")
        play(button, "m");
    else if (state == "pressed")
        play(button, "d");
    else if (state == "focus") {
        focus(button, true);
        // The dotted rectangle of bit 32 lies on the outer edge; take it away
        // again for this check by comparing only pixels it leaves alone.
    }
    QImage image = button.grab().toImage();
    if (state == "focus") {
        // Undo the focus dots (they invert every other pixel starting at the
        // corner), so the edge underneath can be read.
        drawFocusRect(image, image.rect());
    }
    const QPalette pal = edgePalette();
    auto role = [&](QChar c) -> QRgb {
        switch (c.toLatin1()) {
        case 'H':
            return pal.color(QPalette::Light).rgb();
        case 'L':
            return pal.color(QPalette::Midlight).rgb();
        case 'S':
            return pal.color(QPalette::Dark).rgb();
        case 'D':
            return pal.color(QPalette::Shadow).rgb();
        default:
            return kBack;
        }
    };
    const QPoint at[4] = {{0, 0}, {1, 1}, {kW - 1, kH - 1}, {kW - 2, kH - 2}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QColor(image.pixel(at[i])), QColor(role(pixels[i])));
}

void HoverCommandTest::pressOffset_data() {
    // The thin edge of bit 2 goes with a shift of 1 pixel, the other two styles with 2, the same
    // in x and y.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("offset");
    QTest::newRow("style 0") << 0 << 2;
    QTest::newRow("style 2") << 2 << 1;
    QTest::newRow("style 16") << 16 << 2;
}

void HoverCommandTest::pressOffset() {
    QFETCH(int, style);
    QFETCH(int, offset);
    HoverCommand button;
    button.resize(kW, kH);
    button.setCaption(QString());
    button.setStyleBits(style);
    button.setBackColor(colourValue(0, 0, 0));
    // The top left pixel names the transparent colour. Blue occurs nowhere else in the picture, so
    // just that pixel drops out, and the first red one is a step to the right of the picture's
    // corner.
    QImage picture = solid(6, 6, Qt::red);
    picture.setPixel(0, 0, qRgb(0, 0, 255)); // the transparent colour
    button.setPicture(HoverPicture::fromImage(picture));

    // Searches row by row, so it gives the topmost red pixel and the leftmost in that row; (-1,
    // -1) for none fails the comparison below.
    auto firstRed = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    const QPoint normal = firstRed(button.grab().toImage());
    QCOMPARE(normal, QPoint(11, 12)); // BorderOffset 10, (30 - 6) / 2; (0,0) is keyed out
    play(button, "d");
    // With style 2 the red pixel moves from (11, 12) to (12, 13), with 0 and 16 to (13, 14).
    QCOMPARE(firstRed(button.grab().toImage()), normal + QPoint(offset, offset));
}

void HoverCommandTest::focusRectangle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("hovPicture");
    QTest::addColumn<int>("inset");
    // inset is the frame's distance from the button's edge, and -1 means that no frame may appear
    // at all. The style 34 further down is 32 + 2.
    QTest::newRow("default: 3 inside") << 2 << false << 3;
    QTest::newRow("bit 32: on the edge") << 34 << false << 0;
    QTest::newRow("bit 32 with HovPicture: none") << 34 << true << -1;
    QTest::newRow("HovPicture without bit 32") << 2 << true << 3;
}

void HoverCommandTest::focusRectangle() {
    QFETCH(int, style);
    QFETCH(bool, hovPicture);
    QFETCH(int, inset);
    HoverCommand button;
    button.setPalette(edgePalette());
    button.resize(kW, kH);
    button.setCaption(QString());
    button.setStyleBits(style);
    if (hovPicture)
        button.setHovPicture(HoverPicture::fromImage(solid(4, 4, Qt::green)));
    const QImage before = button.grab().toImage();
    focus(button, true);
    QVERIFY(button.focused());
    const QImage after = button.grab().toImage();
    int changed = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changed;
            // On one of the four lines and within their ends; with inset 3 the lines are x = 3 and
            // 96, y = 3 and 26.
            const bool onFrame =
                (x == inset || x == kW - 1 - inset || y == inset || y == kH - 1 - inset) &&
                x >= inset && y >= inset && x <= kW - 1 - inset && y <= kH - 1 - inset;
            QVERIFY2(onFrame, qPrintable(QString("pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
    if (inset < 0) {
        QCOMPARE(changed, 0);
    } else {
        // Dotted: about half of the frame's pixels.
        const int frame = 2 * (kW - 2 * inset) + 2 * (kH - 2 * inset) - 4;
        // Each corner lies on two sides, hence the 4 taken off the frame's length. Inset 3 gives
        // 188 + 48 - 4 = 232, so 114 to 118 changed pixels pass; inset 0 gives 256, so 126 to 130
        // pass.
        QVERIFY(changed >= frame / 2 - 2 && changed <= frame / 2 + 2);
        // The corner itself is one of the dots, which edges() relies on when it undoes them.
        QVERIFY(before.pixel(inset, inset) != after.pixel(inset, inset));
    }
    // The helper leaves the cues on, so the frame must go because the focus goes, and nothing else
    // may be left changed.
    focus(button, false);
    QCOMPARE(button.grab().toImage(), before);
}

void HoverCommandTest::focusRectangleOnlyAfterTheKeyboard() {
    // Two buttons in a window; the first takes the focus the way a click or
    // an opening window gives it, the second from a Tab.
    ScreenWindow window(QStringLiteral("Cues"), 200 * 15, 100 * 15);
    auto* first = new HoverCommand(&window);
    auto* second = new HoverCommand(&window);
    for (HoverCommand* b : {first, second}) {
        b->setPalette(edgePalette());
        b->setCaption(QString());
    }
    first->setGeometry(10, 10, kW, kH);
    second->setGeometry(10, 50, kW, kH);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both buttons have the same size, palette and empty caption, so this picture of the unfocused
    // second one also says how the first must look.
    const QImage plain = second->grab().toImage();
    first->setFocus(Qt::MouseFocusReason);
    QVERIFY(first->focused());
    QVERIFY(!keyboardCuesShown(first));
    QCOMPARE(first->grab().toImage(), plain);

    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->focused());
    QVERIFY(keyboardCuesShown(second));
    QImage dotted = second->grab().toImage();
    QVERIFY(dotted != plain);
    drawFocusRect(dotted, dotted.rect().adjusted(3, 3, -3, -3));
    QCOMPARE(dotted, plain); // the difference is exactly the dotted frame
}

void HoverCommandTest::transparentPicture() {
    // A picture whose top-left colour (magenta) also appears inside it: every
    // magenta pixel shows the background, every other keeps its colour.
    QImage picture = solid(8, 8, Qt::red);
    for (int i = 0; i < 8; ++i)
        picture.setPixel(i, i, qRgb(255, 0, 255));
    const QImage original = picture;

    // The transparent pixels must let through a plain back colour as well as a BGPicture. The
    // BGPicture is 5 by 5, so it has to be carried on beyond its own size to lie behind the
    // picture at (10, 11).
    for (bool withBG : {false, true}) {
        HoverCommand button;
        button.resize(kW, kH);
        button.setCaption(QString());
        button.setStyleBits(16);
        button.setBackColor(colourValue(0, 128, 0));
        if (withBG)
            button.setBGPicture(HoverPicture::fromImage(solid(5, 5, QColor(0, 0, 160))));
        button.setPicture(HoverPicture::fromImage(picture));
        const QImage image = button.grab().toImage();
        const QRgb background = withBG ? qRgb(0, 0, 160) : qRgb(0, 128, 0);
        const QPoint origin(10, 11); // BorderOffset 10, (30 - 8) / 2
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(image.pixel(origin + QPoint(x, y)) & 0xFFFFFF,
                         (x == y ? background : qRgb(255, 0, 0)) & 0xFFFFFF);
        QCOMPARE(button.picture().image, original); // the source is never changed
    }
}

void HoverCommandTest::disabledLook() {
    HoverCommand button;
    button.setPalette(edgePalette());
    button.resize(kW, kH);
    button.setCaption(QStringLiteral("Kick"));
    button.setForeColor(colourValue(255, 0, 0));
    button.setBackColor(colourValue(0x60, 0x40, 0x20));
    QImage picture = solid(6, 6, Qt::blue);
    picture.setPixel(0, 0, qRgb(255, 255, 0));
    button.setPicture(HoverPicture::fromImage(picture));
    // Leaves out the two outermost pixels on each side, where the edge lies: its shades are the
    // very ones looked for below and would be found without any embossing.
    auto colours = [](const QImage& image) {
        QSet<QRgb> set;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                set.insert(image.pixel(x, y) & 0xFFFFFF);
        return set;
    };
    const QSet<QRgb> enabled = colours(button.grab().toImage());
    QVERIFY(enabled.contains(qRgb(0, 0, 255) & 0xFFFFFF));
    button.setEnabled(false);
    QVERIFY(!button.isEnabled());
    const QSet<QRgb> disabled = colours(button.grab().toImage());
    // Neither the caption's red nor the picture's blue survive; the embossed
    // look uses the highlight and shadow shades.
    for (QRgb c : disabled) {
        // Fails for a strong red that green does not match, such as 255, 0, 0. The back colour's
        // red of 96 passes, being under 100 and within 40 of its green of 64.
        QVERIFY2(qRed(c) <= qGreen(c) + 40 || qRed(c) < 100, "caption still red");
        QVERIFY(c != (qRgb(0, 0, 255) & 0xFFFFFF));
    }
    QVERIFY(disabled.contains(QColor(128, 128, 128).rgb() & 0xFFFFFF));
    QVERIFY(disabled.contains(QColor(255, 255, 255).rgb() & 0xFFFFFF));
}

void HoverCommandTest::disabledCaptionStaysReadable_data() {
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("fore");
    QTest::addColumn<bool>("picture");
    // The tactic captions' cyan, a white button, and the dark green picture
    // of the menu buttons with their white caption.
    QTest::newRow("cyan") << uint(colourValue(0, 255, 255)) << uint(colourValue(0, 0, 0)) << false;
    QTest::newRow("white") << uint(colourValue(255, 255, 255)) << uint(colourValue(0, 0, 0))
                           << false;
    QTest::newRow("dark green picture")
        << uint(colourValue(200, 200, 200)) << uint(colourValue(255, 255, 255)) << true;
}

void HoverCommandTest::disabledCaptionStaysReadable() {
    QFETCH(uint, back);
    QFETCH(uint, fore);
    QFETCH(bool, picture);
    HoverCommand button;
    button.resize(100, 27);
    button.setFont(designFont(QStringLiteral("Arial"), 12));
    button.setHAlign(1);
    button.setBackColor(back);
    button.setForeColor(fore);
    if (picture) {
        // As tall as the button, 27 rows, with green falling from 84 to 58; the 4 columns have to
        // be carried on over the width of 100.
        QImage green(4, 27, QImage::Format_RGB32);
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 4; ++x)
                green.setPixel(x, y, qRgb(14, 84 - y, 40));
        button.setBGPicture(HoverPicture::fromImage(green));
    }
    // Taken without a caption first, so a later shot can be compared with it pixel by pixel to
    // find the caption.
    button.setCaption(QString());
    button.setEnabled(false);
    const QImage bare = button.grab().toImage();
    // The strongest caption pixel against the background it covers.
    auto ink = [&](const QImage& shot) {
        // 1 is the contrast of a colour with itself, so pixels the caption did not touch drop out.
        // Taking the strongest pixel keeps the blended rims of the letters from counting as the
        // ink.
        double best = 1;
        QRgb bestPx = 0;
        for (int y = 2; y < shot.height() - 2; ++y)
            for (int x = 2; x < shot.width() - 2; ++x) {
                const QRgb a = shot.pixel(x, y), b = bare.pixel(x, y);
                const double c = contrastRatio(designColour(QColor(a)), designColour(QColor(b)));
                if (c > best) {
                    best = c;
                    bestPx = a;
                }
            }
        return std::pair{best, bestPx};
    };
    button.setCaption(QStringLiteral("Defensive"));
    const auto [disabledContrast, disabledInk] = ink(button.grab().toImage());
    button.setEnabled(true);
    const auto [enabledContrast, enabledInk] = ink(button.grab().toImage());
    QVERIFY2(disabledContrast >= 3.0, qPrintable(QString::number(disabledContrast)));
    // Greyed out all the same: plainly weaker than the enabled caption.
    QVERIFY(enabledContrast > disabledContrast * 1.4);
    QVERIFY(contrastRatio(designColour(QColor(disabledInk)), designColour(QColor(enabledInk))) >=
            1.5);
}

void HoverCommandTest::grabbedBackground() {
    // The parent shows a picture whose every pixel encodes its position.
    ScreenWindow window(QStringLiteral("Grab"), 200 * 15, 100 * 15);
    QImage back(200, 100, QImage::Format_RGB32);
    // Both coordinates stay below 256 and so fit a colour channel: red tells the column and green
    // the row the button has copied from.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            back.setPixel(x, y, qRgb(x, y, 77));
    window.setBackgroundPicture(back);
    HoverCommand button(&window);
    button.setGeometry(40, 30, kW, kH);
    button.setCaption(QString());
    button.setStyleBits(16);
    button.setGrabBG(true);
    // The window is not shown yet, so the background has to come from the parent's own picture and
    // not from the screen. The button's (0, 0) is the window's (40, 30).
    QImage image = button.grab().toImage();
    QCOMPARE(image.pixel(0, 0), qRgb(40, 30, 77));
    QCOMPARE(image.pixel(kW - 1, kH - 1), qRgb(40 + kW - 1, 30 + kH - 1, 77));
    play(button, "d"); // style 16 is not thin: the copy moves by 2
    image = button.grab().toImage();
    QCOMPARE(image.pixel(2, 2), qRgb(40, 30, 77));
    // Shifted by 2, (12, 7) shows what (10, 5) showed before: 40 + 10 and 30 + 5.
    QCOMPARE(image.pixel(12, 7), qRgb(50, 35, 77));

    // The same on screen, where the window paints the button among its own.
    play(button, "u");
    play(button, "mo");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // What the platform actually shows, not a fresh rendering.
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(onScreen.size(), window.size());
    QCOMPARE(onScreen.pixel(40 + 20, 30 + 10), qRgb(60, 40, 77));

    // A BGPicture wins over the grabbed background.
    button.setBGPicture(HoverPicture::fromImage(solid(3, 3, QColor(9, 9, 9))));
    QCOMPARE(button.grab().toImage().pixel(20, 10), qRgb(9, 9, 9));
}

void HoverCommandTest::hoverColours() {
    HoverCommand button;
    button.resize(kW, kH);
    button.setCaption(QStringLiteral("WWWW"));
    // Bit 16 keeps the edges away, so pixel (1, 1) shows the fill and not an edge line.
    button.setStyleBits(64 | 8 | 16);
    button.setBackColor(colourValue(0, 0, 0));
    button.setForeColor(colourValue(255, 255, 255));
    button.setHighlightColor(colourValue(0, 200, 0));
    auto has = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    };
    QImage normal = button.grab().toImage();
    QCOMPARE(normal.pixel(1, 1), qRgb(0, 0, 0));
    QVERIFY(has(normal, qRgb(255, 255, 255)));
    play(button, "m");
    QImage hover = button.grab().toImage();
    QCOMPARE(hover.pixel(1, 1), qRgb(0, 200, 0)); // bit 64: highlight fill
    QVERIFY(!has(hover, qRgb(255, 255, 255)));    // bit 8: caption not in ForeColor
}

void HoverCommandTest::captionAccessCharacters() {
    const QFont font = designFont(QStringLiteral("Arial"), 12);
    auto shot = [&](const QString& caption) {
        HoverCommand button;
        button.resize(kW, kH);
        button.setStyleBits(16);
        button.setBackColor(colourValue(255, 255, 255));
        button.setForeColor(colourValue(0, 0, 0));
        button.setFont(font);
        button.setCaption(caption);
        return button.grab().toImage();
    };
    // What "R&D" looks like as plain text at the caption's place (left
    // alignment, so the stored width does not move it).
    QImage plain(kW, kH, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        p.setFont(font);
        p.setPen(Qt::black);
        // The expected text is centred with half-to-even rounding, as the button's own must be.
        // For a font 15 high, 7.5 gives 8, where truncation would give 7 and put the two a pixel
        // apart.
        const int top = roundHalfEven((kH - QFontMetrics(font).height()) / 2.0);
        p.drawText(QRect(10, top, 500, 500), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QStringLiteral("R&D"));
    }
    QCOMPARE(shot(QStringLiteral("R&&D")), plain);                    // "&&" draws one "&"
    QVERIFY(shot(QStringLiteral("&K")) != shot(QStringLiteral("K"))); // K underlined
    QVERIFY(shot(QStringLiteral("R&D")) != plain);
}

void HoverCommandTest::setterRules() {
    ScreenWindow window(QStringLiteral("Paint"), 200 * 15, 100 * 15);
    HoverCommand button(&window);
    button.setGeometry(10, 10, kW, kH);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int paints = 0;
    // Counts the paint events on their way to the button; returning false lets them through, so
    // the button still paints itself.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    button.installEventFilter(&counter);
    QSignalSpy changed(&button, &HoverCommand::propertyChanged);

    button.setCaption(QStringLiteral("Kick"));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QVERIFY(paints > 0);

    paints = 0;
    button.setCaption(QStringLiteral("Kick"));
    button.setStyleBits(button.styleBits());
    button.setHAlign(button.hAlign());
    button.setForeColor(button.foreColor());
    QCoreApplication::processEvents();
    QCOMPARE(paints, 0);
    QCOMPARE(changed.count(), 1);

    // Pictures always notify, even when they are the same.
    button.setPicture(button.picture());
    QCOMPARE(changed.count(), 2);

    // Enabled: unchanged value notifies nothing but still sets the widget.
    button.QWidget::setEnabled(false);
    // The call above names QWidget's setEnabled and so passes by the button's own, yet enabled()
    // must follow.
    QVERIFY(!button.enabled()); // kept in step with the widget
    button.setEnabled(true);
    QVERIFY(button.isEnabled());
    const int before = changed.count();
    button.setEnabled(true);
    QCOMPARE(changed.count(), before);
    QVERIFY(button.isEnabled());

    // A disabled window leaves the property alone.
    window.setEnabled(false);
    // enabled() is the button's own property, while isEnabled() also takes in the window the
    // button sits in.
    QVERIFY(button.enabled());
    QVERIFY(!button.isEnabled());
}

void HoverCommandTest::persistenceRoundTrip() {
    test::TempFolder folder;
    // Saved as OptionBack.bmp and loaded below as optionback.BMP, so the lookup must not mind the
    // case, even where the file system does.
    QImage bmp = solid(4, 4, Qt::yellow);
    QVERIFY(bmp.save(QString::fromStdString((folder.path() / "OptionBack.bmp").string())));

    HoverCommand a;
    a.setObjectName(QStringLiteral("cmdKick"));
    a.setCaption(QStringLiteral("&Kick && Run"));
    // 67 is 64 + 2 + 1. Properties at their defaults are not written, apart from the font, so each
    // one here gets another value for all twelve keys to appear below.
    a.setStyleBits(67);
    a.setBGPicture(HoverPicture::load(folder.path(), QStringLiteral("optionback.BMP")));
    a.setFont(designFont(QStringLiteral("Arial"), 12, true));
    a.setImageOffset(4);
    a.setBorderOffset(6);
    a.setHAlign(1);
    a.setGrabBG(true);
    a.setEnabled(false);
    a.setForeColor(0x00FFFFFF);
    a.setBackColor(14737632);
    a.setHighlightColor(0x80000005u);
    PropertyBag bag;
    a.writeProperties(bag);
    const std::vector<QString> order = {
        "Caption", "Style",  "BGPicture", "Font",      "ImageOffset", "BorderOffset",
        "HAlign",  "GrabBG", "Enabled",   "ForeColor", "BackColor",   "HighlightColor"};
    // The order of the keys counts as well as their names.
    QCOMPARE(bag.keys(), order);
    QCOMPARE(bag.read("Font"), QStringLiteral("Arial, 12pt, bold"));
    QCOMPARE(bag.read("BackColor"), QStringLiteral("&H00E0E0E0&"));

    HoverCommand b;
    b.readProperties(bag, folder.path());
    QCOMPARE(b.caption(), a.caption());
    QCOMPARE(b.styleBits(), 67);
    QCOMPARE(b.bgPicture().image.size(), QSize(4, 4));
    QCOMPARE(fontText(b.font()), fontText(a.font()));
    QCOMPARE(b.imageOffset(), 4);
    QCOMPARE(b.borderOffset(), 6);
    QCOMPARE(b.hAlign(), 1);
    QVERIFY(b.grabBG());
    QVERIFY(!b.enabled() && !b.isEnabled());
    QCOMPARE(b.foreColor(), 0x00FFFFFFu);
    QCOMPARE(b.backColor(), 14737632u);
    QCOMPARE(b.highlightColor(), 0x80000005u);
    // Writing the copy again also covers what was not compared one by one, such as the name kept
    // for the BGPicture.
    PropertyBag again;
    b.writeProperties(again);
    QCOMPARE(again.entries(), bag.entries());
}

void HoverCommandTest::persistenceDefaultsAndCase() {
    // A new control's caption is HoverCommand, but the default for storing is its object name.
    // That is why the caption is set to the name before writing: it then counts as a default and
    // is left out.
    HoverCommand fresh;
    fresh.setObjectName(QStringLiteral("cmdBack"));
    QCOMPARE(fresh.caption(), QStringLiteral("HoverCommand"));
    PropertyBag bag;
    fresh.setCaption(QStringLiteral("cmdBack")); // the default caption is the control's name
    fresh.writeProperties(bag);
    QCOMPARE(bag.keys(), std::vector<QString>{"Font"}); // only the font, always stored

    // Lower-case keys as the stored layouts write them; absent keys default.
    const PropertyBag stored{{"caption", "Back"},
                             {"halign", "2"},
                             {"forecolor", "16777215"},
                             {"FONT", "Arial, 9.75pt"},
                             {"enabled", "0"}};
    HoverCommand b;
    b.setObjectName(QStringLiteral("cmdBack"));
    // Set beforehand to show that an absent key puts the default back instead of leaving the old
    // value.
    b.setStyleBits(5);
    b.readProperties(stored);
    QCOMPARE(b.caption(), QStringLiteral("Back"));
    QCOMPARE(b.hAlign(), 2);
    QCOMPARE(b.foreColor(), 0x00FFFFFFu);
    // 9.75 points at 96 dots to the inch are 9.75 * 96 / 72 = 13 pixels.
    QCOMPARE(b.font().pixelSize(), 13);
    QVERIFY(!b.enabled());
    QCOMPARE(b.styleBits(), 2); // reset to its default
    QCOMPARE(b.imageOffset(), 10);
    QCOMPARE(b.backColor(), HoverCommand::kDefaultBackColor);

    HoverCommand c;
    c.setObjectName(QStringLiteral("cmdQuit"));
    c.readProperties(PropertyBag{});
    QCOMPARE(c.caption(), QStringLiteral("cmdQuit"));
    QCOMPARE(fontText(c.font()), QStringLiteral("MS Sans Serif, 8.25pt"));
}

void HoverCommandTest::persistenceMissingPicture() {
    test::TempFolder folder;
    HoverCommand b;
    b.setCaption(QStringLiteral("Before"));
    // The caption in the bag is good and the picture is not: the read must throw before it has set
    // anything, so a button that failed to load keeps its old state.
    try {
        b.readProperties(PropertyBag{{"caption", "After"}, {"bgpicture", "Nowhere.bmp"}},
                         folder.path());
        QFAIL("no error for a missing picture");
    } catch (const FileError& e) {
        QVERIFY(QString::fromStdString(e.file()).endsWith("Nowhere.bmp"));
    }
    QCOMPARE(b.caption(), QStringLiteral("Before")); // nothing half-read
}

QTEST_MAIN(HoverCommandTest)
#include "hovercommand_test.moc"
