#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "base/colour.h"
#include "widgets/propertybag.h"

namespace kickdeck {

// A screen's controls written as data, one ControlSpec per row of its design
// table, built in one go by buildControls. Designated initializers keep rows
// short:
//
//   {.name = "lblScore(1)", .kind = ControlKind::Label, .place = {5445, 0, 645, 555},
//    .caption = "0", .font = {"Arial", 21.75}, .border = true, .align = TextAlign::Centre}
//
// Names. A design name with an index, "lblTeamName(1)", becomes the
// objectName "lblTeamName_1"; a plain name stays as it is. findControl takes
// either spelling.

enum class ControlKind {
    Label,         // Label
    Image,         // ImageBox, transparent, stretched if `stretch`
    PictureBox,    // ImageBox with back colour, picture at its own size
    Shape,         // ShapeBox filled with backColor, outlined in foreColor if `border`
    HoverCommand,  // HoverCommand, built through its property bag
    PictureButton, // PictureButton (picture, tool tip, mask colour)
    TextBox,       // QLineEdit
    ComboBox,      // QComboBox without typing
    CheckBox,      // QCheckBox
};

enum class TextAlign { Left, Centre, Right };

// Left, top, width, height in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    static constexpr TwipsRect fromPixels(int x, int y, int w, int h) {
        return {x * 15, y * 15, w * 15, h * 15};
    }
    QRect pixels() const;
};

struct FontSpec {
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    QFont font() const;
};

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    TwipsRect place;
    QString caption;
    FontSpec font;
    // Unset: the control's own default (labels: button text on button face;
    // HoverCommand: its design defaults; text boxes: the palette's).
    std::optional<ColourValue> foreColor;
    std::optional<ColourValue> backColor;
    bool transparent = false;
    bool border = false;
    TextAlign align = TextAlign::Left;
    bool visible = true;
    bool enabled = true;
    bool stretch = false;
    // File names below the picture folder given to buildControls.
    QString picture;
    QString bgPicture;
    std::optional<ColourValue> maskColor;
    QString toolTip;
    // Further HoverCommand properties ("Style", "ImageOffset", ...), read after
    // the ones above so they win.
    PropertyBag properties;
};

// "lblTeamName(1)" -> "lblTeamName_1"; names without an index are unchanged.
QString objectNameFor(const QString& designName);
// ("lblTeamName", 1) -> "lblTeamName(1)".
QString indexedName(const QString& base, int index);

// Builds one control as a child of `parent`, placed, named and styled as the
// row says. Pictures are loaded from `pictureFolder`; a missing or broken
// picture throws FileError naming it (nothing is left half-built: the control
// is deleted again).
QWidget* buildControl(QWidget* parent, const ControlSpec& row,
                      const std::filesystem::path& pictureFolder = {});
void buildControls(QWidget* parent, std::span<const ControlSpec> rows,
                   const std::filesystem::path& pictureFolder = {});

// The control with that design name ("lblTeamName(1)" or "lblTeamName_1")
// anywhere below `root`, or nullptr.
QWidget* findControlWidget(const QWidget* root, const QString& designName);
template <class T = QWidget> T* findControl(const QWidget* root, const QString& designName) {
    return qobject_cast<T*>(findControlWidget(root, designName));
}

// A control the screen's own layout table builds: its absence is a fault in
// that table, caught in debug builds.
template <class T> T* requireControl(const QWidget* root, const QString& designName) {
    T* found = findControl<T>(root, designName);
    Q_ASSERT_X(found, "requireControl", qPrintable(designName));
    return found;
}

// The screens' logic speaks UTF-8 std::string; the widgets take QString.
inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The property bag buildControl reads a HoverCommand from: lower-case keys
// as the stored layouts write them, then the row's own `properties`.
PropertyBag hoverProperties(const ControlSpec& row);

} // namespace kickdeck
