// The championship's load, its stage cycle and its fixtures.
#include "tournament/championship.h"

#include <algorithm>
#include <stdexcept>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "teams/matchsetupfile.h"
#include "tournament/championshipcheck.h"
#include "tournament/championshipfiles.h"
#include "tournament/fixtureplay.h"
#include "tournament/groupstage.h"
#include "tournament/knockout.h"

namespace kickdeck {

namespace {} // namespace

Championship::Championship(std::filesystem::path programFolder, const ChampionshipValues& values,
                           Random& random, Messages& messages)
    : programFolder_(std::move(programFolder)), values_(values), random_(random),
      messages_(messages) {}

Championship::~Championship() = default;

const TournamentView& Championship::view() const {
    return view_;
}

int Championship::groupSize() const {
    return state_.StageNo >= 1 && step().groupSize == 5 ? 5 : 4;
}

int Championship::pageStep() const {
    return state_.StageNo >= 1 ? step().pageStep : 16;
}

const TeamRecord& Championship::teamOf(int slot) const {
    return teams_.record(state_.Slots[static_cast<size_t>(slot)].ref());
}

ChampionshipNext Championship::stop(const std::exception& error) {
    messages_.error(error.what());
    broken_ = true;
    wentOut_.clear();
    refreshSkip();
    return ChampionshipNext::ShowTitle;
}

// ---- The load ----

bool Championship::load() {
    try {
        // Everything the championship will need is read and checked before
        // the first stage starts, so a bad file stops it here rather than
        // halfway through. The stages are planned as the select screen
        // planned them when the championship was chosen.
        plan_ = loadStagePlan(programFolder_, values_);
        stages_.assign(1, StageRecord{});
        for (int k = 1; k <= plan_.stageCount(); ++k)
            stages_.push_back(plan_.stage(k).record);

        const std::vector<int> lines = readEntrants();
        std::vector<TeamRef> refs;
        for (int slot = 1; slot <= values_.TeamCount; ++slot)
            refs.push_back(state_.Slots[static_cast<size_t>(slot)].ref());
        teams_.load(programFolder_, refs, resolvePath(programFolder_, kEntrantsFileName).string(),
                    lines);
        entrants_.clear();
        for (int slot = 1; slot <= values_.TeamCount; ++slot) {
            const Entrant& e = state_.Slots[static_cast<size_t>(slot)];
            entrants_.push_back({e.ref(), e.IsHuman, teams_.record(e.ref())});
        }

        StartStage();
    } catch (const std::exception& error) {
        stop(error);
        return false;
    }
    // The new championship replaces any kept one only now it has started.
    keep();
    return true;
}

bool Championship::resume(const KeptChampionship& kept) {
    try {
        values_ = kept.values;
        plan_ = buildStagePlan(values_, kept.stages);
        stages_ = kept.stages;
        entrants_ = kept.entrants;
        teams_ = TeamBook{};
        for (const KeptTeam& t : entrants_)
            teams_.put(t.ref, t.record);
        state_ = kept.state;
        if (kept.random)
            random_.restoreState(*kept.random);
        restoreView();
    } catch (const std::exception& error) {
        stop(error);
        return false;
    }
    return true;
}

void Championship::restoreView() {
    ChampionshipState& s = state_;
    const bool groupsShown = s.GroupsShown;
    const int groupShown = s.GroupShown;
    view_ = TournamentView{};
    view_.lblRoundDesc.text = displayName(s.Stage);
    if (step().numberedMatchdays)
        view_.lblRoundDesc.text += " - Game " + std::to_string(s.MatchdayNo);
    view_.cmdGroups.visible = groupsToShow();
    ShowFixtures();
    if (s.FixtureNo <= s.FixtureCount)
        view_.cmdPlayNext.caption = "Play Next Match";
    else if (s.MatchdayNo < s.MatchdayCount)
        view_.cmdPlayNext.caption = "Next Matches";
    else if (s.StageNo >= values_.StageCount)
        ShowChampion();
    else
        view_.cmdPlayNext.caption = "Next Round";
    if (groupsShown && view_.cmdGroups.visible) {
        s.GroupsShown = true;
        view_.cmdGroups.caption = "View Fixtures";
        ShowGroups();
        s.GroupShown = groupShown;
        ShowGroupPage();
    }
    refreshSkip();
}

KeptChampionship Championship::kept() const {
    KeptChampionship k;
    k.values = values_;
    k.stages = stages_;
    k.entrants = entrants_;
    k.state = state_;
    RandomState random;
    if (random_.saveState(random))
        k.random = random;
    return k;
}

void Championship::keep() {
    if (!keeping_ || keepFailed_ || finished_ || broken_ || skipping_ || state_.OnScreen ||
        state_.StageNo < 1)
        return;
    try {
        saveKeptChampionship(programFolder_, kept());
    } catch (const FileError& error) {
        keepFailed_ = true;
        messages_.error(std::string(error.what()) +
                        "\n\nThe championship goes on, but it cannot be kept for later.");
    }
}

std::vector<int> Championship::readEntrants() {
    ItemReader in = ItemReader::open(resolvePath(programFolder_, kEntrantsFileName));
    std::vector<int> lines;
    const std::vector<Entrant> entrants = readEntrantsFile(in, values_.TeamCount, &lines);
    state_ = ChampionshipState{};
    for (int slot = 1; slot <= values_.TeamCount; ++slot)
        state_.Slots[static_cast<size_t>(slot)] = entrants[static_cast<size_t>(slot - 1)];
    state_.StageNo = 0;
    state_.SlotCount = values_.TeamCount;
    return lines;
}

// ---- The stage cycle ----

void Championship::StartStage() {
    ChampionshipState& s = state_;
    if (s.StageNo >= 1 && groupStage())
        keepGroupTables();
    s.DrawBySkill = false;
    ++s.StageNo;
    const StageStep& next = step();

    if (next.groupSize == 5) {
        SetFixturesOf5(s);
        if (next.shuffleGroups)
            ShuffleGroups(s, random_);
    } else {
        SetFixturesOf4(s);
    }
    s.DrawBySkill = next.drawBySkill;

    // The new stage's slots come from the one just finished, whose record
    // Stage still holds.
    switch (next.entry) {
    case StageEntry::FromEntrants:
        break;
    case StageEntry::LeaveQualifyingGroups:
        LeaveQualifyingGroups(s);
        break;
    case StageEntry::LeavePlayOffs:
        LeavePlayOffs(s, messages_);
        break;
    case StageEntry::QuarterFinalTable:
        LeaveGroupsForQuarterFinals(s);
        break;
    case StageEntry::LeaveGroups:
        LeaveGroups(s);
        break;
    case StageEntry::AdvanceWinners:
        AdvanceWinners(s, messages_);
        break;
    }
    s.SlotCount = next.slotCount;

    s.MatchdayNo = 0;
    s.Stage = next.record;
    if (next.drawn())
        SeedBySkill();
    view_.lblRoundDesc.text = displayName(s.Stage);

    s.MatchdayCount = next.matchdayCount;
    // Once the groups are over their final tables can still be looked at.
    view_.cmdGroups.visible = groupsToShow();

    s.FixtureNo = 1;
    s.FixtureCount = next.fixtureCount;

    StartMatchday();
}

void Championship::StartMatchday() {
    ChampionshipState& s = state_;
    s.FixtureNo = 1;
    ++s.MatchdayNo;
    s.ListTop = 0;
    view_.cmdPlayNext.caption = "Play Next Match";

    // A second leg carries the first leg's goals on.
    if (!(twoLegs() && s.MatchdayNo == 2))
        for (int slot = 1; slot <= s.SlotCount; ++slot)
            s.Slots[static_cast<size_t>(slot)].Goals = 0;

    if (s.MatchdayNo == 1) {
        if (s.Stage.SeededDraw != 0 || s.DrawBySkill) {
            DrawSlots();
            // The host opens the finals' first group whatever the draw gave.
            if (step().hostToFirstSlot) {
                const TeamRef host{1, 1, 1};
                for (int slot = 1; slot <= 16; ++slot)
                    if (s.Slots[static_cast<size_t>(slot)].ref() == host) {
                        std::swap(s.Slots[1], s.Slots[static_cast<size_t>(slot)]);
                        break;
                    }
            }
        }
        if (groupStage())
            for (int slot = 1; slot <= s.SlotCount; ++slot)
                s.Table[static_cast<size_t>(slot)] = TableRow{};
    } else if (s.MatchdayNo == 2 && twoLegs()) {
        ExchangeTieSlots(s);
        for (int slot = 1; slot <= s.SlotCount; ++slot)
            s.FirstLegGoals[static_cast<size_t>(slot)] = s.Slots[static_cast<size_t>(slot)].Goals;
    }

    ShowFixtures();

    if (step().numberedMatchdays)
        view_.lblRoundDesc.text = displayName(s.Stage) + " - Game " + std::to_string(s.MatchdayNo);
    refreshSkip();
}

void Championship::SeedBySkill() {
    // Stable, so teams of equal skill keep their order.
    auto first = state_.Slots.begin() + 1;
    std::stable_sort(first, first + state_.SlotCount, [&](const Entrant& a, const Entrant& b) {
        return teams_.record(a.ref()).TeamSkill > teams_.record(b.ref()).TeamSkill;
    });
}

void Championship::DrawSlots() {
    ChampionshipState& s = state_;
    const int n = s.SlotCount;
    const int half = n / 2;
    std::vector<bool> drawn(static_cast<size_t>(n) + 1, false);
    auto drawFrom = [&](int low, int high) {
        int pick = 0;
        do
            pick = random_.between(low, high);
        while (drawn[static_cast<size_t>(pick)]);
        drawn[static_cast<size_t>(pick)] = true;
        return pick;
    };
    // Every pair of slots gets one of the stronger half, then one of the
    // weaker.
    std::vector<int> order;
    for (int slot = 1; slot < n; slot += 2) {
        random_.reseed();
        order.push_back(drawFrom(1, half));
        order.push_back(drawFrom(half + 1, n));
    }

    // The new order goes through the draw file and is read back from it.
    std::vector<Entrant> drawnOrder;
    for (int from : order)
        drawnOrder.push_back(s.Slots[static_cast<size_t>(from)]);
    ItemWriter out;
    addDrawLines(out, drawnOrder);
    out.save(resolvePath(programFolder_, kDrawFileName));

    // Every team of the stage goes in, the order they come back in is the draw.
    const std::vector<Entrant> entering(s.Slots.begin() + 1, s.Slots.begin() + 1 + n);
    ItemReader in = ItemReader::open(resolvePath(programFolder_, kDrawFileName));
    const std::vector<Entrant> read = readDrawnOrder(in, entering);
    for (int slot = 1; slot <= n; ++slot)
        s.Slots[static_cast<size_t>(slot)] = read[static_cast<size_t>(slot - 1)];
}

// ---- Fixtures ----

std::pair<int, int> Championship::fixtureSlots(int fixtureNo) const {
    if (groupStage())
        return groupFixtureSlots(state_, groupSize(), state_.MatchdayNo, fixtureNo);
    return {2 * fixtureNo - 1, 2 * fixtureNo};
}

std::string Championship::MatchTitle() const {
    std::string title = "VALO 2004 - " + displayName(state_.Stage);
    if (twoLegs())
        title += " - Leg " + std::to_string(state_.MatchdayNo);
    return title;
}

ChampionshipNext Championship::PlayFixture() {
    ChampionshipState& s = state_;
    const auto [home, away] = fixtureSlots(s.FixtureNo);
    s.FixtureSlots = {0, home, away};
    const Entrant& h = s.Slots[static_cast<size_t>(home)];
    const Entrant& a = s.Slots[static_cast<size_t>(away)];
    if (!h.IsHuman && !a.IsHuman) {
        s.OnScreen = false;
        const bool mustWin = !(groupStage() || (twoLegs() && s.MatchdayNo == 1));
        const int goalsBefore[2] = {h.Goals, a.Goals};
        SimulateFixture(s, teamOf(home), teamOf(away), mustWin, home, away, random_);
        if (observer_)
            observer_({s.StageNo, groupStage(), true, h.ref(), a.ref(), h.Goals - goalsBefore[0],
                       a.Goals - goalsBefore[1]});
        takeResult();
        return ChampionshipNext::Stay;
    }
    try {
        writeMatchSetUp();
    } catch (const FileError& error) {
        // Nothing has changed yet: the player can press again.
        messages_.error(error.what());
        return ChampionshipNext::Stay;
    }
    s.OnScreen = true;
    refreshSkip();
    return ChampionshipNext::OpenMatch;
}

void Championship::writeMatchSetUp() const {
    const ChampionshipState& s = state_;
    const Entrant& h = s.Slots[static_cast<size_t>(s.FixtureSlots[1])];
    const Entrant& a = s.Slots[static_cast<size_t>(s.FixtureSlots[2])];
    const bool firstLeg = twoLegs() && s.MatchdayNo == 1;
    const bool secondLeg = twoLegs() && s.MatchdayNo == 2;
    MatchSetUp setUp;
    int side = 1;
    for (const Entrant* e : {&h, &a}) {
        MatchSetUpSide& to = setUp.sides[static_cast<size_t>(side++)];
        to.CountryNo = e->CountryNo;
        to.DivisionNo = e->DivisionNo;
        to.TeamNo = e->TeamNo;
        to.IsHuman = e->IsHuman;
        to.Form = e->Form;
        // A second leg starts from the first leg's goals.
        to.Score = secondLeg ? e->Goals : 0;
    }
    setUp.CompetitionName = MatchTitle();
    // A first leg may end level: the second decides the tie.
    setUp.ExtraTime = !firstLeg && s.Stage.ExtraTime != 0;
    setUp.GoldenGoal = !firstLeg && s.Stage.GoldenGoal != 0;
    setUp.Shootout = !firstLeg && s.Stage.Shootout != 0;
    setUp.AwayGoals = s.Stage.AwayGoals != 0;
    setUp.HomeAdvantage = s.Stage.HomeAdvantage != 0;
    kickdeck::writeMatchSetUp(programFolder_, setUp);
}

void Championship::readMatchResult() {
    Entrant& home = state_.Slots[static_cast<size_t>(state_.FixtureSlots[1])];
    Entrant& away = state_.Slots[static_cast<size_t>(state_.FixtureSlots[2])];
    const std::array<int, 2> firstLeg = {home.Goals, away.Goals};
    const bool secondLeg = twoLegs() && state_.MatchdayNo == 2;
    const std::array<int, 2> goals =
        kickdeck::readMatchResult(programFolder_, secondLeg ? &firstLeg : nullptr);
    home.Goals = goals[0];
    away.Goals = goals[1];
}

ChampionshipNext Championship::EndGame() {
    if (broken_)
        return ChampionshipNext::ShowTitle;
    // Only a fixture handed to the match has a result to take; a second call
    // would count it twice.
    if (!state_.OnScreen)
        return ChampionshipNext::Stay;
    ChampionshipState& s = state_;
    const int home = s.FixtureSlots[1];
    const int away = s.FixtureSlots[2];
    const int goalsBefore[2] = {s.Slots[static_cast<size_t>(home)].Goals,
                                s.Slots[static_cast<size_t>(away)].Goals};
    try {
        readMatchResult();
    } catch (const std::exception& error) {
        s.OnScreen = false;
        return stop(error);
    }
    s.OnScreen = false;
    if (observer_) {
        const Entrant& h = s.Slots[static_cast<size_t>(home)];
        const Entrant& a = s.Slots[static_cast<size_t>(away)];
        observer_({s.StageNo, groupStage(), false, h.ref(), a.ref(), h.Goals - goalsBefore[0],
                   a.Goals - goalsBefore[1]});
    }
    takeResult();
    return ChampionshipNext::Stay;
}

void Championship::takeResult() {
    ChampionshipState& s = state_;
    const int home = s.FixtureSlots[1];
    const int away = s.FixtureSlots[2];
    // A first leg changes no form: the tie is judged on the aggregate.
    if (!twoLegs() || s.MatchdayNo == 2)
        ChangeForm(s, home, away, s.Slots[static_cast<size_t>(home)].Goals,
                   s.Slots[static_cast<size_t>(away)].Goals, teamOf(home).TeamSkill,
                   teamOf(away).TeamSkill);
    if (groupStage())
        RecordGroupResult(s, home, away, groupSize());
    ++s.FixtureNo;
    if (s.FixtureNo > s.FixtureCount) {
        ShowFixtures();
        if (s.MatchdayNo < s.MatchdayCount) {
            view_.cmdPlayNext.caption = "Next Matches";
        } else if (s.StageNo >= values_.StageCount) {
            ShowChampion();
        } else {
            view_.cmdPlayNext.caption = "Next Round";
            noteWhoWentOut();
        }
        refreshSkip();
    } else {
        // The list turns to the page of the next fixture.
        const int pagesBefore = (s.FixtureNo - 1) / 8;
        s.ListTop = pageStep() * pagesBefore;
        ShowFixtures();
        refreshSkip();
    }
    keep();
}

// ---- The buttons that drive the championship ----

ChampionshipNext Championship::cmdPlayNextClick() {
    if (broken_)
        return ChampionshipNext::ShowTitle;
    ChampionshipState& s = state_;
    if (s.FixtureNo <= s.FixtureCount) {
        try {
            return PlayFixture();
        } catch (const std::exception& error) {
            return stop(error);
        }
    }
    if (s.MatchdayNo >= s.MatchdayCount && s.StageNo >= values_.StageCount) {
        // The champion has been seen: there is nothing left to continue.
        if (keeping_ && !finished_)
            forgetKeptChampionship(programFolder_);
        finished_ = true;
        return ChampionshipNext::ShowTitle;
    }
    // A new matchday or stage that cannot be set up (the draw file will not
    // go to the disk) is undone whole, so the player can press again once
    // the folder takes the file.
    const ChampionshipState before = state_;
    const TournamentView shown = view_;
    try {
        if (s.MatchdayNo < s.MatchdayCount)
            StartMatchday();
        else
            StartStage();
        keep();
    } catch (const FileError& error) {
        state_ = before;
        view_ = shown;
        messages_.error(error.what());
    } catch (const std::exception& error) {
        return stop(error);
    }
    return ChampionshipNext::Stay;
}

ChampionshipNext Championship::cmdQuitClick() {
    // Kept once more, so that it comes back with the page or group on show.
    keep();
    return ChampionshipNext::ShowTitle;
}

} // namespace kickdeck
