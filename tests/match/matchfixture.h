#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "match/matchengine.h"
#include "support/recordingmessages.h"
#include "support/tempfolder.h"
#include "teams/teamfiles.h"

namespace kickdeck::test {

class RecordingHost : public MatchHost {
  public:
    void EndGame() override { calls.push_back("EndGame"); }
    void showTitle() override { calls.push_back("showTitle"); }
    void matchClosedByUser() override { calls.push_back("closedByUser"); }
    std::vector<std::string> calls;
};

inline TeamRecord makeTeam(const std::string& name, int skill) {
    TeamRecord team;
    team.TeamName = name;
    team.TeamSkill = static_cast<std::int16_t>(skill);
    team.TeamSize = 50;
    team.BackColour = {200, 0, 0};
    team.ForeColour = {255, 255, 255};
    return team;
}

struct SetUpLines {
    std::string side1 = "1,1,1,#TRUE#,0,0";
    std::string side2 = "1,1,2,#TRUE#,0,0";
    std::string competition = "\"Friendly\",#TRUE#,#FALSE#,#TRUE#,#FALSE#";
    std::string scores = "0,0,#FALSE#";
    std::string last = "#FALSE#,0,0";
    std::string text() const {
        return side1 + "\r\n" + side2 + "\r\n" + competition + "\r\n" + scores + "\r\n" + last +
               "\r\n";
    }
};

// A game folder with two teams in International1 and a match engine on it.
// The draws are scripted; every test queues exactly the draws it expects.
class MatchFixture : public ::testing::Test {
  protected:
    MatchFixture() : engine(random, messages, host, folder.path(), "Friendly") {
        messages.defaultAnswer = false; // "Play again?" is answered No unless a test says otherwise
    }

    void writeTeams(int skill1 = 70, int skill2 = 70) {
        writeTeamRecord(folder.path(), "International", 1, 1, makeTeam("Northland", skill1));
        writeTeamRecord(folder.path(), "International", 1, 2, makeTeam("South Isles", skill2));
    }

    // Writes the set-up and runs the screen's load (one draw: the kick-off side).
    void load(const SetUpLines& lines = {}, int kickOffSide = 1) {
        folder.write("Files/Temp.kdk", lines.text());
        random.pushBetween(1, 2, kickOffSide);
        engine.Load();
    }

    // A period in progress with every place face down holding `kind`, except
    // the places listed in `others`.
    void arrangePeriod(int period, int possession, int fill = Pass,
                       std::vector<std::pair<int, int>> others = {{22, EndOfHalf}}) {
        MatchState& s = engine.state();
        s.Period = period;
        s.Possession = possession;
        for (int place = 1; place <= kCardPlaces; ++place) {
            s.CardKind[place] = fill;
            s.CardPlayed[place] = false;
        }
        for (auto [place, kind] : others)
            s.CardKind[place] = kind;
        engine.CountCards();
        engine.view().cmdKickOffVisible = false;
    }

    // Queues the two commentary draws of ResolveOutcome.
    void pushCommentary(int v = 1, int w = 1) {
        random.pushBetween(1, 4, v);
        random.pushBetween(1, 3, w);
    }

    const std::string& line(int n) const { return engine.view().lblCommentary[n].text; }

    TempFolder folder;
    ScriptedRandom random;
    RecordingMessages messages;
    RecordingHost host;
    MatchEngine engine;
};

} // namespace kickdeck::test
