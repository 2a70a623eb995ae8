#pragma once

#include <array>
#include <string>
#include <vector>

#include <QImage>

#include "base/messages.h"
#include "shell/folders.h"
#include "teams/teamselection.h"
#include "widgets/screenwindow.h"

namespace kickdeck {

class HoverCommand;
class ChoiceGroup;
class ImageBox;
class Label;
class ShapeBox;

// The team-selection screen, "Team Select". It forwards every click to the
// TeamSelection logic and draws its visible state; where the screen goes
// next is reported through finished() for the navigator to carry out.
//
// Building the screen runs the logic's load: a missing or malformed data
// file throws FileError and no window is left. A picture that cannot be
// loaded is left out and its error kept in loadErrors(). The window deletes
// itself when it closes.
class FrmTeamSelect : public ScreenWindow {
    Q_OBJECT
  public:
    FrmTeamSelect(const ShellState& shell, const ChampionshipChoice& championship,
                  Messages& messages, QWidget* parent = nullptr);

    const TeamSelection& logic() const { return logic_; }
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

    void render();

  signals:
    // Continue or Back decided to leave the screen.
    void finished(kickdeck::TeamSelectNext next);

  private:
    void buildKeyboard();
    void loadPictures(const std::filesystem::path& folder);
    void after(TeamSelectNext next);

    TeamSelection logic_;
    std::vector<std::string> loadErrors_;
    QImage cpuIcon_;
    QImage humanIcon_;

    std::array<Label*, 7> lblLeague_{};
    std::array<Label*, 11> lblTeam_{};
    std::array<ImageBox*, 11> picSelected_{};
    Label* lblPlayerNumber_ = nullptr;
    Label* lblChosenTeam_ = nullptr;
    Label* lblSkill_ = nullptr;
    ShapeBox* shpShirt_ = nullptr;
    ShapeBox* shpShorts_ = nullptr;
    HoverCommand* cmdBack_ = nullptr;
    HoverCommand* cmdConfirm_ = nullptr;
    ChoiceGroup* leagues_ = nullptr;
    ChoiceGroup* teams_ = nullptr;
};

} // namespace kickdeck
