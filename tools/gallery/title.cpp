// The title screen, team selection (a friendly with two teams chosen) and
// the readme viewer, drawn from the game folder's data and pictures. Team
// selection runs in a scratch program folder with copies of the team files,
// so the game folder is never written to.

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "base/fileerror.h"
#include "base/paths.h"
#include "gallery.h"
#include "shell/titlemenu.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "widgets/keyboardcues.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/recordingmessages.h"

namespace kickdeck::gallery {
namespace {

// Each render function fills a ShellState, builds a screen on it and has it shown, grabbed and
// hidden. Title and readme use the game folder itself as program folder, while team selection
// first copies its data into a temporary one and is then driven by calling its labels' click
// signals. A FileError during that set-up becomes a page showing the error text, so the gallery
// run goes on and the reason is visible in the PNG.
QImage errorPage(const QString& text) {
    QImage image(812, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, text);
    return image;
}

// The program folder is passed separately, so a screen can work on scratch data while its pictures
// and cards still come from the game folder.
ShellState gameShell(const Context& context, const std::filesystem::path& program) {
    ShellState shell;
    shell.ProgramFolder = program.generic_string() + "/";
    shell.PicturesFolder = context.picturesFolder().generic_string() + "/";
    shell.CardsFolder = resolvePath(context.gameFolder, "cards/Classic").generic_string() + "/";
    shell.ModeWord = "Friendly";
    return shell;
}

// The caller owns the screen, on the stack or in a unique_ptr, so Qt must not delete it on close
// as well; it would then be destroyed twice.
template <class Screen> QImage grabScreen(Screen& screen) {
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    QImage image = grabWidget(screen);
    screen.hide();
    return image;
}

QImage renderTitle(const Context& context) {
    FrmTitle screen(gameShell(context, context.gameFolder));
    return grabScreen(screen);
}

QImage renderReadme(const Context& context) {
    FrmReadme screen(gameShell(context, context.gameFolder));
    return grabScreen(screen);
}

// TwoChosen and Keyboard share the same clicks and differ only in how the screen is shown and
// grabbed; Start has no clicks at all.
enum class TeamSelectPage { Start, TwoChosen, Keyboard };

QImage renderTeamSelect(const Context& context, TeamSelectPage page) {
    // Declared before the screen, so it is destroyed after it: the folder and its files stay in
    // place for as long as the screen exists.
    QTemporaryDir dir;
    const std::filesystem::path program(dir.path().toStdString());
    std::filesystem::create_directories(program / "Files");
    const std::filesystem::path files = resolvePath(context.gameFolder, "Files");
    if (!std::filesystem::is_directory(files))
        return errorPage(QStringLiteral("No Files folder in the game folder yet"));
    // Only the top level is copied, and the extension must match exactly in lower case. Copy
    // errors are not caught here; they reach main, which counts the page as failed.
    for (const auto& entry : std::filesystem::directory_iterator(files))
        if (entry.path().extension() == ".kdk")
            std::filesystem::copy_file(entry.path(), program / "Files" / entry.path().filename());
    try {
        writeModeFile(program, kFriendlyMode);
    } catch (const FileError& error) {
        return errorPage(QString::fromUtf8(error.what()));
    }
    RecordingMessages messages;
    std::unique_ptr<FrmTeamSelect> screen;
    try {
        screen = std::make_unique<FrmTeamSelect>(gameShell(context, program), ChampionshipChoice{},
                                                 messages);
    } catch (const FileError& error) {
        return errorPage(QString::fromUtf8(error.what()));
    }
    // Returns before any click, so this page shows the screen with nothing chosen yet.
    if (page == TeamSelectPage::Start)
        return grabScreen(*screen);
    // A human team from the division on show, and a computer team from
    // division 1, the last one clicked.
    findControl<Label>(screen.get(), QStringLiteral("lblTeam(3)"))->clicked();
    // The second click on the same label is deliberate: team 3, the human side, gets two clicks,
    // and the computer's team below gets one.
    findControl<Label>(screen.get(), QStringLiteral("lblTeam(3)"))->clicked();
    // Puts division 1 on show, so the next click picks from that list. The clicks on team 3 have
    // to come first, as they are meant for the division shown at the start.
    findControl<Label>(screen.get(), QStringLiteral("lblLeague(1)"))->clicked();
    findControl<Label>(screen.get(), QStringLiteral("lblTeam(2)"))->clicked();
    // grabScreen is not used here because the focus has to be set between showing the screen and
    // grabbing it.
    if (page == TeamSelectPage::Keyboard) {
        // As a player at the keyboard sees it: the cues on, the focus frame
        // on the fourth team of the list.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        // The order matters: a widget gets the keyboard focus only in a visible, active window, so
        // the screen is shown and activated before setFocus.
        QApplication::setActiveWindow(screen.get());
        showKeyboardCues(screen.get());
        findControl<Label>(screen.get(), QStringLiteral("lblTeam(4)"))
            ->setFocus(Qt::TabFocusReason);
        QImage image = grabWidget(*screen);
        screen->hide();
        return image;
    }
    return grabScreen(*screen);
}

// The first argument is both the name accepted on the command line and the PNG's file name, so
// renaming a page changes both.
const Registration title("title", "Title screen with its menu", renderTitle);
const Registration teamSelect("teamselect", "Team selection, a friendly with two teams chosen",
                              [](const Context& c) {
                                  return renderTeamSelect(c, TeamSelectPage::TwoChosen);
                              });
const Registration
    teamSelectStart("teamselect-start", "Team selection as it opens, Continue greyed out",
                    [](const Context& c) { return renderTeamSelect(c, TeamSelectPage::Start); });
const Registration teamSelectKeyboard("teamselect-keyboard",
                                      "Team selection at the keyboard, the focus on a team",
                                      [](const Context& c) {
                                          return renderTeamSelect(c, TeamSelectPage::Keyboard);
                                      });
const Registration readme("readme", "Readme viewer", renderReadme);

} // namespace
} // namespace kickdeck::gallery
