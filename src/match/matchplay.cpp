// Turning a card and what follows from it.
#include <algorithm>
#include <cctype>

#include "base/fileerror.h"
#include "match/matchengine.h"

namespace kickdeck {

namespace {

// Turns one card and carries its result through to the next turn. picClick lets a player's click
// through to PlayCard, which finds the outcome, scores a goal and leaves commentary, boosts and
// possession to ResolveOutcome; CountCards and NextTurn then prepare the next card. A penalty
// leaves this path: startPenalty hands it over and disables the view until Endpenalty or
// cancelPenalty resumes play. Possession names the side that turned the card until ResolveOutcome
// changes it, so steps that act on that side have to come earlier.
struct ShotLine {
    const char* text;
    const char* picture;
};

// Entry 0 is a filler in each of these tables, because the draws in ResolveOutcome start at 1 and
// are used as indexes directly. Tables of five go with v (1 to 4), tables of four with w (1 to 3);
// a longer or shorter table needs its draw changed too.
constexpr ShotLine kGoalCard[5] = {
    {"", ""},
    {"Striker has an open goal!", "GoalOpenCard.gif"},
    {"One on one with the keeper!", "Goal1on1Card.gif"},
    {"Keeper committed, free header on the far post!", "GoalHeaderCard.gif"},
    {"Ball is stabbed at goal from 6 yards!", "GoalScrambleCard.gif"},
};
constexpr ShotLine kChance[5] = {
    {"", ""},
    {"Shot from inside the box!", "ChanceNormalCard.gif"},
    {"Ball is headed at the goal!", "ChanceHeaderCard.gif"},
    {"Rifled shot from the edge of the box!", "ChanceLongShotCard.gif"},
    {"Ball is blasted at goal from an acute angle!", "ChanceAcuteCard.gif"},
};
constexpr ShotLine kPoorChance[5] = {
    {"", ""},
    {"Free kick from the edge of the area", "BChanceFreeKickCard.gif"},
    {"An optimistic long range effort", "BChanceLongShotCard.gif"},
    {"Half volley from outside the box", "BChanceNormalCard.gif"},
    {"Looping header from the edge of the box", "BChanceHeaderCard.gif"},
};
constexpr const char* kMiss[4] = {"", "The keeper makes a good save",
                                  "The ball goes wide of the target", "That's gone over the bar"};
constexpr const char* kPass[5] = {"", "Excellent long range pass", "The ball is passed short",
                                  "Ball is passed safely along the ground",
                                  "Quick 1 touch pass from midfield"};
// v = 2 names the team, so it is built where it is used.
constexpr const char* kRiskyPass[5] = {"", "Risky long pass.", "Bad pass by ",
                                       "Optimistic long ball towards the wing",
                                       "Player is pressured into a pass"};
constexpr const char* kPassArrives[4] = {"", "Ball is picked up by a team-mate",
                                         "The ball reaches its destination",
                                         "The ball is controlled"};
constexpr const char* kPassLost[4] = {"", "Well intercepted by the opposition",
                                      "Pass is received and given away", "Ball goes out of play"};
constexpr const char* kTackle[5] = {"", "Challenged for the ball", "Sliding tackle made",
                                    "Opponent attempts to push the player off the ball",
                                    "Tussle for the ball in midfield"};
constexpr const char* kRedCard[4] = {"", "Dangerous 2 footed tackle!",
                                     "That's an elbowing off the ball!!",
                                     "A second yellow card..."};
constexpr const char* kPenalty[5] = {
    "", "That's a push in the penalty box!", "Bad tackle in the penalty box!",
    "Blatant handball in the penalty box!", "Striker is brought down in the box!"};

constexpr const char* kGoldenGoal = "Golden goal! They win the match!";

// A team name in capitals. Names come from Windows-1252 team files, so besides
// the ASCII letters the accented Latin letters of that code page have capitals
// too; each keeps its UTF-8 length, so the line is built in place.
void appendCapitals(std::string& out, std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) {
        // Where char is signed, bytes above 0x7F would be negative, pass the ASCII test and reach
        // toupper, which does not accept such values.
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(std::toupper(b)));
            continue;
        }
        // A lead byte at the very end of the name has no second byte to look at, so it falls
        // through and is copied as it is.
        if (i + 1 < name.size()) {
            const auto c = static_cast<unsigned char>(name[i + 1]);
            // Capitals lie 0x20 below the small letters here: e-acute, C3 A9, becomes C3 89. C3 B7
            // is left out because it is the division sign.
            if (b == 0xC3 && c >= 0xA0 && c <= 0xBE && c != 0xB7) { // a-grave to thorn
                out.push_back(static_cast<char>(b));
                out.push_back(static_cast<char>(c - 0x20));
                ++i;
                continue;
            }
            // This capital has a different lead byte, so both bytes are replaced instead of
            // lowering the second one.
            if (b == 0xC3 && c == 0xBF) { // y-diaeresis
                out.append("\xC5\xB8");
                ++i;
                continue;
            }
            // These capitals come directly before their small letters: C5 A1 becomes C5 A0.
            if (b == 0xC5 && (c == 0xA1 || c == 0x93 || c == 0xBE)) { // s-caron, oe, z-caron
                out.push_back(static_cast<char>(b));
                out.push_back(static_cast<char>(c - 1));
                ++i;
                continue;
            }
        }
        out.push_back(name[i]);
    }
}

} // namespace

// PlayCard repeats only the range check, so this is where a click on a turned card, or one made
// out of turn, is dropped.
void MatchEngine::picClick(int place) {
    if (place < 1 || place > kCardPlaces || !view_.enabled)
        return;
    if (state_.InputEnabled && !state_.CardPlayed[place])
        PlayCard(place);
}

// Cyan marks the stance in force and white the other one, so the flag and both button colours have
// to change together.
void MatchEngine::setDefensive(int side) {
    state_.side(side).Attacking = false;
    view_.cmdAttack[side].back = matchcolour::White;
    view_.cmdDefend[side].back = matchcolour::Cyan;
}

void MatchEngine::setAttacking(int side) {
    state_.side(side).Attacking = true;
    view_.cmdAttack[side].back = matchcolour::Cyan;
    view_.cmdDefend[side].back = matchcolour::White;
}

// The scorer drops back to defence. This also matters for UpdateBoost: if the ball then goes over,
// Attacking is already false and the opponents get no counter-attack boost.
void MatchEngine::goalFor(int side) {
    ++state_.side(side).Score;
    setDefensive(side);
    ShowScores();
}

// Works for the side in possession and does not look at InputEnabled or CardPlayed, so callers
// have to pass a place that is still face down.
void MatchEngine::PlayCard(int place) {
    if (place < 1 || place > kCardPlaces)
        return;
    const int m = state_.Possession;
    const int o = OtherSide(m);
    SideState& me = state_.side(m);
    SideState& them = state_.side(o);

    // The values are taken before AllOutPending is cleared, so the pending flag is still up for
    // this card and gone for the next.
    const CardValues values = cardValues(me, them);
    me.AllOutPending = false;

    view_.timerDelay = false;
    state_.CardPlayed[place] = true;
    // Drawn for every kind of card, though only the cards with odds use it. An injury's 1 to 3 is
    // therefore the second draw, not the first.
    const int u = random_.between(1, 100);

    Outcome outcome = Outcome::None;
    const int kind = state_.CardKind[place];
    // An offside card met by a pending trap is played again below as a goal card and counted then;
    // counting it here too would make two cards out of one.
    if (kind != Offside || !me.OffsideTrapPending) {
        ++stats_.cardsTurned[static_cast<size_t>(kind)];
        if (state_.Period >= 1 && state_.Period <= 3)
            ++stats_.turnsPerPeriod[static_cast<size_t>(state_.Period)];
    }
    switch (kind) {
    case Goal:
        outcome = Outcome::GoalCard;
        break;
    case Chance:
    case BChance:
    case Pass:
    case BPass:
    case Tackle: {
        // The draw has to beat the mark: with a mark of 60, 61 to 100 gives card.won and 1 to 60
        // gives card.lost. The second draw below picks by outcome number, so RidesTheTackle and
        // FoulGiven must stay neighbours in the enumeration, in that order.
        const DrawnCard& card = *drawnCard(kind);
        outcome = u > card.mark(values) ? card.won : card.lost;
        // Past the tackle, a second draw says whether the attacker rode it
        // or was fouled.
        if (outcome == Outcome::RidesTheTackle)
            outcome = static_cast<Outcome>(random_.between(outcomeNumber(Outcome::RidesTheTackle),
                                                           outcomeNumber(Outcome::FoulGiven)));
        break;
    }
    case Injury:
        // A side with no substitutes left stays at zero and loses the skill all the same.
        if (me.SubsLeft > 0)
            --me.SubsLeft;
        ReduceSkill(random_.between(1, 3));
        setCardPicture(place, "InjuryCard.gif");
        outcome = Outcome::Injury;
        break;
    case RedCard:
        if (me.SubsLeft > 0)
            --me.SubsLeft;
        // ReduceSkill acts on the side in possession, so it has to run before ResolveOutcome can
        // hand the ball over.
        ReduceSkill(random_.between(4, 8));
        setCardPicture(place, "RedCard.gif");
        outcome = Outcome::RedCard;
        break;
    case Penalty:
        setCardPicture(place, "PenaltyCard.gif");
        // startPenalty resolves the card and either waits for the kick or starts the next turn
        // itself, so nothing below may run for it.
        startPenalty(place);
        return;
    case Offside:
        if (me.OffsideTrapPending) {
            // Breaking the trap turns the offside into a clear run on goal.
            state_.CardKind[place] = Goal;
            // The place now holds a goal card, so this second pass takes the Goal case and cannot
            // come back here.
            PlayCard(place);
            return;
        }
        setCardPicture(place, "OffsideCard.gif");
        outcome = Outcome::Offside;
        break;
    // The period ends without an outcome: ResolveOutcome and NextTurn are skipped, and the pending
    // commands are dropped so that they don't carry over into the next period.
    case EndOfHalf:
    default:
        setCardPicture(place, "EndOfHalfCard.gif");
        me.KeepPossessionPending = false;
        me.OffsideTrapPending = false;
        EndPeriod();
        refreshCardPlaces();
        return;
    }

    // The goal is added before ResolveOutcome, which may end the match on a golden goal and should
    // find the final score in place.
    if (isGoal(outcome))
        goalFor(m);
    ResolveOutcome(outcome, keepsBall(outcome) ? m : o, place);
    state_.side(state_.Possession).OffsideTrapPending = false;
    // After a golden goal EndPeriod has already run, and NextTurn would open input or start the
    // computer's timer again.
    if (!state_.MatchOver) {
        CountCards();
        NextTurn();
    }
    refreshCardPlaces();
}

void MatchEngine::startPenalty(int place) {
    const int m = state_.Possession;
    PenaltyRequest request;
    request.Kicker = m;
    request.IsShootout = false;
    // Kept because ResolveOutcome below may pass the ball to the other side, after which
    // Possession no longer tells who takes the kick.
    penaltyKicker_ = m;
    request.SideName[0] = state_.side(1).name;
    request.SideName[1] = state_.side(2).name;
    request.IsHuman[0] = state_.side(1).IsHuman;
    request.IsHuman[1] = state_.side(2).IsHuman;
    bool written = true;
    try {
        penalty_->writeRequest(request);
    } catch (const std::exception& error) {
        reportError(error);
        written = false;
    }
    ResolveOutcome(Outcome::PenaltyKick, OtherSide(m), place);
    view_.timerDelay = false;
    view_.pointer = MousePointer::Arrow;
    state_.InputEnabled = false;
    refreshCardPlaces();
    if (!written) {
        // Without the hand-off file the kick cannot be taken: it counts as
        // missed and play goes on.
        resumeAfterPenalty(m, false);
        return;
    }
    view_.penaltyRequested = true;
    view_.penaltyIsShootout = false;
    // While the view is disabled picClick ignores clicks; resumeAfterPenalty enables it again.
    view_.enabled = false;
}

// Ignored unless a single penalty is waiting, so a second call or one meant for a shoot-out
// changes nothing.
void MatchEngine::Endpenalty() {
    if (!view_.penaltyRequested || view_.penaltyIsShootout)
        return;
    PenaltyResult result;
    try {
        result = penalty_->readPenaltyResult();
        // The kicker becomes a side index in goalFor, so any other number is treated like an
        // unreadable file: a miss by the side remembered in penaltyKicker_.
        if (result.Kicker != 1 && result.Kicker != 2)
            throw FileError(std::string(PenaltyFileName), 2, "the kicker, 1 or 2");
    } catch (const std::exception& error) {
        // A result that cannot be read counts as a missed kick, so the match
        // can go on.
        reportError(error);
        result = PenaltyResult{false, penaltyKicker_};
    }
    resumeAfterPenalty(result.Kicker, result.Scored);
}

void MatchEngine::cancelPenalty() {
    if (!view_.penaltyRequested || view_.penaltyIsShootout)
        return;
    resumeAfterPenalty(penaltyKicker_, false);
}

// Shared end of a penalty, whether it was taken, cancelled or never handed over. The request is
// cleared first, which turns a repeated answer away.
void MatchEngine::resumeAfterPenalty(int kicker, bool scored) {
    view_.penaltyRequested = false;
    if (scored)
        goalFor(kicker);
    view_.enabled = true;
    CountCards();
    // ResolveOutcome ran before the kick and could not know about this goal, so the golden goal
    // rule is applied again here.
    if (state_.Period == 3 && state_.GoldenGoal && scored) {
        setCommentary(3, kGoldenGoal);
        state_.MatchOver = true;
        EndPeriod();
    } else {
        NextTurn();
    }
    refreshCardPlaces();
}

// Skill never falls below 1: a side at 5 that loses 8 ends at 1, not -3.
void MatchEngine::ReduceSkill(int amount) {
    SideState& me = state_.side(state_.Possession);
    me.Skill -= amount;
    if (me.Skill <= 0)
        me.Skill = 1;
    refreshSkillLabels();
}

// Writes the commentary, then settles boosts and possession. ballSide is the side due to have the
// ball next, but a pending KeepPossession overrides it. Pictures for injury, red card, penalty and
// offside are set by PlayCard, so those cases write text only.
void MatchEngine::ResolveOutcome(Outcome outcome, int ballSide, int place) {
    lastOutcome_ = outcome;
    if (outcome != Outcome::None)
        ++stats_.outcomes[static_cast<size_t>(outcomeNumber(outcome))];
    const int m = state_.Possession;
    const int o = OtherSide(m);
    SideState& me = state_.side(m);

    random_.reseed();
    // Both numbers are drawn for every outcome, whichever of them its text uses.
    const int v = random_.between(1, 4);
    const int w = random_.between(1, 3);

    switch (outcome) {
    case Outcome::GoalCard:
    case Outcome::ChanceTaken:
    case Outcome::ChanceMissed:
    case Outcome::PoorChanceTaken:
    case Outcome::PoorChanceMissed: {
        const ShotLine& line = outcome == Outcome::GoalCard ? kGoalCard[v]
                               : outcome == Outcome::ChanceTaken || outcome == Outcome::ChanceMissed
                                   ? kChance[v]
                                   : kPoorChance[v];
        setCommentary(1, line.text);
        setCardPicture(place, line.picture);
        if (isGoal(outcome)) {
            // Built inside the label's own string, so its storage can be used again for the next
            // goal.
            std::string& text = view_.lblCommentary[2].text;
            text.assign("GOAL FOR ");
            appendCapitals(text, me.name);
            text.append("!!");
        } else {
            setCommentary(2, kMiss[w]);
        }
        break;
    }
    case Outcome::PassArrives:
    case Outcome::PassLost:
        setCommentary(1, kPass[v]);
        setCommentary(2, keepsBall(outcome) ? kPassArrives[w] : kPassLost[w]);
        setCardPicture(place, "PassCard.gif");
        break;
    case Outcome::RiskyPassArrives:
    case Outcome::RiskyPassLost:
        if (v == 2)
            setCommentary(1, kRiskyPass[2], me.name);
        else
            setCommentary(1, kRiskyPass[v]);
        setCommentary(2, keepsBall(outcome) ? kPassArrives[w] : kPassLost[w]);
        setCardPicture(place, "BPassCard.gif");
        break;
    case Outcome::Tackled:
        setCommentary(1, kTackle[v]);
        setCommentary(2, "The tackle is successful");
        setCardPicture(place, "TackleCard.gif");
        break;
    case Outcome::RidesTheTackle:
        setCommentary(1, kTackle[v]);
        setCommentary(2, "The attacker rides the tackle");
        setCardPicture(place, "TackleRideCard.gif");
        break;
    case Outcome::FoulGiven:
        setCommentary(1, kTackle[v]);
        setCommentary(2, "Referee blows for a foul");
        setCardPicture(place, "TackleFoulCard.gif");
        break;
    case Outcome::Injury:
        setCommentary(1, "A player is grounded in pain...");
        setCommentary(2, "It's an injury");
        break;
    case Outcome::RedCard:
        setCommentary(1, kRedCard[w]);
        setCommentary(2, "RED CARD!");
        break;
    case Outcome::PenaltyKick:
        setCommentary(1, kPenalty[v]);
        setCommentary(2, "PENALTY KICK!");
        break;
    case Outcome::Offside:
        setCommentary(1, v <= 2 ? "The defence move up with good timing"
                                : "Poorly timed through-ball");
        setCommentary(2, "That's an offside decision");
        break;
    case Outcome::None:
        break;
    }

    // Runs while Possession still names the side that turned the card; the change comes further
    // down.
    PaintBigScreen();

    if (isGoal(outcome) && state_.Period == 3 && state_.GoldenGoal) {
        setCommentary(3, kGoldenGoal);
        state_.MatchOver = true;
        EndPeriod();
        // The match is over, so possession and boosts stay as they are and the golden goal line is
        // not overwritten.
        return;
    }

    // The command works once: the ball stays even after an outcome that loses it, and the boost
    // grows as if it had been kept.
    if (me.KeepPossessionPending) {
        setCommentary(3, me.name,
                      keepsBall(outcome) ? " have possession again." : " re-take possession.");
        me.KeepPossessionPending = false;
        UpdateBoost(true);
    } else if (ballSide == o) {
        setCommentary(3, state_.side(o).name, " have possession.");
        // Has to come before the change of Possession, because UpdateBoost takes the losing side
        // from it.
        UpdateBoost(false);
        state_.Possession = o;
    } else {
        setCommentary(3, me.name, " have possession again.");
        UpdateBoost(true);
    }
}

// Keeping the ball adds 1 up to a limit of 8, so 7 becomes 8 and 8 stays. Losing it sets the loser
// to 0 and gives the opponents a fresh value, 2 or 0, whatever they had before.
void MatchEngine::UpdateBoost(bool kept) {
    SideState& me = state_.side(state_.Possession);
    SideState& them = state_.side(OtherSide(state_.Possession));
    if (kept) {
        me.Boost = std::min(me.Boost + 1, 8);
    } else {
        me.Boost = 0;
        // Losing the ball while attacking hands the opponent a counter-attack.
        them.Boost = me.Attacking ? 2 : 0;
    }
}

// Hands the turn to whichever side Possession names, so possession must be settled first. A human
// gets the cards opened; for the computer they stay closed and the delay timer starts from step 1.
void MatchEngine::NextTurn() {
    UpdateCommands();
    if (state_.side(state_.Possession).IsHuman) {
        state_.InputEnabled = true;
        view_.pointer = MousePointer::Arrow;
    } else {
        state_.CpuStep = 1;
        view_.pointer = MousePointer::Hourglass;
        state_.InputEnabled = false;
        view_.timerDelay = true;
        // PlayCard can switch timerDelay off and this method on again within one event, which
        // leaves the flag looking unchanged; the counter still shows that a new delay began.
        ++view_.timerDelayStarts;
    }
    refreshCardPlaces();
}

} // namespace kickdeck
