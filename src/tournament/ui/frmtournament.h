#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/random.h"
#include "shell/folders.h"
#include "tournament/championship.h"
#include "widgets/screenwindow.h"

namespace kickdeck {

class HoverCommand;
class ImageBox;
class Label;

// The championship screen, "VALO 2004": the fixture list of the matchday
// with its marker and pages, the group tables, the champion and the two
// buttons that drive and leave the championship. It builds its controls
// from the layout table, forwards every click to the Championship and draws
// the championship's visible state after each call; it holds no rule of
// the championship.
//
// Building the screen starts the championship (Files\TournamentTemp.kdk and
// stage 1), or, given a kept championship, goes on with it as it stood.
// When it cannot start, the player has been told and isLoaded() is false:
// the opener destroys the window without showing it. The championship is
// kept in the game folder as it goes, and once more when the window closes.
//
// "Play Next Match" and "Quit To Main Menu" report what the navigator must
// do next through next(); the match's End Game comes back through
// EndGame(). A picture that cannot be loaded is left out and its error kept
// in loadErrors(); a trophy that cannot be loaded is told when it is due.
// The window deletes itself when it closes.
class FrmTournament : public ScreenWindow {
    Q_OBJECT
  public:
    FrmTournament(const ShellState& shell, const ChampionshipValues& values, Random& random,
                  Messages& messages, const KeptChampionship* kept = nullptr,
                  QWidget* parent = nullptr);
    ~FrmTournament() override;

    bool isLoaded() const { return loaded_; }
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }
    const Championship& championship() const { return championship_; }

    // The match's End Game, handed on to the championship; the list then
    // shows the result.
    ChampionshipNext EndGame();

    // Draws the championship's visible state (only what changed).
    void render();

  signals:
    void next(kickdeck::ChampionshipNext next);

  private:
    void buildScreen();
    void loadPictures();
    void renderAll(bool force);
    void nameRows(const TournamentView& v);
    void showTrophy(const std::string& name);
    template <class F> void forward(F&& call);
    // A press that may leave the screen: forwarded, drawn, and when the last
    // human team has just gone out, the player asked about the rest.
    void drive(ChampionshipNext (Championship::*press)());
    void askAboutTheRest();
    void renderMarker(Label* label, ImageBox* marker, const TournamentLabel& now,
                      const TournamentLabel* before, bool home);

    std::filesystem::path programFolder_;
    std::filesystem::path picturesFolder_;
    Messages& messages_;
    Championship championship_;
    bool loaded_ = false;
    std::vector<std::string> loadErrors_;

    Label* lblRoundDesc_ = nullptr;
    Label* lblLeg_ = nullptr;
    std::array<Label*, 9> lblFirstLeg_{};
    std::array<Label*, 17> lblTeamName_{};
    std::array<ImageBox*, 17> imgHuman_{};
    std::array<ImageBox*, 6> imgHumanTeam_{};
    std::array<Label*, 17> lblScore_{};
    ImageBox* shpMarker_ = nullptr;
    HoverCommand* cmdUp_ = nullptr;
    HoverCommand* cmdDown_ = nullptr;
    Label* lblPages_ = nullptr;
    Label* lblGroup_ = nullptr;
    std::array<Label*, 7> groupTitles_{};
    struct TableRowControls {
        Label* lblPos = nullptr;
        Label* lblGroupTeam = nullptr;
        std::array<Label*, 7> counts{};
    };
    std::array<TableRowControls, 6> tableRows_{};
    HoverCommand* cmdPrevious_ = nullptr;
    HoverCommand* cmdNext_ = nullptr;
    HoverCommand* cmdGroups_ = nullptr;
    HoverCommand* cmdQuit_ = nullptr;
    HoverCommand* cmdPlayNext_ = nullptr;
    HoverCommand* cmdSkip_ = nullptr;
    ImageBox* picTrophy_ = nullptr;
    Label* lblEndMessage_ = nullptr;

    std::optional<TournamentView> shown_;
};

} // namespace kickdeck
