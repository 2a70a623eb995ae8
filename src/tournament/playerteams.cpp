// The player's own championship: whose team is still in, the skip to the
// next fixture a human plays, and the word when the last human team is out.
#include "tournament/playerteams.h"

#include <algorithm>

#include "tournament/championship.h"
#include "tournament/groupstage.h"

namespace kickdeck {

namespace {

// The host's slot while the qualifying groups run, and where the host and
// the ten group winners wait while the play-offs are played.
constexpr int kHostSlot = kMaxSlots;
constexpr int kFirstWaitingSlot = 11;
constexpr int kLastWaitingSlot = 21;

} // namespace

std::vector<int> SlotsGoingOn(const ChampionshipState& state, bool groupStage) {
    std::vector<int> on;
    if (groupStage) {
        for (int slot = 1; slot <= state.SlotCount; ++slot)
            if (state.GroupPos[static_cast<size_t>(slot)] <= 2)
                on.push_back(slot);
        return on;
    }
    for (int home = 1; home + 1 <= state.SlotCount; home += 2) {
        const int homeGoals = state.Slots[static_cast<size_t>(home)].Goals;
        const int awayGoals = state.Slots[static_cast<size_t>(home + 1)].Goals;
        if (homeGoals >= awayGoals)
            on.push_back(home);
        if (awayGoals >= homeGoals)
            on.push_back(home + 1);
    }
    return on;
}

std::vector<int> WaitingSlots(const ChampionshipState& state, bool qualifyingAndFinals) {
    if (!qualifyingAndFinals)
        return {};
    if (state.StageNo == 1)
        return {kHostSlot};
    if (state.StageNo == 2) {
        std::vector<int> waiting;
        for (int slot = kFirstWaitingSlot; slot <= kLastWaitingSlot; ++slot)
            waiting.push_back(slot);
        return waiting;
    }
    return {};
}

std::string OutOfChampionshipText(const std::vector<std::string>& names) {
    std::string who;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            who += i + 1 == names.size() ? " and " : ", ";
        who += names[i];
    }
    return who + " are out of VALO 2004";
}

// ---- The championship's side of it ----

bool Championship::championshipOver() const {
    const ChampionshipState& s = state_;
    return s.FixtureNo > s.FixtureCount && s.MatchdayNo >= s.MatchdayCount &&
           s.StageNo >= values_.StageCount;
}

bool Championship::nextPressOpensMatch() const {
    const ChampionshipState& s = state_;
    if (s.FixtureNo > s.FixtureCount)
        return false;
    const auto [home, away] = fixtureSlots(s.FixtureNo);
    return s.Slots[static_cast<size_t>(home)].IsHuman || s.Slots[static_cast<size_t>(away)].IsHuman;
}

std::vector<int> Championship::slotsStillIn() const {
    const ChampionshipState& s = state_;
    const bool stageOver = s.FixtureNo > s.FixtureCount && s.MatchdayNo >= s.MatchdayCount;
    std::vector<int> in;
    if (stageOver) {
        in = SlotsGoingOn(s, groupStage());
    } else {
        for (int slot = 1; slot <= s.SlotCount; ++slot)
            in.push_back(slot);
    }
    const std::vector<int> waiting = WaitingSlots(s, isFull());
    in.insert(in.end(), waiting.begin(), waiting.end());
    return in;
}

bool Championship::humanStillIn() const {
    const std::vector<int> in = slotsStillIn();
    return std::any_of(in.begin(), in.end(), [this](int slot) {
        return state_.Slots[static_cast<size_t>(slot)].IsHuman;
    });
}

void Championship::noteWhoWentOut() {
    const ChampionshipState& s = state_;
    // Losing the final needs no word: the champion is on the screen.
    if (s.StageNo >= values_.StageCount || humanStillIn())
        return;
    const std::vector<int> on = SlotsGoingOn(s, groupStage());
    std::vector<std::string> out;
    for (int slot = 1; slot <= s.SlotCount; ++slot)
        if (s.Slots[static_cast<size_t>(slot)].IsHuman &&
            std::find(on.begin(), on.end(), slot) == on.end())
            out.push_back(teams_.entry(s.Slots[static_cast<size_t>(slot)].ref()).name);
    wentOut_ = std::move(out);
}

void Championship::refreshSkip() {
    TournamentButton& skip = view_.cmdSkip;
    skip.visible = !broken_ && !championshipOver();
    skip.caption = humanStillIn() ? "Skip To My Match" : "Play Out The Rest";
    skip.enabled = skip.visible && !state_.OnScreen && !nextPressOpensMatch();
}

ChampionshipNext Championship::cmdSkipClick() {
    if (broken_)
        return ChampionshipNext::ShowTitle;
    if (!view_.cmdSkip.visible || !view_.cmdSkip.enabled)
        return ChampionshipNext::Stay;
    return PlayToHumanFixture();
}

ChampionshipNext Championship::PlayToHumanFixture() {
    // Exactly the presses of "Play Next Match" the player would make, so the
    // results and every draw are the same; only the screen is spared
    // drawing the fixtures in between, and the kept file all but the last
    // of them: the skip is one step to the player, kept where it stops.
    skipping_ = true;
    const ChampionshipNext next = playToHumanFixture();
    skipping_ = false;
    keep();
    return next;
}

ChampionshipNext Championship::playToHumanFixture() {
    while (!championshipOver() && !nextPressOpensMatch() && !state_.OnScreen) {
        const ChampionshipState& s = state_;
        const int stage = s.StageNo, matchday = s.MatchdayNo, fixture = s.FixtureNo;
        const ChampionshipNext next = cmdPlayNextClick();
        if (next != ChampionshipNext::Stay)
            return next;
        // A press that could not go on (the player has been told why) stops
        // the skip where it is.
        if (s.StageNo == stage && s.MatchdayNo == matchday && s.FixtureNo == fixture)
            break;
        // The last human team has just gone out: the player is asked first.
        if (!wentOut_.empty())
            break;
    }
    return ChampionshipNext::Stay;
}

ChampionshipNext Championship::TellWhoIsOut() {
    if (wentOut_.empty() || broken_)
        return broken_ ? ChampionshipNext::ShowTitle : ChampionshipNext::Stay;
    const std::string text =
        OutOfChampionshipText(wentOut_) + "\n\nPlay out the rest of the championship now?";
    wentOut_.clear();
    if (!messages_.question("VALO 2004", text))
        return ChampionshipNext::Stay;
    return PlayToHumanFixture();
}

} // namespace kickdeck
