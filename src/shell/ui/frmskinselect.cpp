#include "shell/ui/frmskinselect.h"

#include <QComboBox>
#include <QSignalBlocker>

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

bool FrmSkinSelect::Preview::load(int number, const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    QImage image(QString::fromStdString(file.string()));
    if (image.isNull())
        return false;
    // Converted once here, so the boxes paint without converting.
    images_[static_cast<size_t>(number)] =
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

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
    buildControls(this, skinSelectLayout());
    cmbSkinSelect_ = requireControl<QComboBox>(this, QStringLiteral("cmbSkinSelect"));
    lblName_ = requireControl<Label>(this, QStringLiteral("lblName"));
    lblAuthor_ = requireControl<Label>(this, QStringLiteral("lblAuthor"));
    lblDescription_ = requireControl<Label>(this, QStringLiteral("lblDescription"));
    lblError_ = requireControl<Label>(this, QStringLiteral("lblError"));
    cmdBack_ = requireControl<HoverCommand>(this, QStringLiteral("cmdBack"));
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
        logic_.cmdBackClick();
        emit back();
    });

    loadBackdrop(shell.PicturesFolder);
    logic_.Load();
    {
        const QSignalBlocker quiet(cmbSkinSelect_);
        for (const std::string& name : logic_.view().cmbSkinSelect)
            cmbSkinSelect_->addItem(toQString(name));
    }
    render();
    opening_ = false;
}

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

void FrmSkinSelect::selectEntry(int index) {
    logic_.cmbSkinSelectClick(index);
    render();
}

void FrmSkinSelect::render() {
    const SkinSelectView& v = logic_.view();
    if (cmbSkinSelect_->currentIndex() != v.ListIndex) {
        const QSignalBlocker quiet(cmbSkinSelect_);
        cmbSkinSelect_->setCurrentIndex(v.ListIndex);
    }
    lblName_->setCaption(toQString(v.lblName));
    lblAuthor_->setCaption(toQString(v.lblAuthor));
    lblDescription_->setCaption(toQString(v.lblDescription));
    lblError_->setVisible(v.lblErrorVisible);
    // Every selection loads all pictures afresh, so all are drawn again.
    for (int no = 1; no <= kCardsetPictureBoxes; ++no)
        pic_[static_cast<size_t>(no)]->setPicture(preview_.picture(no));
    for (int no = kCardsetPictureBoxes + 1; no <= kCardsetPictureCount; ++no)
        commands_[static_cast<size_t>(no)]->setPicture(preview_.picture(no));
}

} // namespace kickdeck
