#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "base/messages.h"
#include "base/random.h"
#include "match/matchhost.h"
#include "shell/folders.h"
#include "teams/teamselection.h"
#include "tournament/championshiplist.h"
#include "tournament/tournamentview.h"

namespace kickdeck {

class FrmMatch;
class FrmReadme;
class FrmSkinSelect;
class FrmTeamSelect;
class FrmTitle;
class FrmTournament;
class FrmTournamentSelect;
struct KeptChampionship;

// Owns the game's windows and carries the screen flow: every screen is
// created afresh when it is shown and destroyed when it is unloaded, and the
// title is where every mode returns. It also owns the championship values
// the select screen sets and team selection and the championship read. Errors reach the player
// through Messages; plain notices (the credits, a part of the game that is not there yet) through
// `notice`, which tests replace.
class Navigator : public QObject, public MatchHost {
    Q_OBJECT
  public:
    using Notice = std::function<void(const std::string& title, const std::string& text)>;

    Navigator(std::filesystem::path gameFolder, ShellState& shell, Random& random,
              Messages& messages, QObject* parent = nullptr);
    ~Navigator() override;

    // Shows the title screen as at program start. False when the game
    // folder cannot be used at all (the player has been told).
    bool start();

    void setNotice(Notice notice) { notice_ = std::move(notice); }

    FrmTitle* title() const;
    FrmReadme* readme() const;
    FrmSkinSelect* skinSelect() const;
    FrmTeamSelect* teamSelect() const;
    FrmMatch* match() const;
    FrmTournamentSelect* tournamentSelect() const;
    FrmTournament* tournament() const;
    const ChampionshipValues& championshipValues() const { return championship_; }
    // True while any of the game's windows exists.
    bool anyScreen() const;

    // The title menu's commands.
    void friendlyMatch();
    void startChampionship();
    void viewReadme();
    void selectCardset();
    void credits();
    void quit();

    // MatchHost.
    void EndGame() override;
    void showTitle() override;
    void matchClosedByUser() override;

  signals:
    // The last of the game's windows has gone: the program should end.
    void allScreensClosed();

  private:
    bool loadTitle();
    void goBack(QWidget* window);
    void openTeamSelect();
    void skinSelectBack();
    void teamSelectFinished(TeamSelectNext next);
    void openMatch();
    void championshipChosen();
    void openChampionship();
    void openKeptChampionship(const KeptChampionship& kept);
    void showChampionship(FrmTournament* screen);
    void championshipNext(ChampionshipNext next);
    void openChampionshipMatch();
    void reportLoadErrors(const std::vector<std::string>& errors);
    void watch(QObject* screen);
    void screenGone();
    void unload(QWidget* screen);
    std::vector<QWidget*> screens() const;

    std::filesystem::path gameFolder_;
    ShellState& shell_;
    Random& random_;
    Messages& messages_;
    Notice notice_;

    QPointer<FrmTitle> title_;
    QPointer<FrmReadme> readme_;
    QPointer<FrmSkinSelect> skinSelect_;
    QPointer<FrmTeamSelect> teamSelect_;
    QPointer<FrmMatch> match_;
    QPointer<FrmTournamentSelect> tournamentSelect_;
    QPointer<FrmTournament> tournament_;
    ChampionshipValues championship_;
    // Set while a match is being opened from team selection, which stays
    // until the match has really shown.
    bool openingMatch_ = false;
    bool quitting_ = false;
    // The last word on a cardset gone from the cards folder, told once: each
    // later return to the title goes on with the same stand-in in silence.
    std::string cardsetNoticeTold_;
};

} // namespace kickdeck
