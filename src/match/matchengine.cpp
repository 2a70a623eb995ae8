/*
 * Sets up a match from its set-up and two teams, deals the cards, and keeps what the screen shows
 * in step with the state. Files are read before state_ or view_ changes; then SetUpMatch fills
 * both, and DealCards lays out the cards of a period. Whoever changes a card's kind or turns it
 * must call CountCards, since the labels and the computer's judgement use its totals. The view
 * holds texts, colours, picture names and flags. Sides and card places count from 1, so slot 0 of
 * their arrays is not used.
 */
#include "match/matchengine.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/recordfile.h"

namespace kickdeck {

namespace {

PictureRef picturesFile(const char* name) {
    return {PictureFolder::Pictures, name};
}
PictureRef cardsFile(const char* name) {
    return {PictureFolder::Cards, name};
}

void initCountLabel(LabelView& label, ColourValue back, ColourValue fore) {
    label.back = back;
    label.fore = fore;
    label.text = "0";
}

} // namespace

MatchEngine::MatchEngine(Random& random, Messages& messages, MatchHost& host,
                         std::filesystem::path programFolder, std::string modeWord,
                         PenaltyLink* penalty)
    : random_(random), messages_(messages), host_(host), programFolder_(std::move(programFolder)),
      modeWord_(std::move(modeWord)), penalty_(penalty) {
    // Without a link from the caller the engine makes and owns one that works through files; a
    // link passed in stays the caller's. The path comes from the member, as the parameter has
    // already been moved from.
    if (!penalty_) {
        ownLink_ = std::make_unique<PenaltyFileLink>(programFolder_);
        penalty_ = ownLink_.get();
    }
    resetView();
    scratch_.reserve(64);
}

MatchEngine::~MatchEngine() = default;

// Replaces the whole view, so it has to run before SetUpMatch writes names, colours and scores
// into it.
void MatchEngine::resetView() {
    // The screen as designed, before the set-up fills it in.
    view_ = MatchView{};
    for (int s = 1; s <= 2; ++s) {
        view_.lblScore[s].text = "0";
        view_.lblTactics[s].visible = false;
        for (int k = 1; k <= 4; ++k)
            view_.cmdSub[s][k] = ButtonView{};
        // The colours of the bars are fixed here; UpdateCommands later only shows or hides them.
        for (int level = 1; level <= 8; ++level)
            view_.shpBoost[s][level].fill = boostColour(s, level);
    }
    view_.lblCompetitionName.back = matchcolour::Yellow;
    view_.lblCompetitionName.fore = matchcolour::Black;
    for (auto& line : view_.lblCommentary)
        line.fore = matchcolour::Black;
    view_.lblCommentary[2].text = "Ready For Kick-Off";
    view_.lblHalfNo.back = matchcolour::Yellow;
    view_.lblHalfNo.fore = matchcolour::Black;
    view_.lblHalfNo.visible = false;
    initCountLabel(view_.lblCertainGoals, matchcolour::Blue, matchcolour::White);
    initCountLabel(view_.lblChances, matchcolour::Cyan, matchcolour::Black);
    initCountLabel(view_.lblPasses, matchcolour::Yellow, matchcolour::Black);
    initCountLabel(view_.lblTackles, matchcolour::Red, matchcolour::White);
    initCountLabel(view_.lblOther, matchcolour::Green, matchcolour::Black);
    view_.cmdKickOffPicture = picturesFile("Optionback.bmp");
}

namespace {

// Checks the division and team against the files before reading, so that an error names the line
// of the set-up that asked for them rather than only the team file.
TeamRecord readSideTeam(const std::filesystem::path& programFolder, const MatchSetUp& setUp,
                        int s) {
    const MatchSetUpSide& side = setUp.sides[static_cast<size_t>(s)];
    const std::string stem = countryStem(side.CountryNo);
    const std::string teamFile = teamFileName(stem, side.DivisionNo);
    const int line = setUp.sideLine[static_cast<size_t>(s)];
    // A set-up made in memory has no line to point at: the team file's own
    // error says enough.
    if (setUp.fileName.empty() || line == 0)
        return readTeamRecord(programFolder, stem, side.DivisionNo, side.TeamNo);
    const std::string division = "division " + std::to_string(side.DivisionNo) + " of country " +
                                 std::to_string(side.CountryNo);
    int teams = 0;
    // A team file that can't be opened means that the set-up names a division that isn't there, so
    // the error is replaced by one that points at the set-up.
    try {
        teams = recordCount(resolvePath(programFolder, teamFile), kTeamRecordSize);
    } catch (const FileError&) {
        throw FileError::atLine(setUp.fileName, line, 2, 0,
                                "a division that exists, but " + division + " has no team file (" +
                                    teamFile + " could not be opened)");
    }
    // Teams count from 1: with 20 in the file, 20 is accepted and 21 refused.
    if (side.TeamNo > teams)
        throw FileError::atLine(setUp.fileName, line, 3, 0,
                                "a team of " + division + ", which has " + std::to_string(teams) +
                                    " teams in " + teamFile + ", found team " +
                                    std::to_string(side.TeamNo));
    return readTeamRecord(programFolder, stem, side.DivisionNo, side.TeamNo);
}

} // namespace

// The result is indexed by side number, and slot 0 stays an empty record. An error for either side
// leaves by exception, with no partial result.
std::array<TeamRecord, 3> readMatchTeams(const std::filesystem::path& programFolder,
                                         const MatchSetUp& setUp) {
    std::array<TeamRecord, 3> teams;
    for (int s = 1; s <= 2; ++s)
        teams[static_cast<size_t>(s)] = readSideTeam(programFolder, setUp, s);
    return teams;
}

void MatchEngine::Load() {
    // A freshly loaded screen: nothing of an earlier match carries over. A
    // bad file leaves everything as it was.
    const MatchSetUp setUp = readMatchSetUp(programFolder_);
    const auto teams = readMatchTeams(programFolder_, setUp);
    Load(setUp, teams[1], teams[2]);
}

// The order matters: SetUpMatch does not touch everything, so state, view and last outcome are
// cleared first, and the card backs are laid over the fresh view.
void MatchEngine::Load(const MatchSetUp& setUp, const TeamRecord& team1, const TeamRecord& team2) {
    state_ = MatchState{};
    resetView();
    lastOutcome_ = Outcome::None;
    SetUpMatch(setUp, team1, team2);
    ShowCardBacks();
}

// Unlike Load, this keeps the rest of the state and view, such as the cards and their counts.
void MatchEngine::SetUpMatch() {
    // Everything is read before anything changes, so a bad file leaves the
    // match as it was.
    const MatchSetUp setUp = readMatchSetUp(programFolder_);
    const auto teams = readMatchTeams(programFolder_, setUp);
    SetUpMatch(setUp, teams[1], teams[2]);
}

void MatchEngine::SetUpMatch(const MatchSetUp& setUp, const TeamRecord& team1,
                             const TeamRecord& team2) {
    // The sides are built apart and moved in whole, so boosts, pending commands and used flags of
    // an earlier match go with the old ones.
    std::array<SideState, 3> sides;
    for (int s = 1; s <= 2; ++s) {
        const MatchSetUpSide& from = setUp.sides[static_cast<size_t>(s)];
        SideState& side = sides[static_cast<size_t>(s)];
        side.CountryNo = from.CountryNo;
        side.DivisionNo = from.DivisionNo;
        side.TeamNo = from.TeamNo;
        side.IsHuman = from.IsHuman;
        side.Form = from.Form;
        side.Score = from.Score;
        side.Team = s == 1 ? team1 : team2;
        side.name = displayName(side.Team);
        // Skill includes the form from here on: a team of 80 with a form of 3 plays as 83.
        // refreshSkillLabels takes the form off again for display.
        side.Skill = side.Team.TeamSkill + side.Form;
    }
    sides[1].FirstLegScore = sides[2].Score;
    sides[2].FirstLegScore = sides[1].Score;
    // Side 2 pays for playing away. cardValues works on the difference in Skill, so before its
    // limits this makes side 2's cards 6 points harder and side 1's 6 easier. The skill label
    // shows the reduced figure too.
    if (setUp.HomeAdvantage)
        sides[2].Skill -= 6;

    view_.background = picturesFile("Back2.jpg");
    // The local sides are empty after this; what follows reads them through state_.
    state_.sides = std::move(sides);
    state_.CompetitionName = setUp.CompetitionName;
    state_.ExtraTime = setUp.ExtraTime;
    state_.GoldenGoal = setUp.GoldenGoal;
    state_.Shootout = setUp.Shootout;
    state_.AwayGoals = setUp.AwayGoals;
    state_.HomeAdvantage = setUp.HomeAdvantage;
    state_.MatchOver = false;

    for (int s = 1; s <= 2; ++s) {
        const SideState& side = state_.side(s);
        const ColourValue back = side.Team.backValue();
        const ColourValue fore = side.Team.foreValue();
        view_.lblTeamName[s].text = side.name;
        view_.lblTactics[s].text = side.name + " Options";
        // The team's colours go on all its labels. PaintBigScreen later takes them from
        // lblTeamName, so that label has to be coloured before it is called.
        for (LabelView* label : {&view_.lblTeamName[s], &view_.lblTactics[s], &view_.lblSkills[s],
                                 &view_.lblForm[s]}) {
            label->back = back;
            label->fore = fore;
        }
        view_.lblScore[s].text = std::to_string(side.Score);
        view_.lblForm[s].text = std::string("Form: ") + FormWord(side.Form);

        for (int k = 1; k <= 4; ++k) {
            view_.cmdSub[s][k].picture = cardsFile("Sub.bmp");
            view_.cmdSub[s][k].back = back;
        }
        view_.cmdAllOut[s].picture = cardsFile("AllOutAttack.bmp");
        view_.cmdTime[s].picture = cardsFile("Time.bmp");
        view_.cmdPossession[s].picture = cardsFile("Possession.bmp");
        view_.cmdOffside[s].picture = cardsFile("Offside.bmp");
        for (ButtonView* button : {&view_.cmdAllOut[s], &view_.cmdTime[s], &view_.cmdPossession[s],
                                   &view_.cmdOffside[s]})
            button->back = back;
        view_.picUser[s] = picturesFile(side.IsHuman ? "Human.gif" : "CPU.gif");
    }
    view_.countsVisible = false;
    // Reads Skill and Form from state_, so it has to come after the sides are moved in.
    refreshSkillLabels();

    random_.reseed();
    // Extra time with home advantage gives side 1 the kick-off; in all other cases a draw decides.
    if (state_.ExtraTime && state_.HomeAdvantage)
        state_.KickOffSide = 1;
    else
        state_.KickOffSide = random_.between(1, 2);

    view_.lblCompetitionName.text = state_.CompetitionName;
    // Period 0 means not kicked off: timerDelayTick does nothing until it is at least 1.
    state_.Period = 0;
    state_.InputEnabled = false;
    // Must follow the change to InputEnabled; with input off it disables every card place.
    refreshCardPlaces();
}

void MatchEngine::refreshSkillLabels() {
    for (int s = 1; s <= 2; ++s) {
        const SideState& side = state_.side(s);
        view_.lblSkills[s].text = "Skill: " + std::to_string(side.Skill - side.Form);
    }
}

void MatchEngine::ShowCardBacks() {
    for (int place = 1; place <= kCardPlaces; ++place)
        view_.pic[place].picture = picturesFile("CardBack.bmp");
}

void MatchEngine::ShowScores() {
    for (int s = 1; s <= 2; ++s)
        view_.lblScore[s].text = std::to_string(state_.side(s).Score);
}

// The big screen wears the colours of the side in possession, so it needs painting again when
// possession changes.
void MatchEngine::PaintBigScreen() {
    const LabelView& name = view_.lblTeamName[state_.Possession];
    view_.shpBigScreen = name.back;
    for (int line = 1; line <= 3; ++line)
        view_.lblCommentary[line].fore = name.fore;
}

// Assigning into the label's own string lets it reuse the memory it has.
void MatchEngine::setCommentary(int line, std::string_view text) {
    view_.lblCommentary[line].text.assign(text);
}

// Neither part may point into this same line's text, because the first assignment overwrites it
// before the second part is added.
void MatchEngine::setCommentary(int line, std::string_view first, std::string_view second) {
    std::string& text = view_.lblCommentary[line].text;
    text.assign(first);
    text.append(second);
}

void MatchEngine::setCardPicture(int place, const char* name) {
    PictureRef& picture = view_.pic[place].picture;
    picture.folder = PictureFolder::Cards;
    picture.name.assign(name);
}

// The enabled flags are copies, so this has to be called after InputEnabled or CardPlayed changes.
void MatchEngine::refreshCardPlaces() {
    for (int place = 1; place <= kCardPlaces; ++place)
        view_.pic[place].enabled = state_.InputEnabled && !state_.CardPlayed[place];
}

// ---- The deck ----

int MatchEngine::DrawCardKind() {
    random_.reseed();
    // The tests run from the top down, each taking what the ones above left: 4700 fails the first
    // and passes the second, giving a Chance. Of the 5000 numbers 130 give a Goal (2.6 %), 290 a
    // Chance, 580 a BChance, 1250 a Pass (25 %), 800 a BPass and 1430 a Tackle (28.6 %).
    const int a = random_.between(1, 5000);
    if (a > 4870)
        return Goal;
    if (a > 4580)
        return Chance;
    if (a > 4000)
        return BChance;
    if (a > 2750)
        return Pass;
    if (a > 1950)
        return BPass;
    if (a > 520)
        return Tackle;
    if (a > 210)
        return Offside;
    if (a > 120)
        return Injury;
    // Here the comparison turns round: 1 to 55 is a Penalty, and the 65 numbers from 56 to 120 are
    // left for RedCard.
    if (a < 56)
        return Penalty;
    return RedCard;
}

// Lays out a full set with exactly one end-of-half card. DrawCardKind never yields that kind, so a
// second one comes only from PlayForTime.
void MatchEngine::DealCards() {
    state_.CardPlayed.fill(false);
    state_.counts = CardCounts{};
    random_.reseed();
    const int e = random_.between(1, kCardPlaces);
    state_.CardKind[e] = EndOfHalf;
    for (int place = 1; place <= kCardPlaces; ++place)
        if (place != e)
            state_.CardKind[place] = DrawCardKind();
    CountCards();
}

// Counts afresh instead of adjusting the old totals, so it is right after any mix of turned and
// exchanged cards. Turned cards are left out.
void MatchEngine::CountCards() {
    CardCounts counts;
    for (int place = 1; place <= kCardPlaces; ++place) {
        if (state_.CardPlayed[place])
            continue;
        switch (cardClassOf(state_.CardKind[place])) {
        case CardClass::Goals:
            ++counts.goals;
            break;
        case CardClass::Chances:
            ++counts.chances;
            break;
        case CardClass::Passes:
            ++counts.passes;
            break;
        case CardClass::Tackles:
            ++counts.tackles;
            break;
        case CardClass::Other:
            ++counts.other;
            break;
        case CardClass::None:
            break;
        }
    }
    state_.counts = counts;
    // Small numbers fit the string's own buffer: no allocation per card.
    view_.lblCertainGoals.text = std::to_string(counts.goals);
    view_.lblChances.text = std::to_string(counts.chances);
    view_.lblPasses.text = std::to_string(counts.passes);
    view_.lblTackles.text = std::to_string(counts.tackles);
    view_.lblOther.text = std::to_string(counts.other);
}

// Returns 0 when every card has been turned, so callers test for a place above 0. With reseedEach
// the generator is seeded before every try, otherwise once.
int MatchEngine::randomFaceDownPlace(bool reseedEach) {
    // There is always a face-down card while a period runs: the end-of-half
    // card ends it and nothing turns one back into another kind. The guard
    // only keeps a broken state from looping for ever.
    bool any = false;
    for (int place = 1; place <= kCardPlaces; ++place)
        any = any || !state_.CardPlayed[place];
    if (!any)
        return 0;
    if (!reseedEach)
        random_.reseed();
    for (;;) {
        if (reseedEach)
            random_.reseed();
        // Turned places are drawn again, which leaves each face-down card the same chance; the
        // fewer are left, the more tries it takes.
        const int place = random_.between(1, kCardPlaces);
        if (!state_.CardPlayed[place])
            return place;
    }
}

void MatchEngine::reportError(const std::exception& error) {
    messages_.error(error.what());
}

} // namespace kickdeck
