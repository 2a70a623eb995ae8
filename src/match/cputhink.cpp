// The computer's turn: a few paced steps of judgement, then a card.
#include "match/matchengine.h"

namespace kickdeck {

namespace {

// What the computer weighs up, worked out afresh at every step.
struct Judgement {
    // Skill bands map to how often the side considers its special commands; judge overwrites this
    // default at once.
    int threshold = 5;
    int e = 0;
    bool rich = false;     // rich in shots
    bool enough = false;   // enough shots
    bool stronger = false; // the opponent is at least as strong
    bool weaker = false;
    bool safe = false;
    bool content = false;
    bool level = false;
    bool defend = false;
};

// Strength here is bare Skill: Boost, pending commands and tactics, which cardValues does count,
// play no part.
Judgement judge(const MatchState& state) {
    const int m = state.Possession;
    const int o = OtherSide(m);
    const SideState& me = state.side(m);
    const SideState& them = state.side(o);
    Judgement j;
    // CpuThink skips the commands when a draw from 1 to 10 exceeds this. A side of Skill 65 weighs
    // them up in 5 turns of 10, one of 70 in 6, and one above 90 in every turn.
    j.threshold = me.Skill < 66 ? 5 : me.Skill <= 75 ? 6 : me.Skill <= 90 ? 8 : 10;
    const int d = state.counts.goals + state.counts.chances;
    j.e = state.counts.total();
    // With 5 goals and chances left, a total of 9 is rich and 10 is not. When d is 0, both this
    // and enough are false, whatever the total.
    j.rich = j.e < 2 * d;
    j.enough = 2 * j.e < 7 * d; // e < 3.5 d
    j.stronger = them.Skill >= me.Skill;
    j.weaker = them.Skill < me.Skill;
    const int lead = me.Score - them.Score;
    // A side four or more goals behind an opponent at least as strong is treated like one that
    // leads: it counts as safe and content, and so defends.
    j.safe = lead >= 2 || (lead <= -4 && j.stronger);
    j.content = lead >= 1 || (lead <= -4 && j.stronger);
    j.level = lead == 0;
    if (lead == 0 && state.AwayGoals && isSecondLeg(state.CompetitionName)) {
        const SideState& one = state.side(1);
        const SideState& two = state.side(2);
        const int a1 = one.Score + two.FirstLegScore;
        const int a2 = 2 * two.Score - one.FirstLegScore;
        const int own = m == 1 ? a1 : a2;
        const int other = m == 1 ? a2 : a1;
        if (own > other) {
            j.content = true;
            j.level = false;
        } else if (own < other) {
            j.content = false;
            j.level = false;
        }
        j.safe = false;
    }
    // Level at 70 against 80 does not defend yet; against 81 it does.
    j.defend = j.content || (j.level && them.Skill > me.Skill + 10);
    return j;
}

} // namespace

// CpuStep tells what the pause was for: past the command steps a card is due, otherwise the
// thinking starts or goes on.
void MatchEngine::timerDelayTick() {
    view_.timerDelay = false;
    if (!view_.enabled || state_.Period < 1)
        return;
    if (state_.CpuStep > 3) {
        const int place = randomFaceDownPlace(false);
        if (place > 0)
            PlayCard(place);
    } else {
        CpuThink();
    }
}

void MatchEngine::timerAIRunTick() {
    if (!view_.enabled) {
        view_.timerAIRun = false;
        return;
    }
    CpuThink();
}

// Steps without a command run on within one call. A command ends the call and starts timerAIRun,
// so that its commentary stays up until the next tick.
void MatchEngine::CpuThink() {
    view_.timerAIRun = false;
    for (;;) {
        const Judgement j = judge(state_);
        const int m = state_.Possession;
        SideState& me = state_.side(m);

        if (state_.CpuStep == 1) {
            const int r = random_.between(1, 10);
            // Jumping to 5 takes the default branch in this same pass, so no command is issued
            // this turn.
            if (j.threshold < r)
                state_.CpuStep = 5;
        }

        bool issued = false;
        switch (state_.CpuStep) {
        case 1:
            if (me.SubsLeft >= 1) {
                if (state_.Period == 1) {
                    // The coin is tossed only when the position calls for a change.
                    if (!j.enough && !j.defend && !j.stronger && random_.between(1, 2) == 1) {
                        setAttacking(m);
                        Substitute();
                        issued = true;
                    }
                } else if ((j.enough && j.safe) || (j.enough && j.stronger && j.defend)) {
                    // The tactic comes before Substitute, which chooses the cards to exchange by
                    // me.Attacking.
                    setDefensive(m);
                    Substitute();
                    issued = true;
                } else if ((j.weaker && j.level) || (!j.level && !j.content)) {
                    setAttacking(m);
                    Substitute();
                    issued = true;
                }
            }
            break;
        case 2:
            // PlayForTime adds an end-of-half card, so it is for a side happy with the score, and
            // not in period 1.
            if (!me.PlayForTimeUsed && state_.Period > 1 &&
                (j.safe || (j.stronger && j.defend) || (j.defend && j.e < 11))) {
                PlayForTime();
                issued = true;
            }
            break;
        case 3:
            if (state_.Period == 1) {
                if (!j.defend && !me.AllOutUsed && j.rich && random_.between(1, 2) == 2) {
                    AllOutAttack();
                    issued = true;
                }
            } else if (!j.defend) {
                if (j.rich && !me.AllOutUsed) {
                    AllOutAttack();
                    issued = true;
                } else if (j.enough && j.e <= 10 && !me.AllOutUsed) {
                    AllOutAttack();
                    issued = true;
                } else if (j.enough && !me.OffsideTrapUsed) {
                    // This is reached when All Out Attack is spent, or when enough shots are
                    // spread over more than 10 cards.
                    BreakOffsideTrap();
                    issued = true;
                }
            }
            break;
        case 4:
            if (state_.Period >= 2 && !me.KeepPossessionUsed &&
                (j.e <= 6 || j.rich || (j.enough && j.e <= 11))) {
                KeepPossession();
                issued = true;
            }
            break;
        default: // 5: the tactic, then the card after the pause
            if (j.defend || (j.stronger && j.level))
                setDefensive(m);
            else
                setAttacking(m);
            view_.timerDelay = true;
            ++view_.timerDelayStarts;
            return;
        }

        // The step moves on before the return; otherwise the next tick would repeat the same step
        // and could spend a second substitution.
        ++state_.CpuStep;
        if (issued) {
            view_.timerAIRun = true;
            ++view_.timerAIRunStarts;
            return;
        }
    }
}

} // namespace kickdeck
