#include "widgets/layout.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "widgets/colours.h"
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

QString objectNameFor(const QString& designName) {
    static const QRegularExpression indexed(
        QStringLiteral("^\\s*(\\w+)\\s*\\(\\s*(-?\\d+)\\s*\\)\\s*$"));
    const auto m = indexed.match(designName);
    if (!m.hasMatch())
        return designName.trimmed();
    return m.captured(1) + QLatin1Char('_') + m.captured(2);
}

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

QImage pictureFor(const std::filesystem::path& folder, const QString& name) {
    return name.trimmed().isEmpty() ? QImage() : loadPicture(folder, name.trimmed());
}

void setTextColours(QWidget* w, const ControlSpec& spec) {
    if (!spec.foreColor && !spec.backColor)
        return;
    QPalette pal = w->palette();
    if (spec.foreColor) {
        const QColor c = resolveColour(*spec.foreColor, pal);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
    }
    if (spec.backColor) {
        const QColor c = resolveColour(*spec.backColor, pal);
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        w->setAutoFillBackground(!spec.transparent);
    }
    w->setPalette(pal);
}

std::unique_ptr<QWidget> makeControl(QWidget* parent, const ControlSpec& spec,
                                     const std::filesystem::path& folder) {
    switch (spec.kind) {
    case ControlKind::Label: {
        auto label = std::make_unique<Label>(parent);
        label->setCaption(spec.caption);
        label->setBorder(spec.border);
        label->setTransparent(spec.transparent);
        if (spec.backColor)
            label->setBackColor(*spec.backColor);
        if (spec.foreColor)
            label->setForeColor(*spec.foreColor);
        label->setTextAlignment(horizontal(spec.align));
        label->setFont(spec.font.font());
        return label;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        auto box = std::make_unique<ImageBox>(parent);
        const bool image = spec.kind == ControlKind::Image;
        box->setTransparent(image ? true : spec.transparent);
        box->setStretch(spec.stretch);
        box->setBorder(spec.border);
        if (spec.backColor)
            box->setBackColor(*spec.backColor);
        box->setPicture(pictureFor(folder, spec.picture));
        return box;
    }
    case ControlKind::Shape: {
        auto shape = std::make_unique<ShapeBox>(parent);
        shape->setFillColor(spec.backColor.value_or(0x00FFFFFFu));
        shape->setOutline(spec.border);
        shape->setOutlineColor(spec.foreColor.value_or(0x00000000u));
        return shape;
    }
    case ControlKind::HoverCommand: {
        auto button = std::make_unique<HoverCommand>(parent);
        button->setObjectName(objectNameFor(spec.name));
        button->readProperties(hoverProperties(spec), folder);
        return button;
    }
    case ControlKind::PictureButton: {
        auto button = std::make_unique<PictureButton>(parent);
        button->setText(spec.caption);
        button->setFont(spec.font.font());
        if (spec.backColor)
            button->setBackColor(*spec.backColor);
        if (spec.foreColor)
            button->setForeColor(*spec.foreColor);
        button->setMaskColor(spec.maskColor);
        button->setPicture(pictureFor(folder, spec.picture));
        return button;
    }
    case ControlKind::TextBox: {
        auto edit = std::make_unique<QLineEdit>(parent);
        edit->setText(spec.caption);
        edit->setFont(spec.font.font());
        edit->setFrame(spec.border);
        edit->setAlignment(horizontal(spec.align) | Qt::AlignVCenter);
        setTextColours(edit.get(), spec);
        return edit;
    }
    case ControlKind::ComboBox: {
        auto combo = std::make_unique<QComboBox>(parent);
        combo->setEditable(false);
        combo->setFont(spec.font.font());
        setTextColours(combo.get(), spec);
        return combo;
    }
    case ControlKind::CheckBox: {
        auto check = std::make_unique<QCheckBox>(parent);
        check->setText(spec.caption);
        check->setFont(spec.font.font());
        setTextColours(check.get(), spec);
        return check;
    }
    }
    return nullptr;
}

} // namespace

PropertyBag hoverProperties(const ControlSpec& spec) {
    PropertyBag bag;
    if (!spec.caption.isNull())
        bag.write(QStringLiteral("caption"), spec.caption);
    if (!spec.picture.isEmpty())
        bag.write(QStringLiteral("picture"), spec.picture);
    if (!spec.bgPicture.isEmpty())
        bag.write(QStringLiteral("bgpicture"), spec.bgPicture);
    bag.write(QStringLiteral("font"), fontText(spec.font.font()));
    bag.write(QStringLiteral("halign"), QString::number(hAlignOf(spec.align)));
    bag.write(QStringLiteral("enabled"),
              spec.enabled ? QStringLiteral("True") : QStringLiteral("False"));
    if (spec.foreColor)
        bag.write(QStringLiteral("forecolor"), colourText(*spec.foreColor));
    if (spec.backColor)
        bag.write(QStringLiteral("backcolor"), colourText(*spec.backColor));
    for (const auto& [key, value] : spec.properties.entries())
        bag.write(key, value);
    return bag;
}

QWidget* buildControl(QWidget* parent, const ControlSpec& spec,
                      const std::filesystem::path& pictureFolder) {
    std::unique_ptr<QWidget> control = makeControl(parent, spec, pictureFolder);
    if (!control)
        return nullptr;
    control->setObjectName(objectNameFor(spec.name));
    control->setGeometry(spec.place.pixels());
    if (!spec.toolTip.isEmpty())
        control->setToolTip(spec.toolTip);
    if (auto* hover = qobject_cast<HoverCommand*>(control.get()))
        hover->setEnabled(hover->enabled());
    else
        control->setEnabled(spec.enabled);
    control->setVisible(spec.visible);
    return control.release();
}

void buildControls(QWidget* parent, std::span<const ControlSpec> specs,
                   const std::filesystem::path& pictureFolder) {
    // Built apart first, so a picture that fails to load leaves the screen
    // with none of the table's controls rather than half of them.
    std::vector<std::unique_ptr<QWidget>> built;
    built.reserve(specs.size());
    for (const ControlSpec& spec : specs)
        built.emplace_back(buildControl(parent, spec, pictureFolder));
    for (auto& control : built)
        control.release();
}

QWidget* findControlWidget(const QWidget* root, const QString& designName) {
    if (!root)
        return nullptr;
    return root->findChild<QWidget*>(objectNameFor(designName));
}

} // namespace kickdeck
