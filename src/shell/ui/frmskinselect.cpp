/*
 * Runs the cardset window around logic_, which makes the decisions. A pick goes through
 * selectEntry() to logic_, which refills preview_ by clear() and load() and updates its view;
 * render() then copies view and pictures into the controls. Errors from logic_ come back through
 * screenMessages_, which collects them in loadErrors_ while opening_ is set and passes them
 * straight to messages_ afterwards.
 */
#include "shell/ui/frmskinselect.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTextLayout>

#include <algorithm>

#include "base/fileerror.h"
#include "shell/cardnames.h"
#include "shell/ui/skinselectlayout.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"

namespace kickdeck {

void FrmSkinSelect::Preview::clear() {
    for (QImage& image : images_)
        image = QImage();
}

// The number is used directly as the index into images_. A file that fails leaves its place
// untouched, which is empty because the logic calls clear() before each round of loads.
bool FrmSkinSelect::Preview::load(int number, const std::filesystem::path& file) {
    QImage image;
    try {
        image = loadPictureFile(file);
    } catch (const FileError&) {
        return false;
    }
    // Converted once here, so the boxes paint without converting.
    images_[static_cast<size_t>(number)] =
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

// While the constructor runs, errors are only gathered, so no message interrupts a window that is
// still being built.
void FrmSkinSelect::ScreenMessages::error(const std::string& text) {
    if (screen_.opening_)
        screen_.loadErrors_.push_back(text);
    else
        screen_.messages_.error(text);
}

bool FrmSkinSelect::ScreenMessages::question(const std::string& title, const std::string& text) {
    return screen_.messages_.question(title, text);
}

FrmSkinSelect::FrmSkinSelect(ShellState& shell, Messages& messages, QWidget* parent)
    : ScreenWindow(QStringLiteral("Skin Select"), kSkinSelectWidthTwips, kSkinSelectHeightTwips,
                   parent),
      messages_(messages), screenMessages_(*this), logic_(shell, preview_, screenMessages_) {
    setObjectName(QStringLiteral("frmSkinSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must be built before requireControl() is asked for them below, and before
    // loadBackdrop() uses cmdBack_.
    buildControls(this, skinSelectLayout());
    cmbSkinSelect_ = requireControl<QComboBox>(this, QStringLiteral("cmbSkinSelect"));
    lblName_ = requireControl<Label>(this, QStringLiteral("lblName"));
    lblAuthor_ = requireControl<Label>(this, QStringLiteral("lblAuthor"));
    lblDescription_ = requireControl<Label>(this, QStringLiteral("lblDescription"));
    lblError_ = requireControl<Label>(this, QStringLiteral("lblError"));
    cmdBack_ = requireControl<HoverCommand>(this, QStringLiteral("cmdBack"));
    // Pictures count from 1, and both arrays are indexed by the picture number itself, so each
    // number has its widget in either pic_ or commands_.
    for (int no = 1; no <= kCardsetPictureCount; ++no) {
        QWidget* shown = nullptr;
        if (no <= kCardsetPictureBoxes) {
            shown = pic_[static_cast<size_t>(no)] =
                requireControl<ImageBox>(this, skinPictureControl(no));
        } else {
            // The command pictures are previews like the cards, not
            // commands: they take no focus.
            shown = commands_[static_cast<size_t>(no)] =
                requireControl<PictureButton>(this, skinPictureControl(no));
            shown->setFocusPolicy(Qt::NoFocus);
        }
        shown->setAccessibleName(toQString(
            "Preview, " + cardPictureTitle(cardsetPictureFiles()[static_cast<size_t>(no)])));
    }
    cmbSkinSelect_->setAccessibleName(QStringLiteral("Cardset"));
    setTabOrder(cmbSkinSelect_, cmdBack_);

    // Every pick from the list counts, the entry on show too, so a cardset
    // mended on disk can be tried again.
    connect(cmbSkinSelect_, &QComboBox::activated, this, &FrmSkinSelect::selectEntry);
    connect(cmdBack_, &HoverCommand::Click, this, [this] {
        // CardsFolder is put back before the signal goes out, so a slot called by back() already
        // finds the current cardset there.
        logic_.cmdBackClick();
        emit back();
    });

    loadBackdrop(shell.PicturesFolder);
    // Load() has to come before the list is filled, as it reads the entries and also picks and
    // previews one of them.
    logic_.Load();
    {
        // Adding the first item to an empty combo box makes it current. The signals of that are
        // held back, and render() then sets the entry the logic chose.
        const QSignalBlocker quiet(cmbSkinSelect_);
        for (const std::string& name : logic_.view().cmbSkinSelect)
            cmbSkinSelect_->addItem(toQString(name));
    }
    render();
    opening_ = false;
}

// Each picture has its own try block, so one that is missing does not keep the other from loading.
void FrmSkinSelect::loadBackdrop(const std::filesystem::path& folder) {
    try {
        setBackgroundPicture(loadPicture(folder, QStringLiteral("Back2.jpg")));
    } catch (const FileError& error) {
        loadErrors_.push_back(error.what());
    }
    try {
        cmdBack_->setBGPicture(HoverPicture::load(folder, QStringLiteral("OptionBack.bmp")));
    } catch (const FileError& error) {
        loadErrors_.push_back(error.what());
    }
}

// The logic may end on another entry than `index`: when a choice cannot be saved it can return to
// the cardset in force. render() therefore takes the selection from the view and moves the list
// back.
void FrmSkinSelect::selectEntry(int index) {
    logic_.cmbSkinSelectClick(index);
    render();
}

QString FrmSkinSelect::fittedText(const QString& text, const QFont& font, const QSize& area) {
    // Wrapped as the label wraps it; what does not fit ends in an ellipsis
    // on the last whole line, never half a line cut off at the bottom.
    const QFontMetrics metrics(font);
    const int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    // A word too long for the width does not wrap; it would be cut at the
    // side, so it counts as not fitting too.
    const auto fits = [&](const QString& shown) {
        // The rectangle returned grows beyond `area` when the text needs more room, which is how
        // an overflow shows.
        const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), area), flags, shown);
        return needed.height() <= area.height() && needed.width() <= area.width();
    };
    if (text.isEmpty() || fits(text))
        return text;
    QString flat = text;
    // CR LF is replaced first, so it becomes one space and not two.
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QTextLayout layout(flat, font);
    QTextOption option;
    // A word wider than the area is broken inside, so every wrapped line has a start and length to
    // cut at.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> lines; // start and length of each wrapped line
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // Starts with as many lines as the height holds and drops one at a time until the result fits.
    // With a height of 50 and a line spacing of 16, keep starts at 3: two whole lines, then the
    // rest shortened into the third. At least one line is tried even in a tiny area.
    for (int keep = std::max(1, area.height() / std::max(1, metrics.lineSpacing())); keep >= 1;
         --keep) {
        QStringList shown;
        const int whole = std::min<int>(keep - 1, static_cast<int>(lines.size()));
        for (int i = 0; i < whole; ++i)
            shown << flat.mid(lines[static_cast<size_t>(i)].first,
                              lines[static_cast<size_t>(i)].second)
                         .trimmed();
        // When there are fewer wrapped lines than asked for, the rest starts at the end of the
        // text and is empty.
        const int restStart = whole < static_cast<int>(lines.size())
                                  ? lines[static_cast<size_t>(whole)].first
                                  : static_cast<int>(flat.size());
        // All the remaining text goes in, not just the next wrapped line, so an ellipsis appears
        // only when something is really left out.
        shown << metrics.elidedText(flat.mid(restStart).trimmed(), Qt::ElideRight, area.width());
        const QString result = shown.join(QLatin1Char('\n'));
        // The joined lines are measured again, as they may still be too large; a single line is
        // accepted whatever its size.
        if (fits(result) || keep == 1)
            return result;
    }
    return text;
}

// Compares the fitted text with the original to learn whether anything changed. Text that fits
// only after its line breaks became spaces counts as changed too, and gets the tool tip although
// no words are missing.
void FrmSkinSelect::showFitted(Label* label, const QString& text) {
    const QString shown = fittedText(text, label->font(), label->contentsRect().size());
    label->setCaption(shown);
    // The whole text is always at hand when the label cannot show it, and
    // a screen reader reads it whole.
    label->setToolTip(shown == text ? QString() : text);
    const QString spoken = shown == text ? QString() : text;
    // Set only when it differs, so rendering the same text again does not renew the name for a
    // screen reader.
    if (label->accessibleName() != spoken)
        label->setAccessibleName(spoken);
}

void FrmSkinSelect::render() {
    const SkinSelectView& v = logic_.view();
    // After an ordinary pick the list already stands on this entry; the index differs on opening
    // or when the logic went back to another cardset. Signals are blocked because this change is
    // not a pick by the player.
    if (cmbSkinSelect_->currentIndex() != v.ListIndex) {
        const QSignalBlocker quiet(cmbSkinSelect_);
        cmbSkinSelect_->setCurrentIndex(v.ListIndex);
    }
    showFitted(lblName_, toQString(v.lblName));
    showFitted(lblAuthor_, toQString(v.lblAuthor));
    showFitted(lblDescription_, toQString(v.lblDescription));
    lblError_->setVisible(v.lblErrorVisible);
    lblError_->setToolTip(toQString(v.lblErrorToolTip));
    // Every selection loads all pictures afresh, so all are drawn again.
    for (int no = 1; no <= kCardsetPictureBoxes; ++no)
        pic_[static_cast<size_t>(no)]->setPicture(preview_.picture(no));
    // The button pictures follow the box pictures in the same numbering, so this loop goes on
    // where the boxes end.
    for (int no = kCardsetPictureBoxes + 1; no <= kCardsetPictureCount; ++no)
        commands_[static_cast<size_t>(no)]->setPicture(preview_.picture(no));
}

} // namespace kickdeck
