#pragma once

#include <array>
#include <string>
#include <vector>

#include <QImage>

#include "base/messages.h"
#include "shell/cardpictures.h"
#include "shell/folders.h"
#include "shell/skinselect.h"
#include "widgets/screenwindow.h"

class QComboBox;

namespace kickdeck {

class HoverCommand;
class ImageBox;
class Label;
class PictureButton;

// The cardset screen, "Skin Select": the list of cardsets, the preview of
// the one selected with its name, author and description, and "Back". Every
// selection is forwarded to the SkinSelect logic, which changes CardsFolder
// and the cardset file; the screen decodes the pictures and draws the state.
// back() asks the navigator for the title.
//
// What goes wrong while the screen opens (a backdrop picture, the cardset
// file, the folder of cardsets) is kept in loadErrors() for the opener to
// tell once the window is up; later errors go straight to Messages. The
// window deletes itself when it closes.
class FrmSkinSelect : public ScreenWindow {
    Q_OBJECT
  public:
    FrmSkinSelect(ShellState& shell, Messages& messages, QWidget* parent = nullptr);

    const SkinSelect& logic() const { return logic_; }

    // `text` as it fits a label of `area` in `font`: whole when it fits,
    // else the lines that fit with the last ending in an ellipsis.
    static QString fittedText(const QString& text, const QFont& font, const QSize& area);
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

  signals:
    void back();

  private:
    // Holds the decoded pictures of the cardset on show.
    class Preview : public CardPictures {
      public:
        void clear() override;
        bool load(int number, const std::filesystem::path& file) override;
        const QImage& picture(int number) const { return images_[static_cast<size_t>(number)]; }

      private:
        std::array<QImage, kCardsetPictureCount + 1> images_;
    };

    // Errors go to loadErrors() while the screen opens, then to the player.
    class ScreenMessages : public Messages {
      public:
        explicit ScreenMessages(FrmSkinSelect& screen) : screen_(screen) {}
        void error(const std::string& text) override;
        bool question(const std::string& title, const std::string& text) override;

      private:
        FrmSkinSelect& screen_;
    };

    void loadBackdrop(const std::filesystem::path& folder);
    void selectEntry(int index);
    void render();
    // Shows `text` in a detail label, fitted, with the whole text as its
    // tool tip when it had to be cut.
    void showFitted(Label* label, const QString& text);

    Messages& messages_;
    ScreenMessages screenMessages_;
    Preview preview_;
    SkinSelect logic_;
    bool opening_ = true;
    std::vector<std::string> loadErrors_;

    QComboBox* cmbSkinSelect_ = nullptr;
    Label* lblName_ = nullptr;
    Label* lblAuthor_ = nullptr;
    Label* lblDescription_ = nullptr;
    Label* lblError_ = nullptr;
    HoverCommand* cmdBack_ = nullptr;
    std::array<ImageBox*, kCardsetPictureBoxes + 1> pic_{};
    std::array<PictureButton*, kCardsetPictureCount + 1> commands_{};
};

} // namespace kickdeck
