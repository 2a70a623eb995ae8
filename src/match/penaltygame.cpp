#include "match/penaltygame.h"

#include "base/fileerror.h"
#include "base/random.h"

#include <utility>

namespace kickdeck {

namespace {

// Index place - 1. The kicker's marker visits every place; the keeper's glove
// only the nine inside the goal, so places 6, 9 and 12 lead back into the grid.
constexpr std::array<int, 12> KickerCycle{7, 4, 10, 5, 6, 1, 8, 9, 3, 11, 12, 2};
constexpr std::array<int, 12> KeeperCycle{7, 4, 10, 5, 6, 7, 8, 9, 10, 11, 12, 4};

int otherSide(int side) {
    return side == 1 ? 2 : 1;
}

} // namespace

int NextTarget(int place, TargetCycle cycle) {
    if (place < 1 || place > 12)
        return 0;
    return (cycle == TargetCycle::Kicker ? KickerCycle : KeeperCycle)[place - 1];
}

bool ShootoutContinues(int kickNumber, int s1, int s2) {
    const int k = kickNumber;
    if (k > 9 && s1 != s2 && k % 2 == 0)
        return false;
    int e = 0;
    if (k <= 10)
        e = (10 - k) / 2;
    else
        e = k % 2 == 0 ? 2 : 1;
    const int left1 = e;
    const int left2 = e + (k % 2 == 1 ? 1 : 0);
    return left2 >= s1 - s2 && left1 >= s2 - s1;
}

PenaltyGame::PenaltyGame(Random& random, PenaltyReturn* match) : random_(random), match_(match) {}

void PenaltyGame::load(const std::filesystem::path& programFolder) {
    PenaltyRequest request;
    try {
        request = readPenaltyRequest(programFolder);
    } catch (const FileError&) {
        // Nothing to play: leave the window still, and let it close so the
        // player is not shut in with an error.
        loadFailed_ = true;
        view_.Enabled = false;
        view_.KickEnabled = false;
        throw;
    }
    start(request, programFolder);
}

void PenaltyGame::start(const PenaltyRequest& request,
                        std::optional<std::filesystem::path> resultFolder) {
    resultFolder_ = std::move(resultFolder);
    state_ = PenaltyState{};
    view_ = PenaltyView{};
    loadFailed_ = false;
    returning_ = false;

    state_.Finished = false;
    view_.BackPicture = PenaltyBackPicture;
    view_.BallPicture = PenBallPicture;
    view_.KickPicture = KickButtonPicture;

    state_.Kicker = request.Kicker;
    state_.IsShootout = request.IsShootout;
    state_.SideName = request.SideName;
    state_.IsHuman = request.IsHuman;

    if (state_.IsShootout) {
        view_.ScoresVisible = true;
        state_.ShootoutScore = {0, 0};
        // Side 1 kicks first whoever had the ball when the match ended.
        state_.Kicker = 1;
        state_.Keeper = 2;
        state_.KickNumber = 1;
        view_.InfoText = "Penalty Number 1";
    } else {
        state_.Keeper = otherSide(state_.Kicker);
        view_.InfoText = "Penalty Kick";
    }
    SetUpKick();
}

void PenaltyGame::SetUpKick() {
    view_.TargetPicture.fill(PenBallPicture);
    if (isHuman(state_.Kicker)) {
        view_.BallVisible = true;
        view_.KickEnabled = true;
        state_.Aiming = true;
        state_.BallTarget = 2;
        view_.TimerPenalty = true;
        view_.InstructText = sideName(state_.Kicker) + " - Please press KICK to take your penalty!";
    } else {
        view_.BallVisible = false;
        random_.reseed();
        state_.BallTarget = random_.between(1, 12);
        KeeperMove();
    }
}

void PenaltyGame::KeeperMove() {
    view_.BallVisible = false;
    if (state_.BallTarget < 4) {
        // Off target: the keeper has nothing to do and stays in the middle.
        state_.GloveTarget = 8;
        ShowKickResult();
    } else if (isHuman(state_.Keeper)) {
        for (int place = 1; place <= 12; ++place) {
            if (place != state_.BallTarget)
                view_.TargetPicture[place - 1] = PenGlovePicture;
        }
        state_.GloveTarget = 4;
        view_.TimerPenalty2 = true;
        view_.KickCaption = "Save";
        view_.KickEnabled = true;
        state_.Aiming = false;
        view_.InstructText = sideName(state_.Keeper) + " - Try to save the penalty!";
    } else {
        // A second guess that stands gives the computer keeper a save chance
        // of 17/81 on target.
        random_.reseed();
        state_.GloveTarget = random_.between(4, 12);
        if (state_.GloveTarget != state_.BallTarget)
            state_.GloveTarget = random_.between(4, 12);
        ShowKickResult();
    }
}

void PenaltyGame::ShowKickResult() {
    state_.Scored = false;
    const int ball = state_.BallTarget;
    const int glove = state_.GloveTarget;
    if (ball == glove) {
        view_.TargetPicture[ball - 1] = PenSavePicture;
        setTarget(ball, true);
    } else {
        view_.TargetPicture[ball - 1] = PenBallPicture;
        setTarget(ball, true);
        view_.TargetPicture[glove - 1] = PenGlovePicture;
        setTarget(glove, true);
    }
    if (ball <= 3) {
        view_.ResultText = "Miss!";
    } else if (ball == glove) {
        view_.ResultText = "Save!";
    } else {
        view_.ResultText = "Goal!";
        state_.Scored = true;
    }
    view_.TimerWait = true;
    view_.Enabled = false;
    view_.KickEnabled = false;
}

void PenaltyGame::cmdKickClick() {
    // A click can only come from an enabled button on an enabled window; a
    // stray one (a queued event, a key after the result) changes nothing.
    if (!view_.Enabled || !view_.KickEnabled || state_.Finished)
        return;
    if (state_.Aiming) {
        view_.TimerPenalty = false;
        view_.BallVisible = false;
        hideAllTargets();
        KeeperMove();
    } else {
        view_.TimerPenalty2 = false;
        ShowKickResult();
    }
}

void PenaltyGame::timerPenaltyTick() {
    if (!view_.TimerPenalty)
        return;
    setTarget(state_.BallTarget, false);
    state_.BallTarget = NextTarget(state_.BallTarget, TargetCycle::Kicker);
    setTarget(state_.BallTarget, true);
}

void PenaltyGame::timerPenalty2Tick() {
    if (!view_.TimerPenalty2)
        return;
    setTarget(state_.GloveTarget, false);
    // The ball's place stays in view, with its ball picture, as the glove passes.
    setTarget(state_.BallTarget, true);
    state_.GloveTarget = NextTarget(state_.GloveTarget, TargetCycle::Keeper);
    setTarget(state_.GloveTarget, true);
}

void PenaltyGame::timerWaitTick() {
    if (!view_.TimerWait || state_.Finished)
        return;
    if (returning_) {
        // An earlier hand-back failed to write the result: only try again.
        ReturnToMatch();
        return;
    }
    if (state_.IsShootout) {
        if (state_.Scored) {
            const int kicker = state_.Kicker;
            ++state_.ShootoutScore[kicker - 1];
            view_.ScoreText[kicker - 1] = std::to_string(state_.ShootoutScore[kicker - 1]);
        }
        if (ShootoutContinues(state_.KickNumber, state_.ShootoutScore[0],
                              state_.ShootoutScore[1])) {
            view_.TimerWait = false;
            view_.KickCaption = "Kick";
            view_.InstructText.clear();
            view_.Enabled = true;
            ++state_.KickNumber;
            std::swap(state_.Kicker, state_.Keeper);
            view_.InfoText = "Penalty Number " + std::to_string(state_.KickNumber);
            view_.ResultText.clear();
            hideAllTargets();
            SetUpKick();
            return;
        }
    }
    returning_ = true;
    ReturnToMatch();
}

ShootoutResult PenaltyGame::shootoutResult() const {
    const int s1 = state_.ShootoutScore[0];
    const int s2 = state_.ShootoutScore[1];
    return ShootoutResult{s1 > s2 ? 1 : s2 > s1 ? 2 : 0};
}

void PenaltyGame::ReturnToMatch() {
    // Written first: if the file cannot be written the error goes to the
    // screen, TimerWait stays on and the next tick tries again. Only once the
    // result is safely in the file does the timer stop, so the match is told
    // exactly once.
    if (resultFolder_) {
        if (state_.IsShootout)
            writeShootoutResult(*resultFolder_, shootoutResult());
        else
            writePenaltyResult(*resultFolder_, penaltyResult());
    }
    view_.TimerWait = false;
    state_.Finished = true;
    if (match_) {
        if (state_.IsShootout)
            match_->EndShootout();
        else
            match_->Endpenalty();
    }
}

bool PenaltyGame::queryClose() const {
    return state_.Finished || loadFailed_;
}

} // namespace kickdeck
