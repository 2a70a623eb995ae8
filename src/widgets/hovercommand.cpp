/*
 * Draws and runs a push button whose look depends on a single mouse state: Normal, Hover or
 * Pressed. Mouse and key handlers move that state, request a repaint and emit the button's
 * signals, while the property setters store a value, announce it through changed() and repaint.
 * paintEvent() then shows what renderSurface() composes from the state and the properties. The
 * button keeps its own enabled flag beside Qt's, and both setEnabled() and changeEvent() keep the
 * two in step. Properties are stored as text, with Font written every time and the others only
 * when they differ from their defaults.
 */
#include "widgets/hovercommand.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "widgets/accessibility.h"
#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/fonts.h"
#include "widgets/hoverplacement.h"
#include "widgets/keyboardcues.h"
#include "widgets/pictures.h"
#include "widgets/propertybag.h"

namespace kickdeck {

// Keeps the file name in `source`, because writeProperties() stores a picture by its name and not
// by its pixels.
HoverPicture HoverPicture::load(const std::filesystem::path& folder, const QString& name) {
    HoverPicture picture;
    picture.image = loadPicture(folder, name);
    picture.icon = isIconName(name);
    picture.source = name;
    return picture;
}

// Takes pixels already in memory, so no source name is set. `icon` decides in keyedFor() whether
// the image keeps its own alpha or is keyed on its top-left colour.
HoverPicture HoverPicture::fromImage(const QImage& image, bool icon) {
    HoverPicture picture;
    picture.image = image;
    picture.icon = icon;
    return picture;
}

namespace {

// Takes a single button or a set: press and release pass the one that changed, a move passes all
// that are held. Left and right held together give LeftButton | RightButton; a button outside
// these three adds nothing.
int buttonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= HoverCommand::LeftButton;
    if (buttons & Qt::RightButton)
        bits |= HoverCommand::RightButton;
    if (buttons & Qt::MiddleButton)
        bits |= HoverCommand::MiddleButton;
    return bits;
}

int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= HoverCommand::ShiftKey;
    if (modifiers & Qt::ControlModifier)
        bits |= HoverCommand::CtrlKey;
    if (modifiers & Qt::AltModifier)
        bits |= HoverCommand::AltKey;
    return bits;
}

// Qt reports the main Return key and the keypad's Enter as different keys, so both are listed.
bool isClickKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A bitmap keyed on its top-left colour; an icon keeps its own alpha.
QImage keyedFor(const HoverPicture& picture) {
    if (picture.isNull())
        return QImage();
    if (picture.icon)
        return picture.image.convertToFormat(QImage::Format_ARGB32);
    return keyOutTopLeft(picture.image);
}

QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The caption is assigned directly rather than through setCaption(), which would signal a change
// and repaint a button still being built.
HoverCommand::HoverCommand(QWidget* parent) : QWidget(parent) {
    caption_ = QStringLiteral("HoverCommand");
    setFont(defaultDesignFont());
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held down, and hovering would never
    // begin.
    setMouseTracking(true);
    // paintEvent() covers the whole widget with its surface, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    watchKeyboardCues();
    installAccessibility();
}

HoverCommand::~HoverCommand() = default;

// `name` is spelled exactly like the key that writeProperties() uses for the same property.
void HoverCommand::changed(const char* name) {
    emit propertyChanged(QLatin1String(name));
}

void HoverCommand::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    changed("Caption");
    // An accessible name that was set explicitly does not follow the caption, so a rename is
    // announced only without one.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // Painted at once rather than at the next pass of the event loop, so a
    // caption set before a long piece of work is already on screen.
    repaint();
}

// The value is a set of flags that renderSurface() tests one by one; it is stored without a range
// check.
void HoverCommand::setStyleBits(int style) {
    if (style == style_)
        return;
    style_ = style;
    changed("Style");
    update();
}

// The keyed copy is made once here, since keying looks at every pixel and would be repeated on
// each paint. renderSurface() draws only the copy, so the two must change together. Pictures are
// not compared, so setting the same one again still signals.
void HoverCommand::setPicture(const HoverPicture& picture) {
    picture_ = picture;
    pictureKeyed_ = keyedFor(picture_);
    changed("Picture");
    update();
}

void HoverCommand::setHovPicture(const HoverPicture& picture) {
    hovPicture_ = picture;
    hovPictureKeyed_ = keyedFor(hovPicture_);
    changed("HovPicture");
    update();
}

// No keyed copy is needed: this picture is stretched over the whole face as it is.
void HoverCommand::setBGPicture(const HoverPicture& picture) {
    bgPicture_ = picture;
    changed("BGPicture");
    update();
}

void HoverCommand::setImageOffset(int pixels) {
    if (pixels == imageOffset_)
        return;
    imageOffset_ = pixels;
    changed("ImageOffset");
    update();
}

void HoverCommand::setBorderOffset(int pixels) {
    if (pixels == borderOffset_)
        return;
    borderOffset_ = pixels;
    changed("BorderOffset");
    update();
}

void HoverCommand::setHAlign(int align) {
    if (align == hAlign_)
        return;
    hAlign_ = align;
    changed("HAlign");
    update();
}

// Takes effect only while there is no BGPicture and the button has a parent to grab from.
void HoverCommand::setGrabBG(bool grab) {
    if (grab == grabBG_)
        return;
    grabBG_ = grab;
    changed("GrabBG");
    update();
}

void HoverCommand::setForeColor(ColourValue colour) {
    if (colour == foreColor_)
        return;
    foreColor_ = colour;
    changed("ForeColor");
    update();
}

void HoverCommand::setBackColor(ColourValue colour) {
    if (colour == backColor_)
        return;
    backColor_ = colour;
    changed("BackColor");
    update();
}

void HoverCommand::setHighlightColor(ColourValue colour) {
    if (colour == highlightColor_)
        return;
    highlightColor_ = colour;
    changed("HighlightColor");
    update();
}

// Hides QWidget's function of the same name, which is not virtual. The property can differ from
// isEnabled(): under a disabled parent, setEnabled(true) leaves enabled_ true while Qt still
// withholds input.
void HoverCommand::setEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        changed("Enabled");
        repaint();
    }
    // QWidget::setEnabled() delivers EnabledChange before it returns; the flag tells changeEvent()
    // that the property is already up to date. The call is made even for an unchanged value, so
    // the widget's own state follows the property.
    syncingEnabled_ = true;
    QWidget::setEnabled(enabled);
    syncingEnabled_ = false;
}

void HoverCommand::refresh() {
    repaint();
}

void HoverCommand::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        changed("Font");
        update();
    } else if (event->type() == QEvent::EnabledChange && !syncingEnabled_) {
        // Someone called QWidget::setEnabled on the button itself: keep the
        // property in step. A disabled parent leaves the property alone.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        // Qt sets WA_ForceDisabled when a widget is disabled itself, not when it merely inherits
        // this from its parent.
        if (own != enabled_) {
            enabled_ = own;
            changed("Enabled");
            update();
        }
    }
    QWidget::changeEvent(event);
}

void HoverCommand::setMouseState(MouseState state) {
    mouseState_ = state;
    update();
}

// Clears captured_ before signalling, so a leave event that follows a move outside finds it false
// and MouseLeave is not sent twice. leftDownHere_ stays set: dragging off, back on and then
// releasing still clicks.
void HoverCommand::pointerLeft() {
    captured_ = false;
    setMouseState(Normal);
    emit MouseLeave();
}

void HoverCommand::mouseMoveEvent(QMouseEvent* event) {
    if (!enabled_)
        return;
    const QPointF pos = event->position();
    const QPoint pixel = pos.toPoint();
    // Row 0 and column 0 count as outside here, although rect() contains them. On a button 100
    // wide, x from 1 to 99 is inside, and x = 0 goes to the branch that ends the hover.
    const bool strictlyInside =
        pixel.x() > 0 && pixel.y() > 0 && pixel.x() < width() && pixel.y() < height();
    const int held = buttonBits(event->buttons());
    if (strictlyInside) {
        // Stands for the mouse capture: from now on the first move outside
        // (or the pointer leaving) is ours to notice.
        captured_ = true;
        // With the left button alone held the state stays as it is: a pressed button remains
        // sunken while the pointer moves on it, and one dragged off and back remains Normal.
        if (mouseState_ != Hover && held != LeftButton)
            setMouseState(Hover);
        emit MouseMove(held, shiftBits(event->modifiers()), float(pos.x()), float(pos.y()));
    } else if (captured_ || rect().contains(pixel)) {
        pointerLeft();
    }
}

// Covers a pointer that leaves without a last move outside, as a fast one can.
void HoverCommand::leaveEvent(QEvent* event) {
    if (enabled_ && captured_)
        pointerLeft();
    QWidget::leaveEvent(event);
}

// Any button emits MouseDown, but only the left one sinks the face and arms a click for
// mouseReleaseEvent().
void HoverCommand::mousePressEvent(QMouseEvent* event) {
    if (!enabled_)
        return;
    const QPointF pos = event->position();
    if (event->button() == Qt::LeftButton) {
        leftDownHere_ = true;
        setMouseState(Pressed);
    }
    emit MouseDown(buttonBits(event->button()), shiftBits(event->modifiers()), float(pos.x()),
                   float(pos.y()));
}

void HoverCommand::mouseReleaseEvent(QMouseEvent* event) {
    if (!enabled_)
        return;
    const QPointF pos = event->position();
    const bool over = rect().contains(pos.toPoint());
    const bool left = event->button() == Qt::LeftButton;
    // A click needs the left button both pressed and released on this button; it is worked out
    // before leftDownHere_ is cleared below.
    const bool click = left && leftDownHere_ && over;
    if (left)
        leftDownHere_ = false;
    // Once the pointer was dragged off, the capture is gone and the release
    // belongs to whatever lies under the pointer, so neither MouseUp nor Click.
    if (!captured_ && !over)
        return;
    // A slot on MouseUp may delete this button. The guarded pointer then turns null, and no member
    // is touched afterwards.
    QPointer<HoverCommand> self(this);
    setMouseState(Hover);
    emit MouseUp(buttonBits(event->button()), shiftBits(event->modifiers()), float(pos.x()),
                 float(pos.y()));
    if (!self || !click)
        return;
    // The state is settled before the signal, and emitting is the last step, so a Click slot may
    // delete the button. The face stays Normal until the next move brings Hover back.
    setMouseState(Normal);
    emit Click();
}

void HoverCommand::keyPressEvent(QKeyEvent* event) {
    if (!isClickKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when the button is disabled, so the key does not travel on to the parent.
    event->accept();
    if (!enabled_)
        return;
    // A key held down elsewhere that repeats onto this button (the focus
    // came here while it was held) is not a press of this button.
    if (event->isAutoRepeat() && !keyDownHere_)
        return;
    keyDownHere_ = true;
    if (mouseState_ != Pressed)
        setMouseState(Pressed);
}

void HoverCommand::keyReleaseEvent(QKeyEvent* event) {
    if (!isClickKey(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key repeats as release-and-press pairs; only the real release
    // ends the press.
    if (!enabled_ || event->isAutoRepeat())
        return;
    const bool ours = keyDownHere_;
    keyDownHere_ = false;
    // Both tests matter: if the pointer moves onto or off the button while the key is down, the
    // state becomes Hover or Normal, and the release no longer clicks.
    if (mouseState_ == Pressed && ours) {
        setMouseState(Normal);
        emit Click();
    }
}

// A click from code: it emits Click alone, with no MouseDown or MouseUp and no change of state.
// isVisible() is also false when a parent is hidden.
void HoverCommand::click() {
    if (!enabled_ || !isVisible())
        return;
    emit Click();
}

void HoverCommand::focusInEvent(QFocusEvent* event) {
    hasFocus_ = true;
    update();
    QWidget::focusInEvent(event);
}

void HoverCommand::focusOutEvent(QFocusEvent* event) {
    hasFocus_ = false;
    // The release will go to the widget that now has the focus, so the press is forgotten here.
    keyDownHere_ = false;
    update();
    QWidget::focusOutEvent(event);
}

// writeProperties() omits a caption equal to this, and readProperties() puts it back. The object
// name must therefore be set before reading, or such a caption comes back as "HoverCommand".
QString HoverCommand::defaultCaption() const {
    return objectName().isEmpty() ? QStringLiteral("HoverCommand") : objectName();
}

// Builds the face from back to front: background, picture, caption, edge, focus frame. It changes
// no member, and all positions are in the control's coordinates, whatever the screen's pixel
// ratio.
QImage HoverCommand::renderSurface() const {
    // A widget of zero size would give a null image, which cannot be painted on.
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    const QRect bounds(0, 0, w, h);
    const QPalette& pal = palette();
    QImage surface = controlSurface(bounds.size(), devicePixelRatioF());
    const QColor back = resolveColour(backColor_, pal);
    surface.fill(back);

    const bool pressed = mouseState_ == Pressed;
    const bool hover = mouseState_ == Hover;
    // How far a press shifts the content: 2 pixels with the full edge, 1 with the thin edge,
    // matching the number of lines each edge draws, and 0 when not pressed.
    const int d = pressed ? ((style_ & Thin) ? 1 : 2) : 0;

    // The hover picture shows only in the Hover state; pressing goes back to the ordinary picture.
    const bool useHov = hover && !hovPicture_.isNull();
    const HoverPicture& chosen = useHov ? hovPicture_ : picture_;
    const QImage& keyed = useHov ? hovPictureKeyed_ : pictureKeyed_;
    const QFontMetrics fm(font());
    HoverPlacementInput in;
    in.width = w;
    in.height = h;
    in.captionWidth = fm.horizontalAdvance(caption_);
    in.captionHeight = fm.height();
    in.hasPicture = !chosen.isNull();
    const QSize pictureSize = chosen.isNull() ? QSize() : logicalSize(chosen.image);
    in.pictureWidth = pictureSize.width();
    in.pictureHeight = pictureSize.height();
    in.hAlign = hAlign_;
    in.imageOffset = imageOffset_;
    in.borderOffset = borderOffset_;
    in.pressOffset = d;
    const HoverPlacement place = placeHoverContent(in);
    const QRect captionArea(place.captionLeft, place.captionTop, in.captionWidth, in.captionHeight);

    {
        // The block ends this painter before the surface is measured and a second painter is
        // opened, since an image takes only one painter at a time.
        QPainter p(&surface);
        // The first match wins: a hover fill covers even a BGPicture, and a BGPicture takes
        // precedence over grabbing the parent.
        if (hover && (style_ & HoverFill)) {
            p.fillRect(bounds, resolveColour(highlightColor_, pal));
        } else if (grabBG_ && bgPicture_.isNull() && parentWidget()) {
            QImage behind = controlSurface(bounds.size(), surface.devicePixelRatio());
            behind.fill(back);
            // Only the parent's background is drawn, without its children; otherwise the parent
            // would paint this button again from inside its own painting.
            parentWidget()->render(&behind, QPoint(0, 0), QRegion(geometry()),
                                   QWidget::DrawWindowBackground);
            // A press moves the grabbed picture by `d` too; the strip left free at the top and
            // left shows the back colour from the fill above.
            p.drawImage(d, d, behind);
        } else if (bgPicture_.isNull()) {
            p.fillRect(bounds, back);
        } else {
            drawPicture(p, QRectF(bounds), bgPicture_.image);
        }
    }
    // A greyed caption is matched to what it stands on, which for a stretched
    // or grabbed picture is only known once the background is down.
    QColor behindCaption;
    if (!enabled_) {
        behindCaption = meanColour(surface, captionArea);
        if (!behindCaption.isValid())
            behindCaption = back;
    }
    {
        QPainter p(&surface);
        if (!chosen.isNull()) {
            const QPoint at(place.pictureLeft, place.pictureTop);
            if (enabled_)
                drawPicture(p, QPointF(at), keyed);
            else
                drawDisabledPicture(p, at, keyed, pal);
        }

        p.setFont(font());
        // Left invalid for a disabled button, which is how drawCaption() is asked for the disabled
        // look.
        QColor text;
        if (enabled_)
            text =
                resolveColour((hover && (style_ & HoverText)) ? highlightColor_ : foreColor_, pal);
        drawCaption(p, captionArea.topLeft(), caption_, text, pal, behindCaption);

        const bool thin = style_ & Thin;
        // A flat button has no edge at rest and gains one under the pointer; a press sinks it in
        // either style.
        if (!(style_ & NoEdge)) {
            if (pressed)
                drawEdge(p, bounds, thin ? Edge::SunkenThin : Edge::SunkenFull, pal);
            else if (hover || !(style_ & Flat))
                drawEdge(p, bounds, thin ? Edge::RaisedThin : Edge::RaisedFull, pal);
        }
        // Stands outside the NoEdge test, so a focused flat button at rest is framed even with
        // NoEdge set.
        if (hasFocus_ && (style_ & Flat) && mouseState_ == Normal)
            drawEdge(p, bounds, thin ? Edge::RaisedThin : Edge::RaisedFull, pal);
    }
    // Drawn last because it inverts the pixels already there, and after the painter's block
    // because it works on the image itself. With OuterFocus, a hover picture suppresses the frame.
    if (hasFocus_ && keyboardCuesShown(this) && !((style_ & OuterFocus) && !hovPicture_.isNull())) {
        // The inner frame keeps clear of the edge: a 100 by 30 button gets a 94 by 24 frame
        // starting at (3, 3).
        const QRect r = (style_ & OuterFocus) ? bounds : bounds.adjusted(3, 3, -3, -3);
        drawFocusRect(surface, r);
    }
    return surface;
}

void HoverCommand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, renderSurface());
}

// borderOffset_ is counted once for each side; the pictures do not enter into the hint.
QSize HoverCommand::sizeHint() const {
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(caption_) + 2 * borderOffset_, fm.height() + 10);
}

// The defaults left out here must be the ones readProperties() falls back on, or an omitted value
// would come back changed.
void HoverCommand::writeProperties(PropertyBag& bag) const {
    if (caption_ != defaultCaption())
        bag.write(QStringLiteral("Caption"), caption_);
    if (style_ != kDefaultStyle)
        bag.write(QStringLiteral("Style"), QString::number(style_));
    if (!picture_.isNull())
        bag.write(QStringLiteral("Picture"), picture_.source);
    if (!hovPicture_.isNull())
        bag.write(QStringLiteral("HovPicture"), hovPicture_.source);
    if (!bgPicture_.isNull())
        bag.write(QStringLiteral("BGPicture"), bgPicture_.source);
    // Written even when it is the default font.
    bag.write(QStringLiteral("Font"), fontText(font()));
    if (imageOffset_ != kDefaultImageOffset)
        bag.write(QStringLiteral("ImageOffset"), QString::number(imageOffset_));
    if (borderOffset_ != kDefaultBorderOffset)
        bag.write(QStringLiteral("BorderOffset"), QString::number(borderOffset_));
    if (hAlign_ != 0)
        bag.write(QStringLiteral("HAlign"), QString::number(hAlign_));
    if (grabBG_)
        bag.write(QStringLiteral("GrabBG"), boolText(grabBG_));
    if (!enabled_)
        bag.write(QStringLiteral("Enabled"), boolText(enabled_));
    if (foreColor_ != kDefaultForeColor)
        bag.write(QStringLiteral("ForeColor"), colourText(foreColor_));
    if (backColor_ != kDefaultBackColor)
        bag.write(QStringLiteral("BackColor"), colourText(backColor_));
    if (highlightColor_ != kDefaultHighlightColor)
        bag.write(QStringLiteral("HighlightColor"), colourText(highlightColor_));
}

// Sets every property, with the default for a missing key, so nothing from an earlier use of the
// button survives.
void HoverCommand::readProperties(const PropertyBag& bag,
                                  const std::filesystem::path& pictureFolder) {
    // Pictures first: if one cannot be loaded the FileError leaves the
    // button exactly as it was.
    auto pictureFor = [&](const char* key) {
        // An empty or blank name gives a null picture, which clears the one the button had.
        const QString name = bag.read(QLatin1String(key)).trimmed();
        return name.isEmpty() ? HoverPicture() : HoverPicture::load(pictureFolder, name);
    };
    const HoverPicture picture = pictureFor("Picture");
    const HoverPicture hovPicture = pictureFor("HovPicture");
    const HoverPicture bgPicture = pictureFor("BGPicture");

    setCaption(bag.read(QStringLiteral("Caption"), defaultCaption()));
    setStyleBits(bag.readInt(QStringLiteral("Style"), kDefaultStyle));
    setPicture(picture);
    setHovPicture(hovPicture);
    setBGPicture(bgPicture);
    // Text that cannot be read as a font gives the same default as a missing key.
    setFont(bag.contains(QStringLiteral("Font"))
                ? parseFontText(bag.read(QStringLiteral("Font")), defaultDesignFont())
                : defaultDesignFont());
    setImageOffset(bag.readInt(QStringLiteral("ImageOffset"), kDefaultImageOffset));
    setBorderOffset(bag.readInt(QStringLiteral("BorderOffset"), kDefaultBorderOffset));
    setHAlign(bag.readInt(QStringLiteral("HAlign"), 0));
    setGrabBG(bag.readBool(QStringLiteral("GrabBG"), false));
    setEnabled(bag.readBool(QStringLiteral("Enabled"), true));
    setForeColor(parseColourText(bag.read(QStringLiteral("ForeColor")), kDefaultForeColor));
    setBackColor(parseColourText(bag.read(QStringLiteral("BackColor")), kDefaultBackColor));
    setHighlightColor(
        parseColourText(bag.read(QStringLiteral("HighlightColor")), kDefaultHighlightColor));
}

} // namespace kickdeck
