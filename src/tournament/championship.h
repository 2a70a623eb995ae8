#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "base/messages.h"
#include "base/random.h"
#include "tournament/championshiplist.h"
#include "tournament/championshipstate.h"
#include "tournament/keptchampionship.h"
#include "tournament/stageplan.h"
#include "tournament/stagerecord.h"
#include "tournament/teambook.h"
#include "tournament/tournamentview.h"

namespace kickdeck {

// One fixture's result as it was taken, for whoever watches a run (the
// simulator): the goals scored in this fixture alone, not the aggregate.
struct FixtureReport {
    int stageNo = 0;
    bool groupStage = false;
    bool simulated = false;
    TeamRef home, away;
    int homeGoals = 0;
    int awayGoals = 0;
};

// The running championship behind frmTournament: its state, its stage
// cycle and what the screen shows. frmTournament forwards every event here
// and renders view(); the navigator acts on the ChampionshipNext it gets
// back. With keeping on, the championship is written to its kept file after
// every result, matchday and stage (never while a fixture is on the match
// screen), so it can be continued with resume(); the file goes once the
// champion has been seen.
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

    // Goes on with a kept championship exactly where it stood, the screen
    // as it was. False when it cannot (the player has been told).
    bool resume(const KeptChampionship& kept);

    // Whether the championship is kept in the game folder (the game's
    // screen turns it on; tests and tools keep nothing unless asked).
    void setKeeping(bool on) { keeping_ = on; }
    // Writes the kept file now, unless a fixture is on the match screen,
    // the championship is over or broken, or keeping has failed before: a
    // folder that takes no file is told once and the championship goes on.
    void keep();
    // Everything needed to go on in a fresh process.
    KeptChampionship kept() const;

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
    // "Skip To My Match": the presses of "Play Next Match" up to the next
    // fixture a human plays, or to the champion once no human team is left.
    // Stops early where the last human team goes out, so the player is
    // asked first (TellWhoIsOut).
    ChampionshipNext cmdSkipClick();

    // True when the last human team has just gone out and the player has
    // not yet been told. The screen draws the result first, then calls
    // TellWhoIsOut, which asks whether to play out the rest now and, on
    // Yes, plays it out as the skip does.
    bool outNoticePending() const { return !wentOut_.empty(); }
    ChampionshipNext TellWhoIsOut();

    // The match's End Game: reads Files\TournamentMatchResult.kdk and goes
    // on. ShowTitle when the result cannot be taken (the player was told).
    // A call while no fixture is on the match screen changes nothing.
    ChampionshipNext EndGame();

    // ---- For tests and tools ----
    const ChampionshipState& state() const { return state_; }
    ChampionshipState& state() { return state_; }
    const TeamBook& teams() const { return teams_; }
    const ChampionshipValues& values() const { return values_; }
    const StagePlan& plan() const { return plan_; }
    // True once the championship has stopped on an error; every button then
    // leads back to the title.
    bool broken() const { return broken_; }
    void setFixtureObserver(std::function<void(const FixtureReport&)> observer) {
        observer_ = std::move(observer);
    }

    // The stage cycle and the screen's procedures, public so tests can
    // arrange a state and run exactly one step.
    void StartStage();
    void StartMatchday();
    void SeedBySkill();
    void DrawSlots();
    ChampionshipNext PlayFixture();
    void ShowFixtures();
    void ShowGroups();
    void ShowGroupPage();
    void ShowChampion();
    ChampionshipNext PlayToHumanFixture();

    // Group size of the current stage: 5 in the qualifying groups, else 4.
    int groupSize() const;
    // The fixture list's page step: 20 positions in the qualifying groups
    // (one in five is the resting team), else 16.
    int pageStep() const;
    // Home and away slot of fixture `fixtureNo` of the current matchday.
    std::pair<int, int> fixtureSlots(int fixtureNo) const;
    // "VALO 2004 - " and the stage name, and the leg in a two-legged stage.
    std::string MatchTitle() const;

  private:
    const StageStep& step() const { return plan_.stage(state_.StageNo); }
    bool isFull() const { return plan_.qualifyingAndFinals; }
    bool twoLegs() const { return state_.Stage.TwoLegs != 0; }
    bool groupStage() const { return state_.Stage.IsGroupStage != 0; }
    const TeamRecord& teamOf(int slot) const;
    // Returns the line each entrant was read from.
    std::vector<int> readEntrants();
    void writeMatchSetUp() const;
    void readMatchResult();
    // Takes the result now in the fixture's slots: form, table, next fixture.
    void takeResult();
    ChampionshipNext stop(const std::exception& error);
    void fillTeamLabel(TournamentLabel& label, int slot) const;
    void fillTeamLabel(TournamentLabel& label, const Entrant& entrant) const;
    // The screen as the stage cycle leaves it at the state's point.
    void restoreView();

    // The player's own teams (playerteams.cpp).
    bool championshipOver() const;
    bool nextPressOpensMatch() const;
    std::vector<int> slotsStillIn() const;
    bool humanStillIn() const;
    void noteWhoWentOut();
    void refreshSkip();
    // The group tables on show: the live ones in a group stage, else the
    // last group stage's as it ended.
    bool groupsToShow() const;
    int shownGroupCount() const;
    void keepGroupTables();
    ChampionshipNext playToHumanFixture();

    std::filesystem::path programFolder_;
    ChampionshipValues values_;
    Random& random_;
    Messages& messages_;
    ChampionshipState state_;
    TournamentView view_;
    TeamBook teams_;
    StagePlan plan_;
    std::vector<StageRecord> stages_; // 1-based: stages_[0] is unused
    std::vector<KeptTeam> entrants_;  // the entrants as they started
    std::function<void(const FixtureReport&)> observer_;
    bool broken_ = false;
    // The human teams that went out with the last human team, until the
    // player has been told.
    std::vector<std::string> wentOut_;
    bool keeping_ = false;
    bool keepFailed_ = false;
    bool finished_ = false;
    // Set while a skip plays its presses: it is kept once, when it stops.
    bool skipping_ = false;
};

} // namespace kickdeck
