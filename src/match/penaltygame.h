#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "match/penaltyfile.h"

namespace kickdeck {

class Random;

// Which way a running marker goes round the target places.
enum class TargetCycle {
    Kicker, // all twelve places: over the bar, top row, wide left, middle row, wide right, bottom
            // row
    Keeper, // the nine places inside the goal, row by row
};

// The place after `place` on `cycle`; 0 for a place that is not 1 to 12.
int NextTarget(int place, TargetCycle cycle);

// Whether a shoot-out goes on after kick number `kickNumber` with the scores
// s1 and s2: neither side is out of reach within the first five kicks each,
// and beyond ten kicks it goes on in pairs until a pair ends with different
// scores.
bool ShootoutContinues(int kickNumber, int s1, int s2);

// The picture files of the penalty screen, all in the backdrop folder.
inline constexpr const char* PenaltyBackPicture = "PenaltyBack.jpg";
inline constexpr const char* PenBallPicture = "PenBall.gif";
inline constexpr const char* PenGlovePicture = "PenGlove.gif";
inline constexpr const char* PenSavePicture = "PenSave.gif";
inline constexpr const char* KickButtonPicture = "PinkBack.bmp";

inline constexpr int TimerPenaltyInterval = 27;  // ms, the kicker's marker
inline constexpr int TimerPenalty2Interval = 32; // ms, the keeper's glove
inline constexpr int TimerWaitInterval = 3000;   // ms, the result stays on screen

// Everything frmPenalty shows, as plain data: the screen renders it after
// every event and runs the timers that are marked as running. A timer that
// stays marked across an event may simply keep running: the only time one is
// stopped and started again within one event is TimerWait inside its own
// tick, so its next tick is due a full interval later either way. Picture
// names are file names in the backdrop folder.
struct PenaltyView {
    std::string BackPicture;
    std::string BallPicture; // imgBall
    bool BallVisible = true;
    std::array<std::string, 12> TargetPicture; // lblTarget(1..12) at index place - 1
    std::array<bool, 12> TargetVisible{};
    std::string InfoText = "Penalty Kick";          // lblInfo
    std::string InstructText;                       // lblInstruct
    std::array<std::string, 2> ScoreText{"0", "0"}; // lblScore(1..2)
    bool ScoresVisible = false;
    std::string ResultText;            // lblResult
    std::string KickCaption = "Kick!"; // cmdKick
    std::string KickPicture;           // cmdKick's background picture
    bool KickEnabled = true;
    bool Enabled = true; // the whole window
    bool TimerPenalty = false;
    bool TimerPenalty2 = false;
    bool TimerWait = false;

    const std::string& targetPicture(int place) const { return TargetPicture[place - 1]; }
    bool targetVisible(int place) const { return TargetVisible[place - 1]; }
};

// The penalty screen's own state while it is open. Side-indexed arrays hold
// side 1 at index 0.
struct PenaltyState {
    int Kicker = 1;
    int Keeper = 2;
    bool IsShootout = false;
    std::array<std::string, 2> SideName;
    std::array<bool, 2> IsHuman{false, false};
    bool Aiming = false; // the kicker's marker runs (else the keeper's glove)
    int BallTarget = 0;  // 1 to 12
    int GloveTarget = 0; // 4 to 12
    bool Scored = false;
    std::array<int, 2> ShootoutScore{0, 0};
    int KickNumber = 0;
    bool Finished = false; // the result is handed back; the window may close
};

// What the penalty screen calls back in the match once the result is in
// Files\Penalty.kdk. The screen (or a test) adapts the match to it.
class PenaltyReturn {
  public:
    virtual ~PenaltyReturn() = default;
    virtual void Endpenalty() = 0;
    virtual void EndShootout() = 0;
};

// The penalty game: a single penalty or a whole shoot-out, played as a small
// timing game over twelve target places. frmPenalty forwards its events here
// and renders view(); nothing here depends on a window, so the timers are
// only requests the screen (or a headless driver) carries out.
class PenaltyGame {
  public:
    // `match` may be null: the result is then only written and kept here.
    explicit PenaltyGame(Random& random, PenaltyReturn* match = nullptr);

    // The screen's load: reads the request from Files\Penalty.kdk below
    // `programFolder` and starts the first kick; the result goes back to the
    // same file. A missing or malformed file throws FileError; the game then
    // stays idle (window disabled, no timer) and may be closed.
    void load(const std::filesystem::path& programFolder);
    // The same from a request in memory. With no `resultFolder` the result
    // is written to no file.
    void start(const PenaltyRequest& request,
               std::optional<std::filesystem::path> resultFolder = std::nullopt);

    // ---- Events from the screen ----
    void cmdKickClick();
    void timerPenaltyTick();
    void timerPenalty2Tick();
    // When the result cannot be written, this throws FileError and keeps
    // TimerWait running, so the next tick tries again; nothing is counted twice.
    void timerWaitTick();
    // The close box: true when the window may close. Refused until the
    // result has been handed back (or the request could not be read).
    bool queryClose() const;

    const PenaltyState& state() const { return state_; }
    const PenaltyView& view() const { return view_; }

    // The result as handed back, once Finished.
    PenaltyResult penaltyResult() const { return {state_.Scored, state_.Kicker}; }
    ShootoutResult shootoutResult() const;

    // ---- Procedures under their design names ----
    void SetUpKick();
    void KeeperMove();
    void ShowKickResult();
    void ReturnToMatch();

  private:
    bool isHuman(int side) const { return state_.IsHuman[side - 1]; }
    const std::string& sideName(int side) const { return state_.SideName[side - 1]; }
    void setTarget(int place, bool visible) { view_.TargetVisible[place - 1] = visible; }
    void hideAllTargets() { view_.TargetVisible.fill(false); }

    Random& random_;
    PenaltyReturn* match_;
    std::optional<std::filesystem::path> resultFolder_;
    PenaltyState state_;
    PenaltyView view_;
    bool loadFailed_ = false;
    bool returning_ = false; // the result is decided and being handed back
};

} // namespace kickdeck
