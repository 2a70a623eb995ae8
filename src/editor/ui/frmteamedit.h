#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "base/messages.h"
#include "editor/teameditor.h"
#include "shell/folders.h"
#include "widgets/screenwindow.h"

class QComboBox;
class QLineEdit;

namespace kickdeck {

class ChoiceGroup;
class HoverCommand;
class Label;
class ShapeBox;

// The team editor's one window, "Team Edit". It forwards every choice,
// click, keystroke and focus change to the TeamEditor and draws the
// editor's visible state; it holds no rule of its own.
//
// Construction builds the controls only. startUp() is the window's opening:
// the folders from the game folder, the two pictures, then the lists. Call it
// once the window is shown, so any message appears over it.
class FrmTeamEdit : public ScreenWindow {
    Q_OBJECT
  public:
    FrmTeamEdit(ShellState& shell, std::filesystem::path gameFolder, Messages& messages,
                QWidget* parent = nullptr);

    // False when the master list cannot be read; the user has been told and
    // the editor should close.
    bool startUp();

    const TeamEditor& logic() const { return logic_; }
    TeamEditor& logic() { return logic_; }

  public slots:
    // Draws the editor's state onto the controls (only what changed).
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildScreen();
    void nameControls();
    void loadPictures(const std::filesystem::path& folder);
    template <class F> void forward(F&& call);
    void colourBoxLeft(int which, Qt::FocusReason reason);
    void cmdSubmitClick();

    ShellState& shell_;
    std::filesystem::path gameFolder_;
    Messages& messages_;
    TeamEditor logic_;
    bool closing_ = false;
    // A press on Submit that took the focus from a colour box whose check
    // has just failed: its click would only show the same message again.
    bool skipSubmitClick_ = false;
    bool skipPressSeen_ = false;

    QComboBox* cmbCountry_ = nullptr;
    QComboBox* cmbDivision_ = nullptr;
    std::array<Label*, kEditorRows + 1> lblTeamName_{};
    std::array<Label*, kEditorRows + 1> lblSkill_{};
    QLineEdit* txtTeamName_ = nullptr;
    QLineEdit* txtSkill_ = nullptr;
    QLineEdit* txtCoefficient_ = nullptr;
    std::array<QLineEdit*, 4> txtBackColour_{};
    std::array<QLineEdit*, 4> txtForeColour_{};
    ShapeBox* shpBackColour_ = nullptr;
    ShapeBox* shpForeColour_ = nullptr;
    HoverCommand* cmdSubmit_ = nullptr;
    ChoiceGroup* rows_ = nullptr;

    std::optional<TeamEditView> shown_;
};

} // namespace kickdeck
