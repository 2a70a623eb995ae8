#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>

#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/shapebox.h"

namespace kickdeck {

namespace {

constexpr const char* kChoiceProperty = "kickdeckChoice";
constexpr const char* kCheckableProperty = "kickdeckCheckable";
constexpr const char* kCheckedProperty = "kickdeckChecked";
constexpr const char* kOneOfManyProperty = "kickdeckOneOfMany";

bool isChoice(const QWidget* widget) {
    return widget->property(kChoiceProperty).toBool();
}

// The state every self-drawn control shares, with "checked" where the screen
// says so (a chosen team, the division on show).
QAccessible::State choiceState(const QWidget* widget, QAccessible::State state) {
    if (widget->property(kCheckableProperty).toBool()) {
        state.checkable = true;
        state.checked = widget->property(kCheckedProperty).toBool();
    }
    if (widget->focusPolicy() != Qt::NoFocus || isChoice(widget))
        state.focusable = true;
    return state;
}

// HoverCommand: a push button named by its caption, pressed as a click is.
class HoverCommandAccessible : public QAccessibleWidget {
  public:
    explicit HoverCommandAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}
    HoverCommand* button() const { return static_cast<HoverCommand*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? spokenCaption(button()->caption()) : own;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.pressed = button()->mouseState() == HoverCommand::Pressed;
        s.disabled = !button()->enabled();
        return s;
    }
    QStringList actionNames() const override {
        return button()->enabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A label or a picture that may be a choice: then a button (or a check box,
// or a radio button) that a screen reader can press as a click; otherwise
// plain text or a graphic. Both kinds have a click() slot for the press.
class ChoiceAccessible : public QAccessibleWidget {
  public:
    ChoiceAccessible(QWidget* widget, QAccessible::Role plain)
        : QAccessibleWidget(widget, plain), plain_(plain) {}

    QAccessible::Role role() const override {
        if (!isChoice(widget()))
            return plain_;
        if (!widget()->property(kCheckableProperty).toBool())
            return QAccessible::Button;
        return widget()->property(kOneOfManyProperty).toBool() ? QAccessible::RadioButton
                                                               : QAccessible::CheckBox;
    }
    QAccessible::State state() const override {
        return choiceState(widget(), QAccessibleWidget::state());
    }
    QStringList actionNames() const override {
        return isChoice(widget()) && widget()->isEnabled() ? QStringList{pressAction()}
                                                           : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && isChoice(widget()))
            QMetaObject::invokeMethod(widget(), "click");
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QAccessible::Role plain_;
};

// A label reads as its text unless the screen names it otherwise (a team
// with who plays it, a score with its team).
class LabelAccessible : public ChoiceAccessible {
  public:
    explicit LabelAccessible(QWidget* widget) : ChoiceAccessible(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const Label* label = static_cast<const Label*>(widget());
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? label->caption() : own;
        }
        if (t == QAccessible::Value && !isChoice(widget()))
            return label->caption();
        return ChoiceAccessible::text(t);
    }
};

// A filled rectangle that carries meaning (whose turn it is, a team's
// colours) is read by the name the screen gives it.
class ShapeAccessible : public QAccessibleWidget {
  public:
    explicit ShapeAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// A screen's window: a window named by its caption (a plain top-level
// widget would be an unnamed client area).
class ScreenAccessible : public QAccessibleWidget {
  public:
    explicit ScreenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("kickdeck::HoverCommand"))
        return new HoverCommandAccessible(widget);
    if (className == QLatin1String("kickdeck::Label"))
        return new LabelAccessible(widget);
    // A picture is named by what it shows: a card place, a championship.
    if (className == QLatin1String("kickdeck::ImageBox"))
        return new ChoiceAccessible(widget, QAccessible::Graphic);
    if (className == QLatin1String("kickdeck::ShapeBox"))
        return new ShapeAccessible(widget);
    if (className == QLatin1String("kickdeck::ScreenWindow"))
        return new ScreenAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The factories are kept for the whole process, whatever application
    // comes and goes (tests make several).
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

QString spokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                spoken += caption[++i];
            continue;
        }
        spoken += caption[i];
    }
    return spoken;
}

void setAccessibleChoice(QWidget* widget, bool choice) {
    widget->setProperty(kChoiceProperty, choice);
}

void setAccessibleChecked(QWidget* widget, bool checkable, bool checked, bool oneOfMany) {
    widget->setProperty(kOneOfManyProperty, oneOfMany);
    const bool wasCheckable = widget->property(kCheckableProperty).toBool();
    const bool wasChecked = widget->property(kCheckedProperty).toBool();
    if (wasCheckable == checkable && wasChecked == checked)
        return;
    widget->setProperty(kCheckableProperty, checkable);
    widget->setProperty(kCheckedProperty, checked);
    QAccessible::State changed;
    changed.checked = true;
    changed.checkable = wasCheckable != checkable;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

namespace {
AnnouncementObserver announcementObserver = nullptr;
} // namespace

void setAnnouncementObserver(AnnouncementObserver observer) {
    announcementObserver = observer;
}

void announce(QWidget* source) {
    if (!source)
        return;
    if (announcementObserver)
        announcementObserver(source);
    // The changed name has been sent already, by the label's new text or
    // the new accessible name; the alert says it matters now.
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace kickdeck
