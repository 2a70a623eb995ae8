#pragma once

// A small game folder for the match and penalty screen tests: two teams in
// Files\International1.kdk, a set-up file, and plain coloured pictures under
// every name the two screens load, so a test can tell them apart by colour.

#include <deque>
#include <string>

#include <QColor>
#include <QImage>
#include <QString>

#include "base/random.h"
#include "match/matchhost.h"
#include "match/penaltyfile.h"
#include "shell/cardsets.h"
#include "shell/folders.h"
#include "support/tempfolder.h"
#include "teams/matchsetupfile.h"
#include "teams/teamfiles.h"

namespace kickdeck::test {

// Chance for the screens: queued draws first, then a fixed-seed sequence, so
// a test scripts only the draws it is about.
class QueuedRandom : public ScriptedRandom {
  public:
    QueuedRandom() { fallBackTo(20261222); }
};

class RecordingHost : public MatchHost {
  public:
    void EndGame() override { ++endGames; }
    void showTitle() override { ++titles; }
    void matchClosedByUser() override { ++userCloses; }
    int endGames = 0;
    int titles = 0;
    int userCloses = 0;
};

struct MatchSides {
    bool human1 = true;
    bool human2 = false;
    std::string competition = "Friendly";
    bool extraTime = true;
    bool goldenGoal = false;
    bool shootout = true;
};

class MatchGameFolder {
  public:
    MatchGameFolder() {
        writeTeam(1, "Northland", 80, {200, 0, 0}, {255, 255, 255});
        writeTeam(2, "Southport", 70, {0, 0, 160}, {255, 255, 0});
        writeSetUp(MatchSides{});
        for (const char* name :
             {"Back2.jpg", "OptionBack.bmp", "CardBack.bmp", "Human.gif", "CPU.gif",
              "PenaltyBack.jpg", "PenBall.gif", "PinkBack.bmp", "PenGlove.gif", "PenSave.gif"})
            writePicture(std::string("pictures/Stadium/") + name, colourFor(name));
        // Every picture of a cardset as delivered, in the list's own spelling
        // ("ChanceLongshotCard.gif"), which the match finds whatever the case.
        for (const char* name : cardsetPictureFiles().subspan(1))
            writePicture(std::string("cards/Classic/") + name, colourFor(name));
        shell.ProgramFolder = folder.folder();
        shell.PicturesFolder = folder.folder() + "pictures/Stadium/";
        shell.CardsFolder = folder.folder() + "cards/Classic/";
        shell.ModeWord = "Friendly";
    }

    void writeTeam(int teamNo, const std::string& name, int skill, std::array<std::int16_t, 3> back,
                   std::array<std::int16_t, 3> fore) {
        TeamRecord team;
        team.TeamName = name;
        team.TeamSkill = static_cast<std::int16_t>(skill);
        team.TeamSize = 22;
        team.BackColour = back;
        team.ForeColour = fore;
        writeTeamRecord(folder.path(), "International", 1, teamNo, team);
    }

    // Northland (team 1) against Southport (team 2), as a friendly's file.
    void writeSetUp(const MatchSides& sides) {
        MatchSetUp setUp = friendlySetUp({1, 1, 1}, sides.human1, {1, 1, 2}, sides.human2);
        setUp.CompetitionName = sides.competition;
        setUp.ExtraTime = sides.extraTime;
        setUp.GoldenGoal = sides.goldenGoal;
        setUp.Shootout = sides.shootout;
        writeMatchSetUp(folder.path(), setUp);
    }

    // A colour of its own for every picture name, so a grabbed control
    // shows which picture it holds.
    static QColor colourFor(const std::string& name) {
        const size_t h = std::hash<std::string>{}(name);
        // Never pure yellow: the command pictures key that colour out.
        return QColor(static_cast<int>(h & 0x7F) + 64, static_cast<int>((h >> 8) & 0x7F) + 64,
                      static_cast<int>((h >> 16) & 0x7F) + 64);
    }

    void writePicture(const std::string& name, const QColor& colour) const {
        const auto path = folder.write(name, "");
        QImage image(name.find("Card") != std::string::npos ||
                             name.find("CardBack") != std::string::npos
                         ? QSize(83, 121)
                         : QSize(33, 33),
                     QImage::Format_RGB32);
        image.fill(colour);
        // The contents decide the format when the file is read back, so a
        // PNG under a ".gif" name loads as well as a real GIF.
        image.save(QString::fromStdString(path.string()), "PNG");
    }

    TempFolder folder;
    ShellState shell;
};

} // namespace kickdeck::test
