/*
 * Builds a screen's widgets from a table of control rows. For each row, makeControl picks the
 * widget class and applies what belongs to that kind, then buildControl adds the name, place, tool
 * tip, enabled state and visibility. A HoverCommand row takes a longer way: hoverProperties packs
 * it into a property bag, which the button then reads. Object names are derived by the same
 * function when a control is built and when it is looked up, so both sides can use the design
 * name.
 */
#include "widgets/layout.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "widgets/colours.h"
#include "widgets/drawing.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"
#include "widgets/shapebox.h"

namespace kickdeck {

QRect TwipsRect::pixels() const {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QFont FontSpec::font() const {
    return designFont(face, points, bold, italic, underline, strikeOut);
}

// Turns an indexed design name into an object name: "Card( 2 )" becomes "Card_2", and "Card(-1)"
// becomes "Card_-1". A name with a bracket that does not fit the pattern is only trimmed.
QString objectNameFor(const QString& designName) {
    // Most names carry no index; they need no pattern match.
    if (!designName.contains(QLatin1Char('(')))
        return designName.trimmed();
    static const QRegularExpression indexed(
        QStringLiteral("^\\s*(\\w+)\\s*\\(\\s*(-?\\d+)\\s*\\)\\s*$"));
    const auto m = indexed.match(designName);
    if (!m.hasMatch())
        return designName.trimmed();
    return m.captured(1) + QLatin1Char('_') + m.captured(2);
}

// Makes the form objectNameFor() understands: base "Card" and index 2 give "Card(2)", which leads
// to the object name "Card_2".
QString indexedName(const QString& base, int index) {
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {

Qt::Alignment horizontal(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The numbers are those placeHoverContent() switches on: 0 left, 1 centre, 2 right.
int hAlignOf(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return 1;
    case TextAlign::Right:
        return 2;
    case TextAlign::Left:
        break;
    }
    return 0;
}

// A blank name means no picture and gives a null image, which ImageBox skips when painting;
// loadPicture() is called only for a real name.
QImage pictureFor(const std::filesystem::path& folder, const QString& name) {
    return name.trimmed().isEmpty() ? QImage() : loadPicture(folder, name.trimmed());
}

// Sets several palette roles to one colour because widget classes and styles differ in which role
// they draw with. When the row gives neither colour, the palette is left alone.
void setTextColours(QWidget* w, const ControlSpec& row) {
    if (!row.foreColor && !row.backColor)
        return;
    QPalette pal = w->palette();
    if (row.foreColor) {
        const QColor c = resolveColour(*row.foreColor, pal);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
    }
    if (row.backColor) {
        const QColor c = resolveColour(*row.backColor, pal);
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        // Reached only with a back colour, so a row without one keeps the widget's own fill
        // setting whatever its transparent flag says.
        w->setAutoFillBackground(!row.transparent);
    }
    w->setPalette(pal);
}

// The desktop's greyed-out text nearly vanishes on a light or coloured
// field; disabled inputs keep their text readable against their own colours.
void keepDisabledTextReadable(QWidget* w) {
    // Works from the disabled field colours already in the palette, so it must run after
    // setTextColours(). In the other order, a row's text colour would overwrite the disabled one,
    // as setColor() without a group sets every group.
    QPalette pal = w->palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button}};
    for (const auto& [text, field] : pairs)
        pal.setColor(QPalette::Disabled, text,
                     disabledCaptionColour(pal.color(QPalette::Disabled, field), pal));
    w->setPalette(pal);
}

// Makes the widget and sets only what is particular to its kind; buildControl() does the rest. The
// unique_ptr deletes a half-made control, which also takes it out of its parent, if loading a
// picture throws. A kind without a case gives null.
std::unique_ptr<QWidget> makeControl(QWidget* parent, const ControlSpec& row,
                                     const std::filesystem::path& folder) {
    switch (row.kind) {
    case ControlKind::Label: {
        auto label = std::make_unique<Label>(parent);
        label->setCaption(row.caption);
        label->setBorder(row.border);
        label->setTransparent(row.transparent);
        if (row.backColor)
            label->setBackColor(*row.backColor);
        if (row.foreColor)
            label->setForeColor(*row.foreColor);
        label->setTextAlignment(horizontal(row.align));
        label->setFont(row.font.font());
        return label;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        auto box = std::make_unique<ImageBox>(parent);
        const bool image = row.kind == ControlKind::Image;
        // An image never fills its background, whatever the row says; only a picture box follows
        // the row's flag.
        box->setTransparent(image ? true : row.transparent);
        box->setStretch(row.stretch);
        box->setBorder(row.border);
        if (row.backColor)
            box->setBackColor(*row.backColor);
        box->setPicture(pictureFor(folder, row.picture));
        return box;
    }
    case ControlKind::Shape: {
        auto shape = std::make_unique<ShapeBox>(parent);
        shape->setFillColor(row.backColor.value_or(0x00FFFFFFu));
        shape->setOutline(row.border);
        shape->setOutlineColor(row.foreColor.value_or(0x00000000u));
        return shape;
    }
    case ControlKind::HoverCommand: {
        auto button = std::make_unique<HoverCommand>(parent);
        // Must come before readProperties(), because a button without a caption value falls back
        // to its object name. The general naming in buildControl() would be too late for that.
        button->setObjectName(objectNameFor(row.name));
        button->readProperties(hoverProperties(row), folder);
        return button;
    }
    case ControlKind::PictureButton: {
        auto button = std::make_unique<PictureButton>(parent);
        button->setText(row.caption);
        button->setFont(row.font.font());
        if (row.backColor)
            button->setBackColor(*row.backColor);
        if (row.foreColor)
            button->setForeColor(*row.foreColor);
        button->setMaskColor(row.maskColor);
        button->setPicture(pictureFor(folder, row.picture));
        return button;
    }
    case ControlKind::TextBox: {
        auto edit = std::make_unique<QLineEdit>(parent);
        edit->setText(row.caption);
        edit->setFont(row.font.font());
        edit->setFrame(row.border);
        // QLineEdit takes both directions in one value, so vertical centring has to be added to
        // the horizontal flag.
        edit->setAlignment(horizontal(row.align) | Qt::AlignVCenter);
        setTextColours(edit.get(), row);
        keepDisabledTextReadable(edit.get());
        return edit;
    }
    case ControlKind::ComboBox: {
        auto combo = std::make_unique<QComboBox>(parent);
        combo->setEditable(false);
        combo->setFont(row.font.font());
        setTextColours(combo.get(), row);
        keepDisabledTextReadable(combo.get());
        return combo;
    }
    case ControlKind::CheckBox: {
        auto check = std::make_unique<QCheckBox>(parent);
        check->setText(row.caption);
        check->setFont(row.font.font());
        setTextColours(check.get(), row);
        keepDisabledTextReadable(check.get());
        return check;
    }
    }
    return nullptr;
}

} // namespace

PropertyBag hoverProperties(const ControlSpec& row) {
    PropertyBag bag;
    // Null and empty differ here: a null caption is left out, so the button uses its default,
    // while an empty one is written as it is.
    if (!row.caption.isNull())
        bag.write(QStringLiteral("caption"), row.caption);
    if (!row.picture.isEmpty())
        bag.write(QStringLiteral("picture"), row.picture);
    if (!row.bgPicture.isEmpty())
        bag.write(QStringLiteral("bgpicture"), row.bgPicture);
    bag.write(QStringLiteral("font"), fontText(row.font.font()));
    bag.write(QStringLiteral("halign"), QString::number(hAlignOf(row.align)));
    bag.write(QStringLiteral("enabled"),
              row.enabled ? QStringLiteral("True") : QStringLiteral("False"));
    if (row.foreColor)
        bag.write(QStringLiteral("forecolor"), colourText(*row.foreColor));
    if (row.backColor)
        bag.write(QStringLiteral("backcolor"), colourText(*row.backColor));
    // The row's free-form properties follow the entries derived from its fields.
    for (const auto& [key, value] : row.properties.entries())
        bag.write(key, value);
    return bag;
}

QWidget* buildControl(QWidget* parent, const ControlSpec& row,
                      const std::filesystem::path& pictureFolder) {
    // Held by unique_ptr until every step is done; on return the parent owns the widget, or the
    // caller does if there is no parent.
    std::unique_ptr<QWidget> control = makeControl(parent, row, pictureFolder);
    if (!control)
        return nullptr;
    control->setObjectName(objectNameFor(row.name));
    control->setGeometry(row.place.pixels());
    if (!row.toolTip.isEmpty()) {
        control->setToolTip(row.toolTip);
        // A picture button says nothing else of what it does.
        if (row.caption.isEmpty())
            control->setAccessibleName(row.toolTip);
    }
    // The button has already read its enabled value from the bag, so that value is applied again
    // instead of the row's. The cast matters because QWidget::setEnabled() is not virtual: a call
    // through the base pointer would miss the button's own setter.
    if (auto* hover = qobject_cast<HoverCommand*>(control.get()))
        hover->setEnabled(hover->enabled());
    else
        control->setEnabled(row.enabled);
    // Qt keeps a child added to a visible parent hidden until it is shown, so doing this last
    // makes it appear in its final place and state.
    control->setVisible(row.visible);
    return control.release();
}

void buildControls(QWidget* parent, std::span<const ControlSpec> rows,
                   const std::filesystem::path& pictureFolder) {
    // Built apart first, so a picture that fails to load leaves the screen
    // with none of the table's controls rather than half of them.
    std::vector<std::unique_ptr<QWidget>> built;
    // buildControl() returns a bare pointer. With the room reserved, emplace_back() has nothing to
    // allocate and so cannot throw before the pointer is stored.
    built.reserve(rows.size());
    for (const ControlSpec& row : rows)
        built.emplace_back(buildControl(parent, row, pictureFolder));
    // Reached only when every row was built. Letting go leaves the widgets to their parent; after
    // an exception the vector would have deleted them instead.
    for (auto& control : built)
        control.release();
}

// Takes the design name, so "Card(2)" finds the widget named "Card_2". The search covers all
// descendants of the root, not just its direct children, and gives null when nothing matches.
QWidget* findControlWidget(const QWidget* root, const QString& designName) {
    if (!root)
        return nullptr;
    return root->findChild<QWidget*>(objectNameFor(designName));
}

} // namespace kickdeck
