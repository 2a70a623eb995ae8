// The special commands, their buttons, the keyboard and the command bar.
#include <cctype>

#include "match/matchengine.h"

namespace kickdeck {

// Only translates the key, changing nothing: a command key counts while the matching button of the
// side in possession is lit. P has no button and depends on InputEnabled.
MatchClick keyClick(char32_t typed, const MatchState& state, const MatchView& view) {
    const int p = state.Possession;
    // Possession indexes the button arrays below, so any other value has to stop here.
    if (p != 1 && p != 2)
        return MatchClick::None;
    // Lower case is folded by hand, so a and A do the same; characters outside a to z pass
    // unchanged.
    if (typed >= U'a' && typed <= U'z')
        typed = typed - U'a' + U'A';
    switch (typed) {
    case U'1':
        return view.cmdAllOut[p].enabled ? MatchClick::AllOut : MatchClick::None;
    case U'2':
        return view.cmdPossession[p].enabled ? MatchClick::Possession : MatchClick::None;
    case U'3':
        return view.cmdOffside[p].enabled ? MatchClick::Offside : MatchClick::None;
    case U'4':
        return view.cmdSub[p][1].enabled ? MatchClick::Sub : MatchClick::None;
    case U'5':
        return view.cmdTime[p].enabled ? MatchClick::Time : MatchClick::None;
    case U'A':
        return view.cmdAttack[p].enabled ? MatchClick::Attack : MatchClick::None;
    case U'D':
        return view.cmdDefend[p].enabled ? MatchClick::Defend : MatchClick::None;
    case U'P':
        return state.InputEnabled ? MatchClick::RandomCard : MatchClick::None;
    default:
        return MatchClick::None;
    }
}

// Keys go through the same click methods as the buttons, so a human side's possession is checked
// there for the five special commands as well.
void MatchEngine::keyPress(char32_t typed) {
    if (!view_.enabled)
        return;
    const int p = state_.Possession;
    switch (keyClick(typed, state_, view_)) {
    case MatchClick::AllOut:
        cmdAllOutClick(p);
        break;
    case MatchClick::Possession:
        cmdPossessionClick(p);
        break;
    case MatchClick::Offside:
        cmdOffsideClick(p);
        break;
    case MatchClick::Sub:
        cmdSubClick(p);
        break;
    case MatchClick::Time:
        cmdTimeClick(p);
        break;
    case MatchClick::Attack:
        cmdAttackClick(p);
        break;
    case MatchClick::Defend:
        cmdDefendClick(p);
        break;
    case MatchClick::RandomCard: {
        // A fresh seed is taken for every try; 0 means that no card is face down, and then nothing
        // is turned.
        const int place = randomFaceDownPlace(true);
        if (place > 0)
            picClick(place);
        break;
    }
    case MatchClick::None:
        break;
    }
}

namespace {
// To be tested before a side is used as an index; slot 0 of the per-side arrays belongs to no
// side.
bool validSide(int side) {
    return side == 1 || side == 2;
}
} // namespace

// Possession needs no test here, because UpdateCommands lights the tactics buttons only for a
// human side that has the ball.
void MatchEngine::cmdAttackClick(int side) {
    if (validSide(side) && view_.enabled && view_.cmdAttack[side].enabled)
        setAttacking(side);
}

void MatchEngine::cmdDefendClick(int side) {
    if (validSide(side) && view_.enabled && view_.cmdDefend[side].enabled)
        setDefensive(side);
}

// UpdateCommands lights this button for both sides until it is used, so a lit button does not
// prove that the side may act. Hence the test for a human side in possession, here and in the
// other special commands.
void MatchEngine::cmdAllOutClick(int side) {
    if (!validSide(side) || !view_.enabled || !view_.cmdAllOut[side].enabled)
        return;
    if (state_.side(side).IsHuman && state_.Possession == side) {
        AllOutAttack();
        view_.cmdAllOut[side].enabled = false;
    }
}

void MatchEngine::cmdPossessionClick(int side) {
    if (!validSide(side) || !view_.enabled || !view_.cmdPossession[side].enabled)
        return;
    if (state_.side(side).IsHuman && state_.Possession == side) {
        KeepPossession();
        view_.cmdPossession[side].enabled = false;
    }
}

void MatchEngine::cmdOffsideClick(int side) {
    if (!validSide(side) || !view_.enabled || !view_.cmdOffside[side].enabled)
        return;
    if (state_.side(side).IsHuman && state_.Possession == side) {
        BreakOffsideTrap();
        view_.cmdOffside[side].enabled = false;
    }
}

void MatchEngine::cmdTimeClick(int side) {
    if (!validSide(side) || !view_.enabled || !view_.cmdTime[side].enabled)
        return;
    if (state_.side(side).IsHuman && state_.Possession == side) {
        view_.cmdTime[side].enabled = false;
        PlayForTime();
    }
}

void MatchEngine::cmdSubClick(int side) {
    // The lit buttons are always the first SubsLeft ones, so the first
    // tells whether any is lit.
    if (!validSide(side) || !view_.enabled || !view_.cmdSub[side][1].enabled)
        return;
    if (state_.side(side).IsHuman && state_.Possession == side) {
        // All four go out, so a second substitution has to wait for UpdateCommands. From 3 left,
        // one click leaves 2, and buttons 1 and 2 are then lit again.
        for (int k = 1; k <= 4; ++k)
            view_.cmdSub[side][k].enabled = false;
        Substitute();
    }
}

// Counts for the side in possession, human or computer, so it must run before possession can
// change.
void MatchEngine::countCommand(MatchCommand command) {
    ++stats_.commands[static_cast<size_t>(state_.Possession)][static_cast<size_t>(command)];
}

// The pending flag is what cardValues reads: 10 more on the challenge, 60 less on the shot. For
// level sides a Chance mark becomes 0 - 60 + 49 = -11, which any draw beats, while a Pass mark
// rises to 20. The used flag keeps the button out.
void MatchEngine::AllOutAttack() {
    SideState& me = state_.side(state_.Possession);
    countCommand(MatchCommand::AllOutAttack);
    me.AllOutPending = true;
    me.AllOutUsed = true;
    setCommentary(1, "");
    setCommentary(2, me.name, " are attacking hard here!");
    setCommentary(3, "");
    PaintBigScreen();
}

// Sets a pending flag for the cards to come and a used flag that keeps UpdateCommands from
// lighting the button again.
void MatchEngine::KeepPossession() {
    SideState& me = state_.side(state_.Possession);
    countCommand(MatchCommand::KeepPossession);
    me.KeepPossessionPending = true;
    me.KeepPossessionUsed = true;
    setCommentary(1, "");
    setCommentary(2, me.name, " maintain possession");
    setCommentary(3, "");
    PaintBigScreen();
}

// cardValues takes 25 off the shot value while this is pending. For level, defensive sides a
// Chance mark falls from 50 to 25, so it goes in 75 times in 100 instead of 50.
void MatchEngine::BreakOffsideTrap() {
    SideState& me = state_.side(state_.Possession);
    countCommand(MatchCommand::OffsideTrap);
    me.OffsideTrapPending = true;
    me.OffsideTrapUsed = true;
    setCommentary(1, "");
    setCommentary(2, me.name, " break the offside trap");
    setCommentary(3, "");
}

// Turns one more face-down card into an end-of-half card, which makes an early end of the period
// likelier.
void MatchEngine::PlayForTime() {
    SideState& me = state_.side(state_.Possession);
    countCommand(MatchCommand::PlayForTime);
    me.PlayForTimeUsed = true;
    setCommentary(1, "");
    setCommentary(2, me.name, " are playing for time");
    setCommentary(3, "");
    PaintBigScreen();
    // The search below would never end without a face-down card to convert. The command is spent
    // all the same, as PlayForTimeUsed is already set.
    if (cardsTotal() < 1)
        return;
    random_.reseed();
    for (;;) {
        const int place = random_.between(1, kCardPlaces);
        if (!state_.CardPlayed[place] && state_.CardKind[place] != EndOfHalf) {
            state_.CardKind[place] = EndOfHalf;
            break;
        }
    }
    // The converted card has left its old class, so the counts and their labels must be taken
    // again.
    CountCards();
}

// Exchanges the kind of one face-down card: an attacking side brings in a shot, a defensive one
// takes a shot out. The ranges of kinds below rely on the numeric order of the card constants.
void MatchEngine::Substitute() {
    SideState& me = state_.side(state_.Possession);
    countCommand(MatchCommand::Substitution);
    random_.reseed();
    // Comes off even when no card is left to exchange and the substitution is wasted.
    if (me.SubsLeft > 0)
        --me.SubsLeft;
    setCommentary(1, "");
    if (cardsTotal() <= 0) {
        setCommentary(2, me.name, " waste a sub");
    } else {
        const CardCounts& c = state_.counts;
        // Draws until a face-down card fits, so the caller must know that one exists; the counts
        // are tested first for that reason.
        auto drawPlace = [this](auto wanted) {
            for (;;) {
                const int place = random_.between(1, kCardPlaces);
                if (!state_.CardPlayed[place] && wanted(state_.CardKind[place]))
                    return place;
            }
        };
        // Redrawing keeps the relative odds of DrawCardKind: a BChance, with 580 numbers of 5000,
        // stays about 4.5 times as likely as a Goal, with 130.
        auto drawKind = [this](int low, int high) {
            for (;;) {
                const int kind = DrawCardKind();
                if (kind >= low && kind <= high)
                    return kind;
            }
        };
        auto notEndOfHalf = [](int kind) { return kind != EndOfHalf; };
        int place = 0;
        int kind = 0;
        if (me.Attacking) {
            // Passes and tackles give way first, so that a shot is not spent on making another;
            // without them any card but an end-of-half one may go.
            if (c.passes > 0 || c.tackles > 0)
                place = drawPlace([](int k) { return k >= Pass && k <= Tackle; });
            else
                place = drawPlace(notEndOfHalf);
            kind = drawKind(Goal, BChance);
        } else if (c.goals > 0 || c.chances > 0) {
            // With a goal or chance on the table, one is sure to be removed, because the new kind
            // starts at Pass.
            place = drawPlace([](int k) { return k >= Goal && k <= BChance; });
            kind = drawKind(Pass, Offside);
        } else {
            place = drawPlace(notEndOfHalf);
            kind = drawKind(Pass, Tackle);
        }
        state_.CardKind[place] = kind;
        CountCards();
        setCommentary(2, "Substitution by ", me.name);
    }
    setCommentary(3, "");
    PaintBigScreen();
}

// Brings buttons, tactics and boost bars in line with state_. At the end of a period it puts
// everything out and stops there, so a call with false is needed to light them again.
void MatchEngine::UpdateCommands(bool endOfPeriod) {
    if (endOfPeriod) {
        for (int s = 1; s <= 2; ++s) {
            for (int k = 1; k <= 4; ++k)
                view_.cmdSub[s][k].enabled = false;
            for (ButtonView* button :
                 {&view_.cmdTime[s], &view_.cmdAllOut[s], &view_.cmdAttack[s], &view_.cmdDefend[s],
                  &view_.cmdPossession[s], &view_.cmdOffside[s]})
                button->enabled = false;
            view_.lblTactics[s].visible = false;
            for (int level = 1; level <= 8; ++level)
                view_.shpBoost[s][level].visible = false;
            // The boost itself goes too, not just its bars: each point would otherwise still take
            // 3 off the values of the next period's cards.
            state_.side(s).Boost = 0;
        }
        return;
    }
    const int p = state_.Possession;
    for (int s = 1; s <= 2; ++s) {
        const SideState& side = state_.side(s);
        // With SubsLeft at 2, buttons 1 and 2 are lit; cmdSubClick relies on this order when it
        // tests the first alone.
        for (int k = 1; k <= 4; ++k)
            view_.cmdSub[s][k].enabled = side.SubsLeft >= k;
        // The one-time commands follow their used flags for both sides, whoever has the ball; the
        // click methods check possession.
        view_.cmdTime[s].enabled = !side.PlayForTimeUsed;
        view_.cmdAllOut[s].enabled = !side.AllOutUsed;
        view_.cmdPossession[s].enabled = !side.KeepPossessionUsed;
        view_.cmdOffside[s].enabled = !side.OffsideTrapUsed;
        // Cyan marks the tactic in force and white the other.
        view_.cmdAttack[s].back = side.Attacking ? matchcolour::Cyan : matchcolour::White;
        view_.cmdDefend[s].back = side.Attacking ? matchcolour::White : matchcolour::Cyan;
        const bool ownMove = s == p && side.IsHuman;
        view_.cmdAttack[s].enabled = ownMove;
        view_.cmdDefend[s].enabled = ownMove;
        // A Boost of 3 shows bars 1 to 3; beyond 8 nothing more is shown.
        for (int level = 1; level <= 8; ++level)
            view_.shpBoost[s][level].visible = side.Boost >= level;
        view_.lblTactics[s].visible = s == p;
    }
}

} // namespace kickdeck
