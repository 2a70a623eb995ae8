#pragma once

#include <string>
#include <vector>

#include "base/messages.h"
#include "shell/folders.h"
#include "tournament/championshiplist.h"
#include "widgets/screenwindow.h"

class QCheckBox;

namespace kickdeck {

class ImageBox;

// The championship select screen, "Tournament Select": the two championships
// of the list as pictures and the box that asks for randomized groups.
//
// A click on picture n reads line n of Files\Tournaments.kdk into the
// championship values the navigator owns, takes the box's state at that
// moment and reports championshipChosen(); the navigator then opens team
// selection and unloads this screen. Closing the window without a choice
// reports closedWithoutChoice() for the title to come back. A list that
// cannot be read is told to the player and counts as no choice: the screen
// closes and the values keep what they held.
//
// A picture that cannot be loaded is left out and its error kept in
// loadErrors(); the other picture can still be chosen. The window deletes
// itself when it closes.
class FrmTournamentSelect : public ScreenWindow {
    Q_OBJECT
  public:
    FrmTournamentSelect(const ShellState& shell, ChampionshipValues& values, Messages& messages,
                        QWidget* parent = nullptr);

    const std::vector<std::string>& loadErrors() const { return loadErrors_; }
    bool ChoiceMade() const { return choiceMade_; }
    // The picture chosen, 1 or 2; 0 before a choice.
    int choice() const { return choice_; }

  signals:
    void championshipChosen();
    void closedWithoutChoice();

  private:
    void imgOptionClick(int n);
    QString championshipName(int n) const;
    void loadPictures(const std::filesystem::path& folder);

    std::filesystem::path programFolder_;
    ChampionshipValues& values_;
    Messages& messages_;
    std::vector<std::string> loadErrors_;
    QCheckBox* chkRandomize_ = nullptr;
    bool choiceMade_ = false;
    int choice_ = 0;
};

} // namespace kickdeck
