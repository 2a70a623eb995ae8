// The player's own championship: the marker on human teams, the skip to the
// next fixture a human plays, the word when the last human team is out and
// the notes of a two-legged tie.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "championshipfixture.h"
#include "tournament/playerteams.h"

namespace kickdeck::test {
namespace {

// Every draw the championship makes, in order, from a repeatable sequence.
class RecordingRandom : public Random {
  public:
    explicit RecordingRandom(unsigned long long seed) : inner_(seed) {}
    double next() override {
        draws.push_back(inner_.next());
        return draws.back();
    }
    void reseed() override {
        inner_.reseed();
        draws.push_back(-1); // where the clock re-seeded, in the same list
    }
    std::vector<double> draws;

  private:
    SystemRandom inner_;
};

// Every box shown, with its title, in the order shown.
std::vector<std::string> said(const RecordingMessages& messages) {
    std::vector<std::string> out;
    for (const RecordingMessages::Asked& a : messages.asked)
        out.push_back(a.title + ": " + a.text);
    return out;
}

// A fixture a human plays, as the match would end it: goals from the
// fixture's place in the championship, never level where a winner is due,
// and over a second leg the aggregate.
void endMatch(Championship& c, const TempFolder& folder) {
    const ChampionshipState& s = c.state();
    const Entrant& home = s.Slots[static_cast<size_t>(s.FixtureSlots[1])];
    const Entrant& away = s.Slots[static_cast<size_t>(s.FixtureSlots[2])];
    const bool twoLegs = s.Stage.TwoLegs != 0;
    const bool secondLeg = twoLegs && s.MatchdayNo == 2;
    int h = (7 * s.StageNo + 3 * s.MatchdayNo + s.FixtureNo) % 4;
    int a = (s.StageNo + 5 * s.FixtureNo + s.MatchdayNo) % 3;
    if (secondLeg) {
        h += home.Goals;
        a += away.Goals;
    }
    const bool mustWin = s.Stage.IsGroupStage == 0 && !(twoLegs && s.MatchdayNo == 1);
    if (mustWin && h == a)
        ++h;
    folder.write("Files/TournamentMatchResult.kdk",
                 std::to_string(h) + "," + std::to_string(a) + "\r\n");
    ASSERT_EQ(c.EndGame(), ChampionshipNext::Stay);
}

std::string describe(const FixtureReport& r) {
    std::ostringstream out;
    out << r.stageNo << ' ' << r.home.DivisionNo << '.' << r.home.TeamNo << '-' << r.away.DivisionNo
        << '.' << r.away.TeamNo << ' ' << r.homeGoals << ':' << r.awayGoals;
    return out.str();
}

// One championship on the fixture's folder, played to its end either by
// "Play Next Match" alone or with the skip wherever it can be used.
struct PlayedChampionship {
    PlayedChampionship(const TempFolder& folder, const ChampionshipValues& values, bool skip)
        : folder(folder), random(2004), championship(folder.path(), values, random, messages),
          skip(skip) {
        // Every question is answered the same way: Yes for the skip's run.
        messages.defaultAnswer = skip;
        championship.setFixtureObserver(
            [this](const FixtureReport& r) { fixtures.push_back(describe(r)); });
    }

    void play() {
        ASSERT_TRUE(championship.load());
        for (int step = 0; step < 2000; ++step) {
            ChampionshipNext next = ChampionshipNext::Stay;
            const TournamentButton& skipButton = championship.view().cmdSkip;
            if (skip && skipButton.visible && skipButton.enabled) {
                next = championship.cmdSkipClick();
            } else {
                next = championship.cmdPlayNextClick();
                ++presses;
            }
            ++clicks;
            if (next == ChampionshipNext::OpenMatch) {
                endMatch(championship, folder);
            } else if (next == ChampionshipNext::ShowTitle) {
                return;
            }
            // The press run says No and presses on; the skip run says Yes
            // and has the rest played out.
            if (championship.outNoticePending()) {
                ASSERT_NE(championship.TellWhoIsOut(), ChampionshipNext::ShowTitle);
            }
        }
        FAIL() << "the championship did not end";
    }

    std::string finalState() const {
        const ChampionshipState& s = championship.state();
        std::ostringstream out;
        for (int slot = 1; slot <= kMaxSlots; ++slot) {
            const Entrant& e = s.Slots[static_cast<size_t>(slot)];
            const TableRow& t = s.Table[static_cast<size_t>(slot)];
            out << e.DivisionNo << '.' << e.TeamNo << ' ' << e.Form << ' ' << e.Goals << ' '
                << t.Points << ' ' << t.GoalsFor << ' ' << t.GoalsAgainst << '\n';
        }
        out << championship.view().lblEndMessage.text;
        return out.str();
    }

    const TempFolder& folder;
    RecordingRandom random;
    RecordingMessages messages;
    Championship championship;
    bool skip;
    std::vector<std::string> fixtures;
    int presses = 0;
    int clicks = 0;
};

struct SkipCase {
    const char* name;
    bool full;
    bool randomize;
    std::vector<int> humans;
};

class SkipEqualsPresses : public ChampionshipFixture,
                          public ::testing::WithParamInterface<SkipCase> {};

// The skip is the presses of "Play Next Match" it stands for: the same
// fixtures with the same results, the same draws in the same order, the same
// questions and the same championship at the end.
TEST_P(SkipEqualsPresses, OverAWholeChampionship) {
    const SkipCase& c = GetParam();
    c.full ? full(c.randomize, c.humans) : finals(c.randomize, c.humans);
    PlayedChampionship pressed(folder, values, false);
    pressed.play();
    PlayedChampionship skipped(folder, values, true);
    skipped.play();

    ASSERT_EQ(skipped.fixtures, pressed.fixtures);
    EXPECT_EQ(skipped.random.draws, pressed.random.draws);
    EXPECT_EQ(skipped.finalState(), pressed.finalState());
    EXPECT_NE(pressed.championship.view().lblEndMessage.text, "");
    // The same word when the last human team went out, once; only the
    // answer differs.
    EXPECT_EQ(said(skipped.messages), said(pressed.messages));
    EXPECT_LE(skipped.messages.asked.size(), 1u);
    EXPECT_LT(skipped.clicks, pressed.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTeams, SkipEqualsPresses,
    ::testing::Values(SkipCase{"FinalsAllComputer", false, false, {}},
                      SkipCase{"FinalsDrawnTwoHumans", false, true, {3, 12}},
                      SkipCase{"QualifyingAllComputer", true, false, {}},
                      SkipCase{"QualifyingShuffledWithTheHost", true, true, {7, 51}},
                      SkipCase{"QualifyingWeakHumans", true, false, {45, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

using PlayerTeams = ChampionshipFixture;

// The skip's presses: where it stops, and what the button says.
TEST_F(PlayerTeams, SkipStopsAtTheNextHumanFixtureWithTheListThere) {
    // Team 15 plays the second fixture of group 4 (slots 15 v 16) on the
    // first matchday, the last fixture of the list.
    finals(false, {15});
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    EXPECT_TRUE(v.cmdSkip.visible);
    EXPECT_TRUE(v.cmdSkip.enabled);
    EXPECT_EQ(v.cmdSkip.caption, "Skip To My Match");
    ASSERT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().FixtureNo, 8);
    EXPECT_EQ(v.shpMarkerRow, 8);
    EXPECT_TRUE(v.shpMarkerVisible);
    EXPECT_EQ(v.cmdPlayNext.caption, "Play Next Match");
    EXPECT_FALSE(v.cmdSkip.enabled) << "the next fixture is the player's";
    EXPECT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().FixtureNo, 8) << "a skip with nothing to skip does nothing";
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_FALSE(view().cmdSkip.enabled);
    endMatch(*championship, folder);
    // Matchday 2 opens with 14 v 15: the skip is one press of
    // "Next Matches".
    EXPECT_EQ(v.cmdPlayNext.caption, "Next Matches");
    EXPECT_TRUE(v.cmdSkip.enabled);
    ASSERT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    EXPECT_EQ(state().MatchdayNo, 2);
    EXPECT_EQ(state().FixtureNo, 7);
    EXPECT_EQ(v.shpMarkerRow, 7);
    EXPECT_TRUE(messages.errors().empty());
}

TEST_F(PlayerTeams, WithoutHumansTheSkipPlaysToTheChampionAndGoes) {
    finals();
    ASSERT_TRUE(load());
    EXPECT_EQ(view().cmdSkip.caption, "Play Out The Rest");
    ASSERT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    EXPECT_EQ(view().cmdPlayNext.caption, "End Tournament");
    EXPECT_TRUE(view().lblEndMessage.visible);
    EXPECT_FALSE(view().cmdSkip.visible);
    EXPECT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::ShowTitle);
}

// A step that cannot be taken (the draw file will not go to the disk) is
// told once and stops the skip there, instead of trying again for ever.
TEST_F(PlayerTeams, ASkipStopsWhereAPressCannotGoOn) {
    finals();
    auto stages = finalsStages();
    stages[1].SeededDraw = kFlagYes;
    writeStages("valochamp", stages);
    ASSERT_TRUE(load());
    std::filesystem::create_directories(folder.path() / "Files" / "TransferFile.kdk");
    ASSERT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("TransferFile.kdk"), std::string::npos);
    EXPECT_EQ(state().StageNo, 1);
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Round");
    EXPECT_TRUE(view().cmdSkip.enabled) << "the player can try again";
}

// Human teams are marked wherever their names stand; computer teams and the
// champion's message are not.
TEST_F(PlayerTeams, HumanTeamsAreMarkedInTheListAndTheTables) {
    finals(false, {2, 7});
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(v.lblTeamName[static_cast<size_t>(i)].marked, i == 2 || i == 7) << i;
    EXPECT_EQ(v.lblTeamName[2].back, colourValue(2, 0, 0)) << "the team keeps its colours";
    championship->cmdGroupsClick();
    int marked = 0;
    for (const GroupTableRowView& row : v.tableRows)
        if (row.visible && row.lblGroupTeam.marked) {
            EXPECT_EQ(row.lblGroupTeam.text, "Team 2");
            ++marked;
        }
    EXPECT_EQ(marked, 1);
    championship->cmdNextClick();
    for (const GroupTableRowView& row : v.tableRows)
        EXPECT_EQ(row.lblGroupTeam.marked, row.visible && row.lblGroupTeam.text == "Team 7");
}

// The play-offs: the note says which leg is on, and in the second leg each
// row says how its tie's first leg ended, seen from the new home team.
TEST_F(PlayerTeams, TwoLegTiesSayWhichLegAndHowTheFirstEnded) {
    full();
    ASSERT_TRUE(load());
    const TournamentView& v = view();
    EXPECT_FALSE(v.lblLeg.visible) << "no legs in the groups";
    playToStage(2);
    EXPECT_EQ(v.lblRoundDesc.text, "Play-Offs") << "the stage name stays as it was";
    EXPECT_TRUE(v.lblLeg.visible);
    EXPECT_EQ(v.lblLeg.text, "First leg");
    struct Tie {
        std::string home, away, homeGoals, awayGoals;
    };
    std::vector<Tie> firstLegs;
    for (int row = 1; row <= 5; ++row) {
        EXPECT_FALSE(v.lblFirstLeg[static_cast<size_t>(row)].visible);
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
        firstLegs.push_back({v.lblTeamName[static_cast<size_t>(2 * row - 1)].text,
                             v.lblTeamName[static_cast<size_t>(2 * row)].text,
                             v.lblScore[static_cast<size_t>(2 * row - 1)].text,
                             v.lblScore[static_cast<size_t>(2 * row)].text});
    }
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(v.lblLeg.text, "Second leg: the scores include the first leg");
    for (int row = 1; row <= 5; ++row) {
        const Tie& first = firstLegs[static_cast<size_t>(row - 1)];
        EXPECT_EQ(v.lblTeamName[static_cast<size_t>(2 * row - 1)].text, first.away);
        EXPECT_TRUE(v.lblFirstLeg[static_cast<size_t>(row)].visible);
        EXPECT_EQ(v.lblFirstLeg[static_cast<size_t>(row)].text,
                  "1st leg " + first.awayGoals + "-" + first.homeGoals);
    }
    for (int row = 6; row <= 8; ++row)
        EXPECT_FALSE(v.lblFirstLeg[static_cast<size_t>(row)].visible);
    // A result in: the scores turn to the aggregate, the note keeps the
    // first leg.
    const std::string note = v.lblFirstLeg[1].text;
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    EXPECT_EQ(v.lblFirstLeg[1].text, note);
    // The kept tables hide the notes; a single-leg round has none.
    championship->cmdGroupsClick();
    EXPECT_FALSE(v.lblLeg.visible);
    EXPECT_FALSE(v.lblFirstLeg[1].visible);
    playToStage(4);
    EXPECT_FALSE(v.lblLeg.visible);
    EXPECT_FALSE(v.lblFirstLeg[1].visible);
}

TEST(OutOfChampionshipText, NamesEveryTeamAsASentence) {
    EXPECT_EQ(OutOfChampionshipText({"Norway"}), "Norway are out of VALO 2004");
    EXPECT_EQ(OutOfChampionshipText({"Norway", "Wales"}), "Norway and Wales are out of VALO 2004");
    EXPECT_EQ(OutOfChampionshipText({"Norway", "Wales", "Peru"}),
              "Norway, Wales and Peru are out of VALO 2004");
}

// The quarter-finals of the finals with the humans the case names, each
// human tie ending with the result given (home goals first).
struct OutCase {
    const char* name;
    std::vector<int> humanSlots;
    std::vector<std::pair<int, int>> results; // the human ties, in order
    std::vector<int> told;                    // the slots named, if any
};

class TellWhoIsOut : public ChampionshipFixture, public ::testing::WithParamInterface<OutCase> {};

TEST_P(TellWhoIsOut, OnlyWhenTheLastHumanTeamGoes) {
    const OutCase& c = GetParam();
    finals();
    ASSERT_TRUE(load());
    playToStage(2);
    for (int slot : c.humanSlots)
        state().Slots[static_cast<size_t>(slot)].IsHuman = true;
    std::vector<std::string> names;
    for (int slot : c.told)
        names.push_back(
            championship->teams().entry(state().Slots[static_cast<size_t>(slot)].ref()).name);
    size_t result = 0;
    while (view().cmdPlayNext.caption == "Play Next Match") {
        const ChampionshipNext next = championship->cmdPlayNextClick();
        if (next == ChampionshipNext::OpenMatch) {
            ASSERT_LT(result, c.results.size());
            const auto [h, a] = c.results[result++];
            folder.write("Files/TournamentMatchResult.kdk",
                         std::to_string(h) + "," + std::to_string(a) + "\r\n");
            ASSERT_EQ(championship->EndGame(), ChampionshipNext::Stay);
        }
        // Nothing is said before the round is over.
        if (view().cmdPlayNext.caption == "Play Next Match") {
            EXPECT_FALSE(championship->outNoticePending());
        }
    }
    EXPECT_EQ(view().cmdPlayNext.caption, "Next Round");
    EXPECT_EQ(championship->outNoticePending(), !c.told.empty());
    EXPECT_EQ(championship->TellWhoIsOut(), ChampionshipNext::Stay);
    EXPECT_TRUE(messages.errors().empty());
    if (c.told.empty()) {
        EXPECT_TRUE(messages.questions().empty());
        EXPECT_EQ(view().cmdSkip.caption, "Skip To My Match");
    } else {
        ASSERT_EQ(messages.questions().size(), 1u);
        EXPECT_EQ(messages.asked.back().title, "VALO 2004");
        EXPECT_EQ(messages.questions()[0],
                  OutOfChampionshipText(names) + "\n\nPlay out the rest of the championship now?");
        EXPECT_EQ(view().cmdSkip.caption, "Play Out The Rest");
        // No was the answer: the player presses on from where they were.
        EXPECT_EQ(view().cmdPlayNext.caption, "Next Round");
    }
    EXPECT_FALSE(championship->outNoticePending()) << "told once";
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTeams, TellWhoIsOut,
    ::testing::Values(OutCase{"TheOnlyHumanLoses", {3}, {{0, 2}}, {3}},
                      OutCase{"TheOnlyHumanWins", {4}, {{0, 2}}, {}},
                      OutCase{"TwoHumansMeetOneGoesOn", {1, 2}, {{2, 1}}, {}},
                      OutCase{"TwoHumansBothLose", {1, 7}, {{0, 1}, {1, 3}}, {1, 7}},
                      OutCase{"OneOfTwoLosesTheOtherWins", {1, 8}, {{0, 1}, {1, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kickdeck::test
