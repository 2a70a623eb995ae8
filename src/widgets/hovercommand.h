#pragma once

#include <filesystem>

#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "base/colour.h"

namespace kickdeck {

class PropertyBag;

// A picture as the button holds it. A bitmap is drawn with the colour of its
// top-left pixel transparent; an icon is drawn with its own transparency.
// `source` is the file name it was loaded from, which is what persistence
// stores for it.
struct HoverPicture {
    QImage image;
    bool icon = false;
    QString source;

    bool isNull() const { return image.isNull(); }
    // Loads by case-insensitive name; an ".ico" file becomes an icon. Throws
    // FileError when the file is missing or unreadable.
    static HoverPicture load(const std::filesystem::path& folder, const QString& name);
    static HoverPicture fromImage(const QImage& image, bool icon = false);
};

// The self-drawn push button of every screen: a background from a colour, a
// stretched picture or the parent's pixels, an optional picture beside the
// caption, state edges for normal, hover and pressed, and a focus rectangle.
// It keeps its own mouse state instead of relying on QAbstractButton, because
// hover, press, Space and Enter follow rules of their own (a drag off the
// button cancels the click; moving the mouse in while Space is held cancels
// the key click).
//
// The design's property names map onto Qt-style accessors: Caption ->
// caption(), Style -> styleBits() (QWidget::style() is taken), BGPicture ->
// bgPicture(), GrabBG -> grabBG(), Font -> QWidget::font(), Enabled ->
// enabled()/setEnabled(), Tag -> tag(). The events are the signals Click,
// MouseLeave, MouseMove, MouseDown and MouseUp.
class HoverCommand : public QWidget {
    Q_OBJECT
  public:
    enum StyleBit {
        Flat = 1,        // no edge while normal, raised edge while focused and normal
        Thin = 2,        // single-line edges, press offset 1 instead of 2
        HoverText = 8,   // caption in HighlightColor while hovering
        NoEdge = 16,     // no state edge at all
        OuterFocus = 32, // focus rectangle on the outer edge, none with a HovPicture
        HoverFill = 64,  // background filled with HighlightColor while hovering
    };
    enum MouseState { Normal = 0, Hover = 1, Pressed = 2 };

    // Mouse buttons and modifier keys as the events report them.
    enum { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

    static constexpr int kDefaultStyle = 2;
    static constexpr int kDefaultImageOffset = 10;
    static constexpr int kDefaultBorderOffset = 10;
    static constexpr ColourValue kDefaultForeColor = 0x80000007u;
    static constexpr ColourValue kDefaultBackColor = 0x8000000Fu;
    static constexpr ColourValue kDefaultHighlightColor = 0x8000000Du;

    explicit HoverCommand(QWidget* parent = nullptr);
    ~HoverCommand() override;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int styleBits() const { return style_; }
    void setStyleBits(int style);
    const HoverPicture& picture() const { return picture_; }
    void setPicture(const HoverPicture& picture);
    const HoverPicture& hovPicture() const { return hovPicture_; }
    void setHovPicture(const HoverPicture& picture);
    const HoverPicture& bgPicture() const { return bgPicture_; }
    void setBGPicture(const HoverPicture& picture);
    int imageOffset() const { return imageOffset_; }
    void setImageOffset(int pixels);
    int borderOffset() const { return borderOffset_; }
    void setBorderOffset(int pixels);
    int hAlign() const { return hAlign_; }
    void setHAlign(int align);
    bool grabBG() const { return grabBG_; }
    void setGrabBG(bool grab);
    ColourValue foreColor() const { return foreColor_; }
    void setForeColor(ColourValue colour);
    ColourValue backColor() const { return backColor_; }
    void setBackColor(ColourValue colour);
    ColourValue highlightColor() const { return highlightColor_; }
    void setHighlightColor(ColourValue colour);
    // The Enabled property. Setting it always sets the widget's own enabled
    // state as well, even when the value is unchanged.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Kept for the screen, never persisted.
    QVariant tag() const { return tag_; }
    void setTag(const QVariant& tag) { tag_ = tag; }

    MouseState mouseState() const { return mouseState_; }
    bool focused() const { return hasFocus_; }

    // Repaints at once.
    void refresh();
    // What a finished click does (raises Click), for a screen reader's press
    // action and the screens' own keys; nothing while disabled or hidden.
    void click();

    // Persistence. writeProperties appends the persisted properties in their
    // fixed order, leaving out values equal to their defaults (the font is
    // always written). readProperties takes each key in any letter case with
    // the same defaults; picture values are file names below `pictureFolder`
    // and throw FileError when they cannot be loaded. The default caption is
    // the control's objectName(), or "HoverCommand" when it has none.
    void writeProperties(PropertyBag& bag) const;
    void readProperties(const PropertyBag& bag, const std::filesystem::path& pictureFolder = {});

    QSize sizeHint() const override;

  signals:
    void Click();
    void MouseLeave();
    void MouseMove(int button, int shift, float x, float y);
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // A property changed through its setter (the designer's notification).
    void propertyChanged(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void changed(const char* name);
    void setMouseState(MouseState state);
    void pointerLeft();
    QString defaultCaption() const;
    QImage renderSurface() const;

    QString caption_;
    int style_ = kDefaultStyle;
    HoverPicture picture_;
    HoverPicture hovPicture_;
    HoverPicture bgPicture_;
    int imageOffset_ = kDefaultImageOffset;
    int borderOffset_ = kDefaultBorderOffset;
    int hAlign_ = 0;
    bool grabBG_ = false;
    bool enabled_ = true;
    ColourValue foreColor_ = kDefaultForeColor;
    ColourValue backColor_ = kDefaultBackColor;
    ColourValue highlightColor_ = kDefaultHighlightColor;
    QVariant tag_;
    // The pictures with their transparent colour keyed out, made when a
    // picture is set rather than on every paint.
    QImage pictureKeyed_;
    QImage hovPictureKeyed_;

    MouseState mouseState_ = Normal;
    bool hasFocus_ = false;
    bool captured_ = false;     // the pointer has been inside since it last left
    bool leftDownHere_ = false; // a left press began on the button
    // Space or Enter went down on this button. Only then does its release
    // click: a release whose press went elsewhere (Enter closing a message
    // box that opened while the mouse held the button) belongs to nobody.
    bool keyDownHere_ = false;
    bool syncingEnabled_ = false;
};

} // namespace kickdeck
