#pragma once

#include <filesystem>

#include "base/messages.h"
#include "base/random.h"
#include "tournament/championshiplist.h"
#include "tournament/tournamentview.h"

namespace kickdeck {

// The running championship behind frmTournament: its state, its stage
// cycle and what the screen shows. frmTournament forwards every event here
// and renders view(); the navigator acts on the ChampionshipNext it gets
// back. Nothing of it is saved: a championship that is left is lost.
//
// This is the contract between the championship logic and its screen; the
// logic's own state (ChampionshipState and its procedures) lives beside it.
class Championship {
  public:
    Championship(std::filesystem::path programFolder, const ChampionshipValues& values,
                 Random& random, Messages& messages);
    ~Championship();
    Championship(const Championship&) = delete;
    Championship& operator=(const Championship&) = delete;

    // The screen's load: reads Files\TournamentTemp.kdk and starts stage 1.
    // False when the championship cannot start; the player has been told.
    bool load();

    const TournamentView& view() const;

    // The buttons. cmdPlayNextClick may simulate a computer fixture at once
    // (Stay), hand a fixture with a human to the match (OpenMatch), or end
    // the championship (ShowTitle).
    ChampionshipNext cmdPlayNextClick();
    ChampionshipNext cmdQuitClick();
    void cmdGroupsClick();
    void cmdNextClick();
    void cmdPreviousClick();
    void cmdUpClick();
    void cmdDownClick();

    // The match's End Game: reads Files\TournamentMatchResult.kdk and goes
    // on. ShowTitle when the result cannot be taken (the player was told).
    ChampionshipNext EndGame();

  private:
    struct Impl;
    Impl* impl_;
};

} // namespace kickdeck
