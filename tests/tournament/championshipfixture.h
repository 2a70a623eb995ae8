/*
 * Builds a small game world in a scratch folder and drives a championship through it for the
 * tests. finals() or full() writes the team, stage and entrant files and fills `values`; load()
 * then makes the championship from them, and the play helpers press its button until something
 * changes. The order matters: `championship` is null until load() has run, and a test that wants a
 * damaged file has to change it between the two steps. Errors and questions go to a recorder
 * instead of the screen, so tests can look at them afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/recordfile.h"
#include "support/tempfolder.h"
#include "teams/teamfiles.h"
#include "tournament/championship.h"
#include "tournament/stagerecord.h"

namespace kickdeck::test {

// Stands in for the message boxes: nothing waits for a user, and the texts stay in the order they
// came.
class RecordingMessages : public Messages {
  public:
    void error(const std::string& text) override { errors.push_back(text); }
    bool question(const std::string& title, const std::string& text) override {
        questions.push_back(title + ": " + text);
        // Each question is answered with no, so code that asks before going on takes its declining
        // path.
        return false;
    }
    std::vector<std::string> errors;
    std::vector<std::string> questions;
};

// Takes the flags in the order of the assignments below, golden goal before shootout; as they are
// plain bools, a swapped pair would still compile.
inline StageRecord stage(const std::string& name, bool group, int roundRobins, bool twoLegs,
                         bool awayGoals, bool extraTime, bool goldenGoal, bool shootout,
                         bool homeAdvantage, bool seeded) {
    auto flag = [](bool yes) { return yes ? kFlagYes : kFlagNo; };
    StageRecord s;
    s.StageName = name;
    // The name is padded with spaces to the fixed field width; a longer one would be cut to it.
    s.StageName.resize(kStageNameWidth, ' ');
    s.IsGroupStage = flag(group);
    s.RoundRobins = static_cast<std::int16_t>(roundRobins);
    s.TwoLegs = flag(twoLegs);
    s.AwayGoals = flag(awayGoals);
    s.ExtraTime = flag(extraTime);
    s.GoldenGoal = flag(goldenGoal);
    s.Shootout = flag(shootout);
    s.HomeAdvantage = flag(homeAdvantage);
    s.SeededDraw = flag(seeded);
    return s;
}

// The stages the game delivers, in the same shape.
inline std::vector<StageRecord> finalsStages() {
    return {stage("Group Stage", true, 1, false, false, false, false, false, false, false),
            stage("Quarter-Finals", false, 0, false, false, true, true, true, false, false),
            stage("Semi-Finals", false, 0, false, false, true, true, true, false, false),
            stage("Final", false, 0, false, false, true, true, true, false, false)};
}

// Six stages for 51 teams. The last three equal those of finalsStages(), while the group stage
// differs from the one there in its seeded draw.
inline std::vector<StageRecord> fullStages() {
    return {stage("Qualifying Groups", true, 2, false, false, false, false, false, true, false),
            stage("Play-Offs", false, 0, true, true, true, false, true, true, true),
            stage("Group Stage", true, 1, false, false, false, false, false, false, true),
            stage("Quarter-Finals", false, 0, false, false, true, true, true, false, false),
            stage("Semi-Finals", false, 0, false, false, true, true, true, false, false),
            stage("Final", false, 0, false, false, true, true, true, false, false)};
}

// Team t (from 1) of the fixture's world: ten to a division of
// International, named "Team t", skill given by the test.
inline TeamRef teamRef(int t) {
    // Subtracting 1 first keeps the tenth team in its division: team 10 gives division 1, team 10;
    // team 16 gives division 2, team 6; team 51 gives division 6, team 1.
    return {1, (t - 1) / 10 + 1, (t - 1) % 10 + 1};
}

// A scratch game folder holding teams, stage files and the entrants, and a
// championship on it.
class ChampionshipFixture : public ::testing::Test {
  protected:
    ChampionshipFixture() { random.fallBackTo(7); }

    // Without `skillOf` the skill falls as the number rises (team 1 has 99, team 16 has 84, team
    // 51 has 49), so a lower number means a stronger team.
    void writeTeams(int count, int (*skillOf)(int) = nullptr) {
        for (int t = 1; t <= count; ++t) {
            TeamRecord team;
            team.TeamName = "Team " + std::to_string(t);
            team.TeamSkill = static_cast<std::int16_t>(skillOf ? skillOf(t) : 100 - t);
            team.TeamSize = 23;
            // The red part is the team's number, which gives each team its own background colour.
            team.BackColour = {static_cast<std::int16_t>(t), 0, 0};
            team.ForeColour = {255, 255, 255};
            const TeamRef ref = teamRef(t);
            writeTeamRecord(folder.path(), "International", ref.DivisionNo, ref.TeamNo, team);
        }
    }

    // Records are joined in list order with nothing between them, so stages[2] becomes record 3 of
    // the file.
    void writeStages(const std::string& baseName, const std::vector<StageRecord>& stages) {
        std::string bytes;
        for (const StageRecord& s : stages) {
            const auto record = encodeStageRecord(s);
            bytes.append(record.begin(), record.end());
        }
        folder.write("Files/" + baseName + ".kdk", bytes);
    }

    // Entrants 1..count are teams 1..count; `humans` lists the human ones.
    void writeEntrants(int count, std::vector<int> humans = {}) {
        std::string text;
        for (int t = 1; t <= count; ++t) {
            const TeamRef ref = teamRef(t);
            const bool human = std::find(humans.begin(), humans.end(), t) != humans.end();
            text += std::to_string(ref.CountryNo) + "," + std::to_string(ref.DivisionNo) + "," +
                    std::to_string(ref.TeamNo) + "," + (human ? "#TRUE#" : "#FALSE#") + "\r\n";
        }
        folder.write("Files/TournamentTemp.kdk", text);
    }

    // Sixteen teams fill division 1 with ten and division 2 with six; no further division gets a
    // file.
    void finals(bool randomize = false, std::vector<int> humans = {}) {
        writeTeams(16);
        writeStages("valochamp", finalsStages());
        writeEntrants(16, humans);
        values = {"valochamp", "ValoCup.gif", 4, 16, randomize};
    }

    // The 51 teams fill five divisions of ten and leave one team in the sixth.
    void full(bool randomize = false, std::vector<int> humans = {}) {
        writeTeams(51);
        writeStages("valochampfull", fullStages());
        writeEntrants(51, humans);
        values = {"valochampfull", "ValoCupFull.gif", 6, 51, randomize};
    }

    // A further call replaces the earlier championship. After a failed load the object remains, so
    // a test can still ask it for its state.
    bool load() {
        championship = std::make_unique<Championship>(folder.path(), values, random, messages);
        return championship->load();
    }

    ChampionshipState& state() { return championship->state(); }
    const TournamentView& view() { return championship->view(); }

    // Presses "Play Next Match" until the championship leaves for the title
    // (or a match would open); returns what the last press asked for.
    ChampionshipNext playOn(int limit = 10000) {
        // The limit turns a championship that never leaves into a test failure instead of an
        // endless loop.
        for (int i = 0; i < limit; ++i) {
            const ChampionshipNext next = championship->cmdPlayNextClick();
            if (next != ChampionshipNext::Stay)
                return next;
        }
        ADD_FAILURE() << "the championship did not end";
        return ChampionshipNext::Stay;
    }

    // Plays on until stage `stageNo` has started.
    void playToStage(int stageNo) {
        // Does nothing when the stage has already been reached. A failed assertion returns from
        // this helper alone, so the calling test goes on running; the last recorded error is added
        // to the failure text.
        while (state().StageNo < stageNo)
            ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay)
                << (messages.errors.empty() ? "" : messages.errors.back());
    }

    TempFolder folder;
    ScriptedRandom random;
    RecordingMessages messages;
    ChampionshipValues values;
    // Declared last so that it is destroyed first, while the folder, random source and messages it
    // was made with still exist.
    std::unique_ptr<Championship> championship;
};

} // namespace kickdeck::test
