// Kick-offs, the end of a period, away goals, the shoot-out and the end of
// the match.
#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "match/matchengine.h"
#include "teams/matchresultfile.h"

namespace kickdeck {

namespace {
// Moves a match from one period to the next through a single button whose caption decides what the
// next click does. cmdKickOffClick deals a new period, starts the shoot-out or ends the match;
// EndPeriod closes a period and picks the next caption from the score, the period number and the
// competition's rules. The shoot-out goes out through a PenaltyLink and comes back through
// EndShootout or cancelShootout, with the view disabled in between. EndMatch writes a result or
// offers a replay, and Leaving is set before the host is called.
constexpr const char* kEndGame = "End Game";
}

// The caption is state as well as text: a click on "End Game" finishes the match before Period is
// touched. After period 3 with a shoot-out due, Period goes to 4 and no cards are dealt.
void MatchEngine::cmdKickOffClick() {
    if (!view_.enabled || !view_.cmdKickOffVisible)
        return;
    if (view_.cmdKickOffCaption == kEndGame) {
        EndMatch();
        return;
    }
    const int before = state_.Period;
    ++state_.Period;
    if (before == 3 && state_.Shootout) {
        StartShootout();
        return;
    }
    ShowCardBacks();
    DealCards();
    view_.countsVisible = true;
    // With KickOffSide 1, side 1 starts period 1, side 2 starts period 2 and side 1 starts extra
    // time.
    state_.Possession = state_.Period == 2 ? OtherSide(state_.KickOffSide) : state_.KickOffSide;
    PaintBigScreen();
    setCommentary(1, "");
    setCommentary(2, state_.side(state_.Possession).name, " start the match");
    setCommentary(3, "");
    setDefensive(1);
    setDefensive(2);
    // Needs Possession to be set already: it opens input or starts the computer's delay for that
    // side.
    NextTurn();
    view_.cmdKickOffVisible = false;
    view_.lblHalfNo.text = state_.Period > 2 ? "ET" : std::to_string(state_.Period);
    view_.lblHalfNo.visible = true;
}

void MatchEngine::EndPeriod() {
    // Input and both timers stop first, so that neither a click nor a waiting computer move turns
    // another card in the finished period.
    state_.InputEnabled = false;
    UpdateCommands(true);
    view_.timerDelay = false;
    view_.timerAIRun = false;

    SideState& one = state_.side(1);
    SideState& two = state_.side(2);
    // A golden goal has already written its commentary, so this branch leaves the three lines
    // alone and only offers the end of the match.
    if (state_.MatchOver) {
        view_.cmdKickOffCaption = kEndGame;
        view_.cmdKickOffVisible = true;
        view_.pointer = MousePointer::Arrow;
        refreshCardPlaces();
        return;
    }

    bool decided = false;
    if (one.Score == two.Score && state_.Period == 2 && isSecondLeg(state_.CompetitionName) &&
        state_.AwayGoals) {
        // With the scores level at S, a1 - a2 comes to the two first-leg scores added together,
        // minus S. At 3-3 with first-leg scores of 1 and 1, a1 is 4 and a2 is 5, so side 2 wins.
        // Had they added up to 3, a1 and a2 would be equal and the usual choice for a level score
        // would follow.
        const int a1 = one.Score + two.FirstLegScore;
        const int a2 = 2 * two.Score - one.FirstLegScore;
        if (a1 != a2) {
            const int winner = a1 > a2 ? 1 : 2;
            // The labels keep the level aggregate; the extra goal only
            // carries the decision into the result.
            ++state_.side(winner).Score;
            view_.cmdKickOffCaption = kEndGame;
            setCommentary(1, "");
            setCommentary(2, state_.side(winner).name, " win on away goals!");
            decided = true;
        }
    }
    if (!decided) {
        const bool level = one.Score == two.Score;
        // Period 1 leads to a second half whatever the score. After period 2 a golden goal goes
        // before plain extra time, and with neither set a level match ends there, even if Shootout
        // is on.
        if (state_.Period == 1)
            view_.cmdKickOffCaption = "Start 2nd Half";
        else if (!level)
            view_.cmdKickOffCaption = kEndGame;
        else if (state_.Period == 2)
            view_.cmdKickOffCaption = state_.GoldenGoal  ? "Start Golden Goal"
                                      : state_.ExtraTime ? "Start Extra Time"
                                                         : kEndGame;
        else
            view_.cmdKickOffCaption = state_.Shootout ? "Begin Shoot-out" : kEndGame;
        setCommentary(1, "");
        setCommentary(2, state_.Period == 1   ? "Half Time"
                         : state_.Period == 2 ? "Full Time"
                                              : "End Of Extra Time");
    }
    setCommentary(3, "");
    view_.cmdKickOffVisible = true;
    view_.lblHalfNo.visible = false;
    view_.shpBigScreen = matchcolour::White;
    view_.lblCommentary[2].fore = matchcolour::Black;
    view_.pointer = MousePointer::Arrow;
    refreshCardPlaces();
}

void MatchEngine::StartShootout() {
    PenaltyRequest request;
    request.Kicker = state_.Possession;
    request.IsShootout = true;
    request.SideName[0] = state_.side(1).name;
    request.SideName[1] = state_.side(2).name;
    request.IsHuman[0] = state_.side(1).IsHuman;
    request.IsHuman[1] = state_.side(2).IsHuman;
    try {
        penalty_->writeRequest(request);
    } catch (const std::exception& error) {
        // Nothing was handed over: stay before the shoot-out so the player
        // can try again.
        reportError(error);
        // cmdKickOffClick has already raised Period to 4; back at 3, the next click meets the
        // shoot-out test again.
        state_.Period = 3;
        return;
    }
    view_.penaltyRequested = true;
    view_.penaltyIsShootout = true;
    view_.enabled = false;
}

void MatchEngine::EndShootout() {
    if (!view_.penaltyRequested || !view_.penaltyIsShootout)
        return;
    int winner = 0;
    try {
        winner = penalty_->readShootoutResult().Winner;
        // Thrown inside the try, so a number out of range takes the same way back as a file that
        // cannot be read. The winner is used as a side index below.
        if (winner != 1 && winner != 2)
            throw FileError(std::string(PenaltyFileName), 1, "the winning side, 1 or 2");
    } catch (const std::exception& error) {
        // Without a winner the match goes back to before the shoot-out.
        reportError(error);
        cancelShootout();
        return;
    }
    // The shoot-out counts as one extra goal: 2-2 won by side 1 becomes 3-2, so the final score
    // has a winner.
    ++state_.side(winner).Score;
    view_.lblScore[winner].text = std::to_string(state_.side(winner).Score);
    setCommentary(1, "");
    setCommentary(2, state_.side(winner).name, " won the shoot-out!");
    setCommentary(3, "");
    view_.penaltyRequested = false;
    view_.enabled = true;
    view_.cmdKickOffVisible = true;
    view_.cmdKickOffCaption = kEndGame;
}

void MatchEngine::cancelShootout() {
    if (!view_.penaltyRequested || !view_.penaltyIsShootout)
        return;
    view_.penaltyRequested = false;
    view_.enabled = true;
    state_.Period = 3;
    view_.cmdKickOffCaption = "Begin Shoot-out";
    view_.cmdKickOffVisible = true;
}

void MatchEngine::EndMatch() {
    if (modeWord_ == "Tournament") {
        try {
            writeMatchResult(programFolder_, state_.side(1).Score, state_.side(2).Score);
        } catch (const std::exception& error) {
            // The championship would read a stale result: stay on "End Game"
            // so the player can try again.
            reportError(error);
            return;
        }
        // With Leaving set, userClose returns at once, so closing the window does not also report
        // a close by the player.
        state_.Leaving = true;
        view_.closeRequested = true;
        host_.EndGame();
        return;
    }
    if (messages_.question("Game Finished", "Play again?")) {
        // Period 0 makes the next click on the button start period 1.
        state_.Period = 0;
        state_.side(1).Score = 0;
        state_.side(2).Score = 0;
        view_.lblScore[1].text = "0";
        view_.lblScore[2].text = "0";
        view_.lblTactics[1].visible = false;
        view_.lblTactics[2].visible = false;
        state_.InputEnabled = false;
        view_.cmdKickOffCaption = "Kick-Off";
        setCommentary(1, "");
        setCommentary(2, "Ready For Kick-Off");
        setCommentary(3, "");
        try {
            SetUpMatch();
        } catch (const std::exception& error) {
            // The set-up is gone: the match cannot be replayed.
            reportError(error);
            state_.Leaving = true;
            view_.closeRequested = true;
            host_.showTitle();
            return;
        }
        ShowCardBacks();
        return;
    }
    state_.Leaving = true;
    view_.closeRequested = true;
    host_.showTitle();
}

void MatchEngine::userClose() {
    if (state_.Leaving)
        return;
    view_.pointer = MousePointer::Arrow;
    view_.timerDelay = false;
    view_.timerAIRun = false;
    state_.Leaving = true;
    host_.matchClosedByUser();
}

} // namespace kickdeck
