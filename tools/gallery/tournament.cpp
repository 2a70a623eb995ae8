// The championship's two screens from scripted states: the select screen;
// the fixture list of a group matchday of the finals; pages 1 and 3 of the
// qualifying groups of five; a group table with two teams level on
// everything; a second leg of the play-offs showing the first-leg goals and
// the leg notes; the human teams marked in the list and in a table, the
// skip stopped on the player's match; the word when the last human team is
// out; and the champion with the trophy.
//
// The championships run in a scratch program folder with copies of the
// delivered files and trophies, so the game folder is never written to. The
// computer's fixtures come from a seeded sequence; where a page needs
// particular results, every entrant is played by a human and the results
// are handed back as the match would hand them.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "gallery.h"
#include "support/recordingmessages.h"
#include "teams/entrantsfile.h"
#include "teams/teamfiles.h"
#include "tournament/championshiplist.h"
#include "tournament/ui/frmtournament.h"
#include "tournament/ui/frmtournamentselect.h"
#include "widgets/hovercommand.h"
#include "widgets/layout.h"
#include "widgets/messageboxes.h"

namespace kickdeck::gallery {
namespace {

class PageRandom : public ScriptedRandom {
  public:
    PageRandom() { fallBackTo(2004); }
};

QImage errorPage(const QString& text) {
    QImage image(812, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, text);
    return image;
}

template <class Screen> QImage grabScreen(Screen& screen) {
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    QImage image = grabWidget(screen);
    screen.hide();
    return image;
}

// A program folder of its own with the delivered Files and Cups.
struct Scratch {
    explicit Scratch(const Context& context) {
        namespace fs = std::filesystem;
        program = fs::path(dir.path().toStdString());
        for (const char* part : {"Files", "Cups"}) {
            const fs::path from = resolvePath(context.gameFolder, part);
            if (fs::is_directory(from))
                fs::copy(from, program / part, fs::copy_options::recursive);
        }
        shell.ProgramFolder = program.generic_string() + "/";
        shell.PicturesFolder = context.picturesFolder().generic_string() + "/";
        shell.CardsFolder = resolvePath(context.gameFolder, "cards/Classic").generic_string() + "/";
        shell.ModeWord = "Tournament";
    }

    // Line n of the championship list, and the entrants as team selection
    // writes them: the list's order, all human or all computer.
    void choose(int line, bool humans) {
        chooseWith(line, [humans](int) { return humans; });
    }

    // The same with the human teams given by entrant number (from 1).
    void choose(int line, std::initializer_list<int> humans) {
        chooseWith(line, [&](int entrant) {
            return std::find(humans.begin(), humans.end(), entrant) != humans.end();
        });
    }

    void chooseWith(int line, const std::function<bool(int)>& human) {
        chooseChampionship(values, readChampionship(program, line), false);
        const std::vector<TeamRef> refs =
            readEntrantList(program, values.BaseName, values.TeamCount);
        std::vector<ChosenTeam> entrants;
        for (const TeamRef& ref : refs)
            entrants.push_back({ref, human(static_cast<int>(entrants.size()) + 1)});
        writeEntrantsFile(program, entrants);
    }

    std::unique_ptr<FrmTournament> open() {
        auto screen = std::make_unique<FrmTournament>(shell, values, random, messages);
        if (!screen->isLoaded())
            throw FileError(kEntrantsFileName, 0,
                            messages.errors().empty() ? "a championship that starts"
                                                      : messages.errors()[0]);
        return screen;
    }

    QTemporaryDir dir;
    std::filesystem::path program;
    ShellState shell;
    ChampionshipValues values;
    PageRandom random;
    test::RecordingMessages messages;
};

void press(FrmTournament& screen, const char* name, int times = 1) {
    auto* button = findControl<HoverCommand>(&screen, QString::fromLatin1(name));
    for (int i = 0; i < times; ++i)
        emit button->Click();
}

// "Play Next Match" on a fixture of two humans, with the match's result.
void playResult(Scratch& scratch, FrmTournament& screen, int home, int away) {
    press(screen, "cmdPlayNext");
    ItemWriter result;
    result.addInt(home).addInt(away).endLine();
    result.save(resolvePath(scratch.program, "Files/TournamentMatchResult.kdk"));
    screen.EndGame();
}

QString buttonCaption(FrmTournament& screen, const char* name) {
    return findControl<HoverCommand>(&screen, QString::fromLatin1(name))->caption();
}

QImage renderSelect(const Context& context) {
    Scratch scratch(context);
    FrmTournamentSelect screen(scratch.shell, scratch.values, scratch.messages);
    return grabScreen(screen);
}

QImage renderGroupMatchday(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, false);
    auto screen = scratch.open();
    // Five results in; the marker on the sixth fixture.
    press(*screen, "cmdPlayNext", 5);
    return grabScreen(*screen);
}

QImage renderQualifyingPage(const Context& context, int page) {
    Scratch scratch(context);
    scratch.choose(2, false);
    auto screen = scratch.open();
    press(*screen, "cmdPlayNext", 6);
    press(*screen, "cmdDown", page - 1);
    return grabScreen(*screen);
}

QImage renderLevelTable(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, true);
    auto screen = scratch.open();
    // Group 1: a home win, then a 1:1 that leaves two teams level on
    // everything.
    playResult(scratch, *screen, 2, 0);
    playResult(scratch, *screen, 1, 1);
    press(*screen, "cmdGroups");
    return grabScreen(*screen);
}

QImage renderSecondLeg(const Context& context) {
    Scratch scratch(context);
    scratch.choose(2, false);
    auto screen = scratch.open();
    // Through the qualifying groups and the first leg of the play-offs.
    for (int presses = 0; presses < 400; ++presses) {
        if (buttonCaption(*screen, "cmdPlayNext") == "Next Matches" &&
            screen->championship().view().lblRoundDesc.text == "Play-Offs")
            break;
        press(*screen, "cmdPlayNext");
    }
    press(*screen, "cmdPlayNext");
    press(*screen, "cmdPlayNext", 2);
    return grabScreen(*screen);
}

// The match's result for the fixture now on the match screen.
void endMatch(Scratch& scratch, FrmTournament& screen, int home, int away) {
    ItemWriter result;
    result.addInt(home).addInt(away).endLine();
    result.save(resolvePath(scratch.program, "Files/TournamentMatchResult.kdk"));
    screen.EndGame();
}

// Two human teams, one at home and one away on the first matchday; the skip
// has stopped on the first of their matches.
QImage renderMarkedList(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, {6, 11});
    auto screen = scratch.open();
    press(*screen, "cmdSkip");
    return grabScreen(*screen);
}

QImage renderMarkedTable(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, {6, 11});
    auto screen = scratch.open();
    press(*screen, "cmdSkip");
    press(*screen, "cmdPlayNext");
    endMatch(scratch, *screen, 2, 1);
    press(*screen, "cmdSkip");
    press(*screen, "cmdPlayNext");
    endMatch(scratch, *screen, 0, 0);
    press(*screen, "cmdGroups");
    press(*screen, "cmdNext");
    return grabScreen(*screen);
}

// The one human team loses every group match 0:3; the last group fixture
// puts it out, and the question stands over the screen.
QImage renderKnockedOut(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, {4});
    scratch.messages.defaultAnswer = false;
    auto screen = scratch.open();
    for (int presses = 0; presses < 60 && scratch.messages.questions().empty(); ++presses) {
        const TournamentButton& skip = screen->championship().view().cmdSkip;
        press(*screen, skip.visible && skip.enabled ? "cmdSkip" : "cmdPlayNext");
        const ChampionshipState& state = screen->championship().state();
        if (state.OnScreen) {
            const bool home = state.FixtureSlots[1] == 4;
            endMatch(scratch, *screen, home ? 0 : 3, home ? 3 : 0);
        }
    }
    if (scratch.messages.questions().empty())
        return errorPage(QStringLiteral("The human team was never told it was out"));
    QImage page = grabScreen(*screen);
    QMessageBox box(QMessageBox::Question, QStringLiteral("VALO 2004"),
                    QString::fromStdString(scratch.messages.questions()[0]),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    applyGameLook(box);
    box.show();
    const QImage boxImage = grabWidget(box);
    box.hide();
    QPainter p(&page);
    p.fillRect(page.rect(), QColor(0, 0, 0, 60));
    const QPoint at((page.width() - boxImage.width()) / 2, (page.height() - boxImage.height()) / 2);
    p.setPen(QColor(40, 40, 40));
    p.drawRect(QRect(at - QPoint(1, 1), boxImage.size() + QSize(1, 1)));
    p.drawImage(at, boxImage);
    return page;
}

QImage renderChampion(const Context& context) {
    Scratch scratch(context);
    scratch.choose(1, false);
    auto screen = scratch.open();
    for (int presses = 0;
         presses < 200 && buttonCaption(*screen, "cmdPlayNext") != "End Tournament"; ++presses)
        press(*screen, "cmdPlayNext");
    return grabScreen(*screen);
}

QImage guarded(const std::function<QImage()>& render) {
    try {
        return render();
    } catch (const FileError& error) {
        return errorPage(QString::fromUtf8(error.what()));
    }
}

const Registration select("tournamentselect", "Championship select screen", [](const Context& c) {
    return guarded([&] { return renderSelect(c); });
});
const Registration groups16("tournament-groups", "Finals group matchday, five results in",
                            [](const Context& c) {
                                return guarded([&] { return renderGroupMatchday(c); });
                            });
const Registration qualifying1("tournament-qualifying1", "Qualifying groups of five, page 1",
                               [](const Context& c) {
                                   return guarded([&] { return renderQualifyingPage(c, 1); });
                               });
const Registration qualifying3("tournament-qualifying3", "Qualifying groups of five, page 3",
                               [](const Context& c) {
                                   return guarded([&] { return renderQualifyingPage(c, 3); });
                               });
const Registration levelTable("tournament-table", "Group table, two teams level on everything",
                              [](const Context& c) {
                                  return guarded([&] { return renderLevelTable(c); });
                              });
const Registration secondLeg("tournament-secondleg", "Play-offs second leg with first-leg goals",
                             [](const Context& c) {
                                 return guarded([&] { return renderSecondLeg(c); });
                             });
const Registration
    marked("tournament-marked", "Two human teams marked, the skip stopped on the first one's match",
           [](const Context& c) { return guarded([&] { return renderMarkedList(c); }); });
const Registration markedTable("tournament-marked-table", "A human team marked in its group table",
                               [](const Context& c) {
                                   return guarded([&] { return renderMarkedTable(c); });
                               });
const Registration
    knockedOut("tournament-out", "The last human team out: the question over the last results",
               [](const Context& c) { return guarded([&] { return renderKnockedOut(c); }); });
const Registration champion("tournament-champion", "The champion with the trophy",
                            [](const Context& c) {
                                return guarded([&] { return renderChampion(c); });
                            });

} // namespace
} // namespace kickdeck::gallery
