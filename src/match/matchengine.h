#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/random.h"
#include "match/cardodds.h"
#include "match/matchhost.h"
#include "match/matchstate.h"
#include "match/matchstats.h"
#include "match/matchview.h"
#include "match/penaltylink.h"
#include "teams/matchsetupfile.h"

namespace kickdeck {

// Both sides' team records (index 1 and 2). A team file that is missing or
// holds fewer teams than the set-up names is a FileError naming the set-up's
// line as well as the team file.
std::array<TeamRecord, 3> readMatchTeams(const std::filesystem::path& programFolder,
                                         const MatchSetUp& setUp);

// A click the keyboard makes (see keyClick).
enum class MatchClick {
    None,
    AllOut,
    Possession,
    Offside,
    Sub,
    Time,
    Attack,
    Defend,
    RandomCard, // P: a random face-down card, as if clicked
};

// The key map: the click a typed character makes in this state, acting for
// the side in possession and only through the enabled state of its buttons.
MatchClick keyClick(char32_t typed, const MatchState& state, const MatchView& view);

// The rules of one match: set-up, cards, play, periods, the computer side,
// tactics and commands. frmMatch forwards every event here and renders
// view() afterwards; nothing here depends on a window.
class MatchEngine {
  public:
    // `penalty` may be null: the penalty hand-off then goes through
    // Files\Penalty.kdk below the program folder.
    MatchEngine(Random& random, Messages& messages, MatchHost& host,
                std::filesystem::path programFolder, std::string modeWord,
                PenaltyLink* penalty = nullptr);
    ~MatchEngine();
    MatchEngine(const MatchEngine&) = delete;
    MatchEngine& operator=(const MatchEngine&) = delete;

    const MatchState& state() const { return state_; }
    MatchState& state() { return state_; } // for tests and tools that arrange a position
    const MatchView& view() const { return view_; }
    MatchView& view() { return view_; }
    void setModeWord(std::string modeWord) { modeWord_ = std::move(modeWord); }

    // ---- Events from the screen ----
    // The screen's load: clears Leaving, SetUpMatch, ShowCardBacks. A missing
    // or malformed set-up or team file throws FileError and leaves the state
    // as it was.
    void Load();
    // The same from a set-up and team records already in hand (the
    // simulator and the benchmark); touches no file.
    void Load(const MatchSetUp& setUp, const TeamRecord& team1, const TeamRecord& team2);
    void cmdKickOffClick();
    void picClick(int place);
    void cmdAttackClick(int side);
    void cmdDefendClick(int side);
    void cmdAllOutClick(int side);
    void cmdPossessionClick(int side);
    void cmdOffsideClick(int side);
    void cmdTimeClick(int side);
    void cmdSubClick(int side); // any of cmdSub1(1..4) or cmdSub2(1..4)
    void keyPress(char32_t typed);
    void timerDelayTick();
    void timerAIRunTick();
    // The window's close box: back to the title unless the match is
    // closing itself (Leaving).
    void userClose();

    // ---- Called back by the penalty screen ----
    void Endpenalty();
    void EndShootout();
    // The penalty screen could not open for the shoot-out: back to before
    // it, without reading Files\Penalty.kdk, which still holds the request.
    void cancelShootout();
    // The same for a single penalty: the kick was never taken, so it counts
    // as missed and play goes on.
    void cancelPenalty();

    // ---- Procedures under their design names ----
    void SetUpMatch();
    void SetUpMatch(const MatchSetUp& setUp, const TeamRecord& team1, const TeamRecord& team2);
    void ShowCardBacks();
    void ShowScores();
    void PaintBigScreen();
    int DrawCardKind();
    void DealCards();
    void CountCards();
    void PlayCard(int place);
    void ResolveOutcome(Outcome outcome, int ballSide, int place);
    void ReduceSkill(int amount);
    void UpdateBoost(bool kept);
    void NextTurn();
    void EndPeriod();
    void StartShootout();
    void EndMatch();
    void CpuThink();
    void UpdateCommands(bool endOfPeriod = false);
    void AllOutAttack();
    void KeepPossession();
    void BreakOffsideTrap();
    void PlayForTime();
    void Substitute();

    // A random face-down place; re-seeds once before the draws when
    // `reseedEach` is false, before each draw otherwise (the P key).
    int randomFaceDownPlace(bool reseedEach);

    // The last outcome resolved (None before any).
    Outcome lastOutcome() const { return lastOutcome_; }
    const MatchStats& stats() const { return stats_; }
    void resetStats() { stats_ = MatchStats{}; }

  private:
    void resetView();
    void setDefensive(int side);
    void setAttacking(int side);
    void goalFor(int side);
    void refreshSkillLabels();
    void refreshCardPlaces();
    void setCardPicture(int place, const char* name);
    void setCommentary(int line, std::string_view text);
    void setCommentary(int line, std::string_view first, std::string_view second);
    void startPenalty(int place);
    void resumeAfterPenalty(int kicker, bool scored);
    void reportError(const std::exception& error);
    int cardsTotal() const { return state_.counts.total(); }

    Random& random_;
    Messages& messages_;
    MatchHost& host_;
    std::filesystem::path programFolder_;
    std::string modeWord_;
    std::unique_ptr<PenaltyFileLink> ownLink_;
    PenaltyLink* penalty_;
    MatchState state_;
    MatchView view_;
    void countCommand(MatchCommand command);

    Outcome lastOutcome_ = Outcome::None;
    MatchStats stats_;
    int penaltyKicker_ = 1;
    std::string scratch_; // reused for built commentary, so a card costs no allocation
};

} // namespace kickdeck
