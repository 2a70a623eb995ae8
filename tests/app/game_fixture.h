#pragma once

// A whole small game folder for walking the game's screens: the match test
// folder (two teams in division 1, every match picture, the cards) plus the
// master and division lists, a second division of three teams, the skin
// files, the title and team-selection pictures and a readme. With it, a
// Navigator that records its notices instead of showing them.

#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include "app/navigator.h"
#include "match/ui/frmmatch.h"
#include "support/recordingmessages.h"
#include "tests/ui/match_fixture.h"

namespace kickdeck::test {

// The first face-down place holding a card of `kind`, 0 when there is none.
inline int placeOf(const FrmMatch& match, int kind) {
    for (int place = 1; place <= kCardPlaces; ++place)
        if (!match.engine().state().CardPlayed[place] &&
            match.engine().state().CardKind[place] == kind)
            return place;
    return 0;
}

class GameFolder : public MatchGameFolder {
  public:
    GameFolder() {
        folder.write("Files/master.kdk", "1\r\n\"International\",2\r\n");
        folder.write("Files/International.kdk", "2,\"Group One\"\r\n3,\"Group Two\"\r\n");
        const char* const names[] = {"Eastmere", "Westholm", "Lakeview"};
        for (int t = 1; t <= 3; ++t) {
            TeamRecord team;
            team.TeamName = names[t - 1];
            team.TeamSkill = static_cast<std::int16_t>(60 + t);
            team.TeamSize = 22;
            team.BackColour = {0, static_cast<std::int16_t>(80 * t), 0};
            team.ForeColour = {255, 255, 255};
            writeTeamRecord(folder.path(), "International", 2, t, team);
        }
        folder.write("Files/SkinBackdrop.txt", "\"Stadium\"\r\n");
        folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
        for (const char* name : {"Back1.jpg", "title.gif"})
            writePicture(std::string("pictures/Stadium/") + name, colourFor(name));
        folder.write("Readme.htm", "<html><body><h1 id=\"top\">How to play</h1>"
                                   "<p><a href=\"rules.htm\">Rules</a> <a href=\"#top\">Top</a> "
                                   "<a href=\"../outside.htm\">Outside</a> "
                                   "<a href=\"http://example.invalid/\">Web</a></p></body></html>");
        folder.write("rules.htm", "<html><body><h1>The rules</h1></body></html>");
    }
};

struct Game {
    Game() : navigator(game.folder.path(), shell, random, messages) {
        navigator.setNotice([this](const std::string& title, const std::string& text) {
            notices.emplace_back(title, text);
        });
    }
    ~Game() {
        // Let closed windows finish deleting before the folder goes.
        QCoreApplication::processEvents();
    }

    GameFolder game;
    ShellState shell;
    QueuedRandom random;
    RecordingMessages messages;
    std::vector<std::pair<std::string, std::string>> notices;
    Navigator navigator;
};

} // namespace kickdeck::test
