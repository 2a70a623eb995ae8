// The match and penalty screens from scripted states: before kick-off, in
// the middle of a half with a goal just scored, at "End Game", and the
// penalty screen while aiming, while the glove runs and on "Save!".
//
// The pages play in a scratch program folder (their own Files\Temp.kdk and
// Files\Penalty.kdk, the delivered team file copied in) and take the
// pictures from the game folder, which they never write to.

#include <deque>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/random.h"
#include "gallery.h"
#include "match/penaltyfile.h"
#include "match/ui/frmmatch.h"
#include "match/ui/frmpenalty.h"
#include "widgets/hovercommand.h"
#include "widgets/keyboardcues.h"
#include "widgets/recordingmessages.h"

namespace kickdeck::gallery {
namespace {

// Fixed draws first, then a seeded sequence, so every run draws the same page.
class PageRandom : public ScriptedRandom {
  public:
    PageRandom() { fallBackTo(2004); }
};

class NoHost : public MatchHost {
  public:
    void EndGame() override {}
    void showTitle() override {}
    void matchClosedByUser() override {}
};

class NoMatch : public PenaltyReturn {
  public:
    void Endpenalty() override {}
    void EndShootout() override {}
};

QImage errorPage(const QString& text) {
    QImage image(812, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, text);
    return image;
}

// A program folder of its own, with the delivered division 1 and 2 team
// files and the pictures and cards of the game folder.
struct Scratch {
    explicit Scratch(const Context& context, const char* cardset = "Classic") {
        const std::filesystem::path program(dir.path().toStdString());
        std::filesystem::create_directories(program / "Files");
        for (const char* name : {"Files/International1.kdk", "Files/International2.kdk"}) {
            const auto from = resolvePath(context.gameFolder, name);
            if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, resolvePath(program, name),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        shell.ProgramFolder = program.generic_string() + "/";
        shell.PicturesFolder =
            resolvePath(context.gameFolder, "pictures/Stadium").generic_string() + "/";
        shell.CardsFolder =
            resolvePath(context.gameFolder, std::string("cards/") + cardset).generic_string() + "/";
        shell.ModeWord = "Friendly";
    }

    // Side 1 France, side 2 Germany (division 1, teams 2 and 4).
    void writeSetUp(bool human1, bool human2) const {
        ItemWriter out;
        out.addInt(1).addInt(1).addInt(2).addBool(human1).addInt(0).addInt(0).endLine();
        out.addInt(1).addInt(1).addInt(4).addBool(human2).addInt(0).addInt(0).endLine();
        out.addString("Friendly")
            .addBool(true)
            .addBool(false)
            .addBool(true)
            .addBool(false)
            .endLine();
        out.addInt(0).addInt(0).addBool(false).endLine();
        out.addBool(false).addInt(0).addInt(0).endLine();
        out.save(resolvePath(shell.ProgramFolder, "Files\\Temp.kdk"));
    }

    QTemporaryDir dir;
    ShellState shell;
};

enum class MatchPage { KickOff, Play, EndGame, Keyboard };

QImage renderMatch(const Context& context, MatchPage page, const char* cardset = "Classic") {
    Scratch scratch(context, cardset);
    PageRandom random;
    RecordingMessages messages;
    NoHost host;
    try {
        scratch.writeSetUp(true, page != MatchPage::KickOff);
    } catch (const FileError& error) {
        return errorPage(error.what());
    }
    random.pushBetween(1, 2, 1); // France kick off
    auto screen = std::make_unique<FrmMatch>(scratch.shell, random, messages, host);
    // The page owns the window, not the window itself.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!screen->isLoaded()) {
        QCoreApplication::processEvents();
        return errorPage(QString::fromStdString(messages.errors().empty() ? "not loaded"
                                                                          : messages.errors()[0]));
    }
    screen->show();
    if (page != MatchPage::KickOff) {
        MatchEngine& engine = screen->engine();
        screen->findChild<HoverCommand*>("cmdKickOff")->Click();
        // A few cards of a half: France keep the ball with passes, lose it in
        // a tackle, Germany break and score from a goal card.
        const std::pair<int, int> cards[] = {{3, Pass},  {14, Pass}, {5, BPass}, {12, Tackle},
                                             {19, Pass}, {8, Pass},  {16, Pass}, {7, Goal}};
        for (const auto& [place, kind] : cards) {
            if (engine.state().CardPlayed[place])
                continue;
            engine.state().CardKind[place] = kind;
            // Decide the draw so the story reads the same on every run.
            random.pushBetween(1, 100, kind == Tackle ? 1 : 100);
            engine.picClick(place);
        }
        if (page == MatchPage::EndGame) {
            engine.state().Period = 2;
            engine.EndPeriod();
        }
        screen->render();
    }
    if (page == MatchPage::Keyboard) {
        // As a player at the keyboard sees it: the cues on, the focus frame
        // on a face-down card.
        QApplication::setActiveWindow(screen.get());
        showKeyboardCues(screen.get());
        screen->findChild<QWidget*>("pic_9")->setFocus(Qt::TabFocusReason);
    }
    return grabWidget(*screen);
}

enum class PenaltyPage { Aim, Glove, Save };

QImage renderPenalty(const Context& context, PenaltyPage page) {
    Scratch scratch(context);
    PageRandom random;
    RecordingMessages messages;
    NoMatch match;
    PenaltyRequest request;
    request.Kicker = page == PenaltyPage::Aim ? 1 : 2;
    request.SideName = {"France", "Germany"};
    request.IsHuman = {true, page == PenaltyPage::Aim};
    try {
        writePenaltyRequest(scratch.shell.ProgramFolder, request);
    } catch (const FileError& error) {
        return errorPage(error.what());
    }
    // The computer's kick goes to the bottom right of the goal.
    random.pushBetween(1, 12, 12);
    FrmPenalty screen(scratch.shell, random, messages, match);
    if (!screen.isLoaded())
        return errorPage(QString::fromStdString(messages.errors().empty() ? "not loaded"
                                                                          : messages.errors()[0]));
    screen.show();
    if (page == PenaltyPage::Aim) {
        for (int i = 0; i < 3; ++i)
            screen.tickTimerPenalty();
    } else {
        const int stopAt = page == PenaltyPage::Save ? 12 : 9;
        while (screen.game().state().GloveTarget != stopAt)
            screen.tickTimerPenalty2();
        if (page == PenaltyPage::Save)
            screen.findChild<HoverCommand*>("cmdKick")->Click();
    }
    return grabWidget(screen);
}

const Registration kickOff("match-kickoff", "The match screen ready for kick-off",
                           [](const Context& c) { return renderMatch(c, MatchPage::KickOff); });
const Registration play("match-play", "The match in the first half, just after a goal",
                        [](const Context& c) { return renderMatch(c, MatchPage::Play); });
const Registration kickOffFlood("match-kickoff-floodlight",
                                "The match screen ready for kick-off, Floodlight cards",
                                [](const Context& c) {
                                    return renderMatch(c, MatchPage::KickOff, "Floodlight");
                                });
const Registration playFlood("match-play-floodlight",
                             "The match in the first half, just after a goal, Floodlight cards",
                             [](const Context& c) {
                                 return renderMatch(c, MatchPage::Play, "Floodlight");
                             });
const Registration keyboard("match-keyboard",
                            "The match at the keyboard, the focus frame on a face-down card",
                            [](const Context& c) { return renderMatch(c, MatchPage::Keyboard); });
const Registration endGame("match-endgame", "The match at full time, on \"End Game\"",
                           [](const Context& c) { return renderMatch(c, MatchPage::EndGame); });
const Registration aim("penalty-aim", "The penalty screen while the kicker aims",
                       [](const Context& c) { return renderPenalty(c, PenaltyPage::Aim); });
const Registration glove("penalty-glove", "The penalty screen while the keeper's glove runs",
                         [](const Context& c) { return renderPenalty(c, PenaltyPage::Glove); });
const Registration save("penalty-save", "The penalty screen on \"Save!\"",
                        [](const Context& c) { return renderPenalty(c, PenaltyPage::Save); });

} // namespace
} // namespace kickdeck::gallery
