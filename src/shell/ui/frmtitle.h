#pragma once

#include <string>
#include <vector>

#include "shell/folders.h"
#include "widgets/screenwindow.h"

namespace kickdeck {

class HoverCommand;

// The title screen, "KICKDECK 2004": the picture, the menu and the banner.
// It only reports which menu button was pressed; the navigator carries out
// the command. The folders must be computed before it is built, as its load
// takes every picture from the backdrop folder.
//
// A picture that cannot be loaded is left out and its error kept in
// loadErrors(), so the menu stays usable and the player is told.
// The window deletes itself when it closes.
class FrmTitle : public ScreenWindow {
    Q_OBJECT
  public:
    explicit FrmTitle(const ShellState& shell, QWidget* parent = nullptr);

    const std::vector<std::string>& loadErrors() const { return loadErrors_; }
    HoverCommand* button(const char* designName) const;

  signals:
    void cmdHelpClicked();
    void cmdTournamentClicked();
    void cmdNewFriendlyClicked();
    void cmdAboutClicked();
    void cmdSelectSkinClicked();
    void cmdQuitClicked();

  private:
    void loadPictures(const ShellState& shell);

    std::vector<std::string> loadErrors_;
};

} // namespace kickdeck
