/*
 * Builds the editor window's controls from a layout table, passes what the user does to the
 * TeamEditor in logic_, and copies the resulting TeamEditView back onto the controls. Choices, row
 * clicks, submits and colour checks go through forward(), which runs the logic and then render();
 * typed text reaches the logic without a redraw. render() compares the view with shown_, the copy
 * kept from the previous draw, and touches what differs. The skip flags, shared by the event
 * filter, colourBoxLeft() and cmdSubmitClick(), stop one mouse press from showing the same message
 * twice.
 */
#include "editor/ui/frmteamedit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/fileerror.h"
#include "editor/ui/teameditlayout.h"
#include "widgets/accessibility.h"
#include "widgets/choicegroup.h"
#include "widgets/gameicon.h"
#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/pictures.h"
#include "widgets/screenkeys.h"
#include "widgets/shapebox.h"

namespace kickdeck {

namespace {

// Compares with the box itself and not with the last drawn view, because typing changes the box
// without a render() and shown_ may lag behind it.
void applyText(QLineEdit* box, const std::string& text) {
    const QString now = toQString(text);
    // Only a change from the logic is written back, so typing keeps its
    // cursor and selection.
    if (box->text() != now)
        box->setText(now);
}

// A drop-down list is refilled only when its entries changed. Nothing is
// signalled: only a user's choice runs a selection.
void applyList(QComboBox* combo, const std::vector<std::string>& items, int index,
               const std::vector<std::string>* itemsBefore) {
    const QSignalBlocker quiet(combo);
    // A null itemsBefore means nothing has been drawn yet, so the list is filled whatever it
    // holds.
    if (!itemsBefore || *itemsBefore != items) {
        combo->clear();
        for (const std::string& item : items)
            combo->addItem(toQString(item));
    }
    // Runs after the refill, since clearing a combo box drops its index and the first item added
    // becomes current by itself. An index of -1 leaves the list with nothing chosen.
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}

} // namespace

FrmTeamEdit::FrmTeamEdit(ShellState& shell, std::filesystem::path gameFolder, Messages& messages,
                         QWidget* parent)
    : ScreenWindow(QStringLiteral("Team Edit"), kTeamEditWidth * kTwipsPerPixel,
                   kTeamEditHeight * kTwipsPerPixel, parent),
      shell_(shell), gameFolder_(std::move(gameFolder)), messages_(messages), logic_(messages) {
    setObjectName(QStringLiteral("frmTeamEdit"));
    setWindowIcon(gameWindowIcon(GameIcon::Editor));
    buildScreen();
    // The editor's one window has no way back and no guide of its own; Ctrl+Q
    // closes it as its close box does.
    new ScreenKeys({.quit =
                        [this](QWidget* window) {
                            if (window == this)
                                close();
                        }},
                   this);
}

// The controls are created first and then fetched by name, so a name used here must match its
// entry in teamEditLayout(). Slot 0 of the numbered arrays stays null, because controls count from
// 1.
void FrmTeamEdit::buildScreen() {
    buildControls(this, teamEditLayout());
    cmbCountry_ = requireControl<QComboBox>(this, QStringLiteral("cmbCountry"));
    cmbDivision_ = requireControl<QComboBox>(this, QStringLiteral("cmbDivision"));
    // Qt emits activated for a user's choice and not for setCurrentIndex(), so drawing a new index
    // cannot start another selection.
    connect(cmbCountry_, &QComboBox::activated, this,
            [this](int position) { forward([&] { logic_.cmbCountryClick(position); }); });
    connect(cmbDivision_, &QComboBox::activated, this,
            [this](int position) { forward([&] { logic_.cmbDivisionClick(position); }); });
    std::vector<QWidget*> rows;
    for (int k = 1; k <= kEditorRows; ++k) {
        lblTeamName_[k] =
            requireControl<Label>(this, indexedName(QStringLiteral("lblTeamName"), k));
        lblSkill_[k] = requireControl<Label>(this, indexedName(QStringLiteral("lblSkill"), k));
        // k is captured by value, as the loop variable is gone by the time a click arrives; it is
        // the row number from 1 that the logic expects.
        connect(lblTeamName_[k], &Label::clicked, this,
                [this, k] { forward([&] { logic_.lblTeamNameClick(k); }); });
        // Rows enter the group in order, so row k sits at position k - 1; render() relies on this
        // when it marks the current one.
        rows.push_back(lblTeamName_[k]);
    }
    // The team list is one stop: the arrows move the selection as a click
    // on the next row does.
    rows_ = new ChoiceGroup(this, rows, ChoiceGroup::Arrows::FollowFocus);

    txtTeamName_ = requireControl<QLineEdit>(this, QStringLiteral("txtTeamName"));
    txtSkill_ = requireControl<QLineEdit>(this, QStringLiteral("txtSkill"));
    txtCoefficient_ = requireControl<QLineEdit>(this, QStringLiteral("txtCoefficient"));
    const std::pair<QLineEdit*, EditBox> boxes[] = {
        {txtTeamName_, EditBox::TeamName},
        {txtSkill_, EditBox::Skill},
        {txtCoefficient_, EditBox::Coefficient},
    };
    for (const auto& [box, which] : boxes) {
        // textEdited fires for the user's typing and not for setText(), so text written by
        // render() is not sent back to the logic. There is no forward() here: nothing is redrawn
        // between keystrokes.
        connect(box, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { logic_.setText(which, text.toStdString()); });
        // The filter gives these boxes Enter as submit; the colour boxes below need it for their
        // check on leaving as well.
        box->installEventFilter(this);
    }
    const EditBox backParts[] = {EditBox::BackRed, EditBox::BackGreen, EditBox::BackBlue};
    const EditBox foreParts[] = {EditBox::ForeRed, EditBox::ForeGreen, EditBox::ForeBlue};
    for (int i = 1; i <= 3; ++i) {
        txtBackColour_[i] =
            requireControl<QLineEdit>(this, indexedName(QStringLiteral("txtBackColour"), i));
        txtForeColour_[i] =
            requireControl<QLineEdit>(this, indexedName(QStringLiteral("txtForeColour"), i));
        // The part arrays count from 0 and the controls from 1: i = 2 pairs txtBackColour(2) with
        // backParts[1], which is BackGreen.
        const EditBox back = backParts[i - 1];
        const EditBox fore = foreParts[i - 1];
        connect(txtBackColour_[i], &QLineEdit::textEdited, this,
                [this, back](const QString& text) { logic_.setText(back, text.toStdString()); });
        connect(txtForeColour_[i], &QLineEdit::textEdited, this,
                [this, fore](const QString& text) { logic_.setText(fore, text.toStdString()); });
        txtBackColour_[i]->installEventFilter(this);
        txtForeColour_[i]->installEventFilter(this);
    }
    shpBackColour_ = requireControl<ShapeBox>(this, QStringLiteral("shpBackColour"));
    shpForeColour_ = requireControl<ShapeBox>(this, QStringLiteral("shpForeColour"));
    cmdSubmit_ = requireControl<HoverCommand>(this, QStringLiteral("cmdSubmit"));
    connect(cmdSubmit_, &HoverCommand::Click, this, &FrmTeamEdit::cmdSubmitClick);
    // The filter sees presses and keys on the button before the button does, which lets it decide
    // whether the coming click still has to be skipped.
    cmdSubmit_->installEventFilter(this);

    // The colour boxes are visited red, blue, green, as they always were.
    QWidget* const order[] = {cmbCountry_,       cmbDivision_,      rows_->members().front(),
                              txtTeamName_,      txtSkill_,         txtCoefficient_,
                              txtBackColour_[1], txtBackColour_[3], txtBackColour_[2],
                              txtForeColour_[1], txtForeColour_[3], txtForeColour_[2],
                              cmdSubmit_};
    // Chains neighbours, so 13 entries make 12 calls. The team list is represented by its first
    // row alone, the arrows covering the rest.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    nameControls();
    cmbCountry_->setFocus(Qt::OtherFocusReason);
}

void FrmTeamEdit::nameControls() {
    // The boxes' captions stand beside them as plain labels; a screen reader
    // hears the caption with the box.
    cmbCountry_->setAccessibleName(QStringLiteral("Country"));
    cmbDivision_->setAccessibleName(QStringLiteral("Division"));
    txtTeamName_->setAccessibleName(QStringLiteral("Team Name"));
    txtSkill_->setAccessibleName(QStringLiteral("Team Skill"));
    txtCoefficient_->setAccessibleName(QStringLiteral("Team Size"));
    // The empty first entry lets the control number index the array directly.
    const char* const parts[] = {"", "Red", "Green", "Blue"};
    for (int i = 1; i <= 3; ++i) {
        txtBackColour_[i]->setAccessibleName(
            QStringLiteral("Back Colour, %1 (0-255)").arg(QLatin1String(parts[i])));
        txtForeColour_[i]->setAccessibleName(
            QStringLiteral("Font Colour, %1 (0-255)").arg(QLatin1String(parts[i])));
    }
    shpBackColour_->setAccessibleName(QStringLiteral("Back Colour"));
    shpForeColour_->setAccessibleName(QStringLiteral("Font Colour"));
}

// The order matters: SetFolders() fills the PicturesFolder that loadPictures() reads, and the view
// is drawn once StartUp() has filled it. When StartUp() throws FileError, nothing is drawn and the
// caller gets false.
bool FrmTeamEdit::startUp() {
    logic_.SetFolders(shell_, gameFolder_);
    loadPictures(shell_.PicturesFolder);
    try {
        logic_.StartUp();
    } catch (const FileError& error) {
        messages_.error(std::string(error.what()) +
                        "\n\nThe team editor cannot work without the list of countries and "
                        "will close.");
        return false;
    }
    render();
    return true;
}

// Each picture has its own try block, so a failure with the backdrop is reported and the button's
// picture is still attempted. Neither failure stops the start-up.
void FrmTeamEdit::loadPictures(const std::filesystem::path& folder) {
    if (folder.empty())
        return; // the missing backdrop has been reported already
    try {
        setBackgroundPicture(loadPicture(folder, QStringLiteral("Back1.jpg")));
    } catch (const FileError& error) {
        messages_.error(error.what());
    }
    try {
        cmdSubmit_->setBGPicture(HoverPicture::load(folder, QStringLiteral("OptionBack.bmp")));
    } catch (const FileError& error) {
        messages_.error(error.what());
    }
}

// Draws after the call has finished, so the controls show its final outcome. If the call throws,
// the draw is skipped and shown_ still matches the last completed draw.
template <class F> void FrmTeamEdit::forward(F&& call) {
    call();
    render();
}

bool FrmTeamEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as
        // plain Enter. With Shift, Ctrl or Alt held the key is left to the normal handling.
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in a box submits as the button does. It acts on the press,
        // as a box's own Enter does, and a held key submits once: every
        // repeat would show its message again.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                forward([&] { logic_.SubmitTeam(); });
            // Repeats are swallowed too, although they submit nothing; otherwise they would travel
            // on to the box.
            return true;
        }
    }
    if (watched == cmdSubmit_) {
        if (event->type() == QEvent::MouseButtonPress && skipSubmitClick_) {
            // The press that took the focus arrives right after the focus
            // change; any later press is a new attempt.
            if (skipPressSeen_)
                skipSubmitClick_ = false;
            // Example: the press that left a bad colour box finds the flag false and sets it, and
            // its click is dropped. If the mouse was released off the button, no click came, so
            // the next press finds the flag true, clears the skip, and its click submits.
            skipPressSeen_ = true;
        } else if (event->type() == QEvent::KeyPress) {
            // A key pressed on the button is a new attempt, so a skip left over from the mouse
            // must not swallow it.
            skipSubmitClick_ = false;
        }
    } else if (event->type() == QEvent::FocusOut && !closing_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The other text boxes match neither array, so leaving them checks nothing. Group 1 is the
        // back colour and 2 the font colour, as CheckColours() numbers them.
        for (int i = 1; i <= 3; ++i) {
            if (watched == txtBackColour_[i])
                colourBoxLeft(1, reason);
            else if (watched == txtForeColour_[i])
                colourBoxLeft(2, reason);
        }
    }
    // Apart from a plain Enter in a box, events continue to their control; the skip logic just
    // takes note of them.
    return ScreenWindow::eventFilter(watched, event);
}

void FrmTeamEdit::colourBoxLeft(int which, Qt::FocusReason reason) {
    // Focus taken by a message box, a drop-down's list or another program is
    // not the user leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // The check must come before coloursValid() is read, as it sets the result. With 300 in a box
    // and a mouse click on Submit, the check reports the range and the click that follows is
    // marked for skipping. Reaching Submit with Tab has another focus reason, so the next Enter or
    // click there is not skipped.
    forward([&] { logic_.CheckColours(which); });
    if (!logic_.coloursValid() && reason == Qt::MouseFocusReason &&
        QApplication::focusWidget() == cmdSubmit_) {
        skipSubmitClick_ = true;
        skipPressSeen_ = false;
    }
}

// The skip is used up by one click, so clicking again runs the submit and its checks.
void FrmTeamEdit::cmdSubmitClick() {
    if (skipSubmitClick_) {
        skipSubmitClick_ = false;
        return;
    }
    forward([&] { logic_.SubmitTeam(); });
}

// The flag is set before the base class handles the event, so focus lost while the window closes
// does not run a colour check and put up a message.
void FrmTeamEdit::closeEvent(QCloseEvent* event) {
    closing_ = true;
    ScreenWindow::closeEvent(event);
}

// On the first draw shown_ is empty, before is null and everything is set. Later draws compare
// field by field, except for the texts and list positions, which are compared with the controls
// themselves.
void FrmTeamEdit::render() {
    const TeamEditView& v = logic_.view();
    const TeamEditView* before = shown_ ? &*shown_ : nullptr;

    applyList(cmbCountry_, v.cmbCountry, v.cmbCountryIndex, before ? &before->cmbCountry : nullptr);
    applyList(cmbDivision_, v.cmbDivision, v.cmbDivisionIndex,
              before ? &before->cmbDivision : nullptr);

    for (int k = 1; k <= kEditorRows; ++k) {
        const EditorRowView& row = v.rows[static_cast<size_t>(k)];
        const EditorRowView* was = before ? &before->rows[static_cast<size_t>(k)] : nullptr;
        // An unchanged row is passed over whole; otherwise its five fields are compared one by
        // one.
        if (was && *was == row)
            continue;
        Label* name = lblTeamName_[k];
        Label* skill = lblSkill_[k];
        if (!was || was->name != row.name)
            name->setCaption(toQString(row.name));
        if (!was || was->back != row.back)
            name->setBackColor(row.back);
        if (!was || was->fore != row.fore)
            name->setForeColor(row.fore);
        if (!was || was->skill != row.skill)
            skill->setCaption(toQString(row.skill));
        if (!was || was->visible != row.visible) {
            name->setVisible(row.visible);
            skill->setVisible(row.visible);
        }
    }

    // The selection is not part of TeamEditView, so the comparison above cannot notice it moving.
    // This second loop therefore visits all rows, hidden ones included.
    const int selected = logic_.selection().TeamNo;
    for (int k = 1; k <= kEditorRows; ++k) {
        const EditorRowView& row = v.rows[static_cast<size_t>(k)];
        // Gives a screen reader the row as one phrase: name "Rovers" and skill "55" become
        // "Rovers, skill 55".
        const QString name =
            toQString(row.name) + QStringLiteral(", skill ") + toQString(row.skill);
        if (lblTeamName_[k]->accessibleName() != name)
            lblTeamName_[k]->setAccessibleName(name);
        setAccessibleChecked(lblTeamName_[k], true, k == selected);
    }
    // TeamNo counts from 1 and the group from 0, so team 3 is position 2.
    rows_->setCurrent(selected - 1);

    applyText(txtTeamName_, v.txtTeamName);
    applyText(txtSkill_, v.txtSkill);
    applyText(txtCoefficient_, v.txtCoefficient);
    for (int i = 1; i <= 3; ++i) {
        applyText(txtBackColour_[i], v.txtBackColour[static_cast<size_t>(i)]);
        applyText(txtForeColour_[i], v.txtForeColour[static_cast<size_t>(i)]);
    }
    if (!before || before->shpBackColour != v.shpBackColour)
        shpBackColour_->setFillColor(v.shpBackColour);
    if (!before || before->shpForeColour != v.shpForeColour)
        shpForeColour_->setFillColor(v.shpForeColour);
    if (!before || before->cmdSubmitEnabled != v.cmdSubmitEnabled)
        cmdSubmit_->setEnabled(v.cmdSubmitEnabled);
    if (!before || before->editBoxesEnabled != v.editBoxesEnabled) {
        for (QLineEdit* box : {txtTeamName_, txtSkill_, txtCoefficient_})
            box->setEnabled(v.editBoxesEnabled);
        for (int i = 1; i <= 3; ++i) {
            txtBackColour_[i]->setEnabled(v.editBoxesEnabled);
            txtForeColour_[i]->setEnabled(v.editBoxesEnabled);
        }
    }
    // Must stay last: before points into shown_, and assigning earlier would make the remaining
    // comparisons find no difference.
    shown_ = v;
}

} // namespace kickdeck
