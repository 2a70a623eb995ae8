#include <gtest/gtest.h>

#include <cstdint>

#include "match/matchrunner.h"
#include "match/penaltydriver.h"
#include "matchfixture.h"

namespace kickdeck::test {
namespace {

// A generator of the test's own, so the pinned match below changes only
// when the rules do.
class SplitMixRandom : public Random {
  public:
    explicit SplitMixRandom(std::uint64_t seed) : x_(seed) {}
    double next() override {
        std::uint64_t z = (x_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }

  private:
    std::uint64_t x_;
};

class WholeMatchTest : public ::testing::Test {
  protected:
    WholeMatchTest() {
        writeTeamRecord(folder.path(), "International", 1, 1, makeTeam("Northland", 72));
        writeTeamRecord(folder.path(), "International", 1, 2, makeTeam("South Isles", 68));
        SetUpLines lines;
        lines.side1 = "1,1,1,#FALSE#,0,0";
        lines.side2 = "1,1,2,#FALSE#,0,0";
        folder.write("Files/Temp.kdk", lines.text());
    }
    TempFolder folder;
    RecordingMessages messages;
    RecordingHost host;
};

// Plays like MatchRunner, writing down every card turned: its kind as a
// letter (Goal, Chance, poor chance, paSs, risky pass, Tackle, Injury, Red
// card, penalty Kick, Offside, End of half) and the outcome, '|' at each
// kick-off, '!' when a penalty or the shoot-out is played.
std::string tracedMatch(MatchEngine& engine, Random& random, const std::filesystem::path& folder) {
    static constexpr char kKinds[] = "?GCcSsTIRKOE";
    std::string trace;
    const MatchView& view = engine.view();
    while (view.cmdKickOffCaption != "End Game") {
        engine.cmdKickOffClick();
        trace += '|';
        for (;;) {
            if (view.penaltyRequested) {
                PlayPenaltyFile(folder, random);
                trace += '!';
                if (view.penaltyIsShootout)
                    engine.EndShootout();
                else
                    engine.Endpenalty();
            } else if (view.timerAIRun) {
                engine.timerAIRunTick();
            } else if (view.timerDelay) {
                const bool card = engine.state().CpuStep > 3;
                const auto before = engine.state().CardPlayed;
                const auto kinds = engine.state().CardKind;
                const auto outcomes = engine.stats().outcomes;
                engine.timerDelayTick();
                if (card) {
                    for (int place = 1; place <= kCardPlaces; ++place)
                        if (!before[place] && engine.state().CardPlayed[place])
                            trace += kKinds[kinds[place]];
                    if (engine.stats().outcomes != outcomes)
                        trace += std::to_string(outcomeNumber(engine.lastOutcome()));
                }
            } else {
                break;
            }
        }
    }
    return trace;
}

TEST_F(WholeMatchTest, SeededMatchPlaysTheSameWay) {
    SplitMixRandom random(140);
    MatchEngine engine(random, messages, host, folder.path(), "Tournament");
    engine.Load();
    const std::string trace = tracedMatch(engine, random, folder.path());
    engine.cmdKickOffClick(); // End Game
    const std::string result = folder.read("Files/TournamentMatchResult.kdk");
    // Red cards, a penalty, extra time and a shoot-out all come up in this one.
    EXPECT_EQ(trace, "|T10R14T10S6s9I13c5S6c5c5C3R14K15!c5R14C2T10T10c5C3S6E"
                     "|T10R14s8c5S6S6T11T11T12E"
                     "|c5G1T10c5c4c4c4E|!");
    EXPECT_EQ(result, "4,3\r\n"); // 3-3 after extra time, the shoot-out adds one
    EXPECT_EQ(host.calls, std::vector<std::string>{"EndGame"});
    EXPECT_TRUE(messages.errors().empty());
}

TEST_F(WholeMatchTest, ManyFriendliesBetweenComputersAlwaysFindAWinner) {
    SplitMixRandom random(7);
    HeadlessPenaltyLink link(random);
    MatchEngine engine(random, messages, host, folder.path(), "Friendly", &link);
    const MatchRunner runner;
    int shootouts = 0;
    for (int match = 0; match < 300; ++match) {
        engine.Load();
        runner.playToDecision(engine);
        const MatchState& s = engine.state();
        ASSERT_EQ(engine.view().cmdKickOffCaption, "End Game");
        EXPECT_NE(s.side(1).Score, s.side(2).Score) << match;
        shootouts += s.Period == 4;
        for (int side = 1; side <= 2; ++side) {
            EXPECT_GE(s.side(side).Skill, 1);
            EXPECT_GE(s.side(side).SubsLeft, 0);
        }
    }
    EXPECT_GT(shootouts, 0);
    EXPECT_TRUE(messages.errors().empty());
}

} // namespace
} // namespace kickdeck::test
