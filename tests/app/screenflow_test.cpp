// The game's screens as a player walks them: the title menu, the readme,
// team selection and a whole friendly, through the navigator that owns the
// windows.

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "game_fixture.h"
#include "match/ui/frmmatch.h"
#include "shell/titlemenu.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmtitle.h"
#include "support/screenactions.h"
#include "teams/ui/frmteamselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {} // namespace

// Each test builds its own Game, with its own game folder, navigator and recorded messages, so a
// test may damage its folder without touching the next one. Clicks drive the navigator, and the
// checks then read its windows, the recorded messages and the files left in the folder. Where a
// click changes screens, settle() comes before the check that the old window has gone.
class ScreenFlowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once, ahead of the first test function, so the substitutes are in place
    // before any window is built.
    void initTestCase() { installFontSubstitutes(); }

    void titleOpensWithItsMenuAndFolders() {
        Game g;
        QVERIFY(g.navigator.start());
        FrmTitle* title = g.navigator.title();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->windowTitle(), QString("KICKDECK 2004"));
        QCOMPARE(title->size(), QSize(812, 568));
        QVERIFY(!title->backgroundPicture().isNull());
        QVERIFY(!findControl<ImageBox>(title, "imgTitle")->picture().isNull());
        // Control name first, expected caption second. The name doubles as the failure text below,
        // where the null check must come before the button is used.
        const std::pair<const char*, const char*> buttons[] = {
            {"cmdHelp", "View Readme"},           {"cmdTournament", "Start VALO 2004"},
            {"cmdNewFriendly", "Friendly Match"}, {"cmdAbout", "Credits"},
            {"cmdSelectSkin", "Select Cardset"},  {"cmdQuit", "Quit"}};
        for (const auto& [name, text] : buttons) {
            HoverCommand* button = title->button(name);
            QVERIFY2(button, name);
            QCOMPARE(button->caption(), QString(text));
            QVERIFY(!button->bgPicture().isNull());
        }
        QCOMPARE(caption(title, "lblBanner"), QString::fromStdString(bannerText()));
        // The load computed the folders from the game folder.
        QCOMPARE(g.shell.ProgramFolder, g.game.folder.folder());
        // Both folder strings end in a slash, so a file name can be appended to them directly.
        QCOMPARE(g.shell.PicturesFolder, g.game.folder.folder() + "pictures/Stadium/");
        QCOMPARE(g.shell.CardsFolder, g.game.folder.folder() + "cards/Classic/");
        QVERIFY(g.messages.asked.empty());
    }

    void missingPictureIsReportedAndTheMenuStillWorks() {
        Game g;
        // Removed before start(), because that is when the title loads its pictures. A lost
        // picture costs one error message and no more: start() still succeeds and the buttons
        // still answer.
        std::filesystem::remove(resolvePath(g.game.folder.path(), "pictures/Stadium/title.gif"));
        QVERIFY(g.navigator.start());
        QVERIFY(g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("title.gif") != std::string::npos);
        click(g.navigator.title(), "cmdAbout");
        QCOMPARE(g.notices.size(), size_t(1));
    }

    // Unlike a missing picture, a missing skin file is fatal: start() returns false, no window is
    // left open and the single error names the file.
    void missingSkinFileEndsTheStartWithAnError() {
        Game g;
        std::filesystem::remove(resolvePath(g.game.folder.path(), "Files/SkinCards.txt"));
        QVERIFY(!g.navigator.start());
        QVERIFY(!g.navigator.anyScreen());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("SkinCards.txt") != std::string::npos);
    }

    void laterTitleLoadKeepsTheLastGoodFolders() {
        Game g;
        g.navigator.start();
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        // Written while team selection is open, so the first load has already succeeded and only
        // the title's second load, on Back, meets the bad entry. That load reports one error, yet
        // the title still opens, and CardsFolder keeps the Classic path from the first load.
        g.game.folder.write("Files/SkinCards.txt", "\"../elsewhere\"\r\n");
        click(g.navigator.teamSelect(), "cmdBack");
        settle();
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("SkinCards.txt") != std::string::npos);
        QCOMPARE(g.shell.CardsFolder, g.game.folder.folder() + "cards/Classic/");
    }

    void creditsShowEightLines() {
        Game g;
        g.navigator.start();
        click(g.navigator.title(), "cmdAbout");
        // The credits arrive as a notice, a pair of title and text, and open no screen of their
        // own, so the title stays visible.
        QCOMPARE(g.notices.size(), size_t(1));
        QCOMPARE(g.notices[0].first, std::string("Credits"));
        QCOMPARE(g.notices[0].second, creditsText());
        QVERIFY(g.navigator.title()->isVisible());
    }

    void readmeOpensOnceAndOutlivesTheTitle() {
        Game g;
        g.navigator.start();
        click(g.navigator.title(), "cmdHelp");
        // A QPointer turns null when its window is destroyed, so the check after the title has
        // gone proves that this same readme survived.
        QPointer<FrmReadme> readme = g.navigator.readme();
        QVERIFY(readme && readme->isVisible());
        QCOMPARE(readme->windowTitle(), QString("Readme"));
        QVERIFY(readme->browser()->toPlainText().contains("How to play"));
        // The title must stay enabled: the readme is not modal, and the next click on the title
        // depends on that.
        QVERIFY(g.navigator.title()->isEnabled());
        click(g.navigator.title(), "cmdHelp");
        QCOMPARE(g.navigator.readme(), readme.data());
        // Counting the top-level windows by object name would also find a second readme that the
        // navigator does not point to, which comparing the pointer alone would miss.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return w->objectName() == "frmReadme"; }),
                 1);
        // Beside team selection once the title has gone.
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        QVERIFY(!g.navigator.title());
        QVERIFY(readme && readme->isVisible());
        QVERIFY(g.navigator.teamSelect()->isVisible());
    }

    void readmeFollowsOnlyLinksInsideTheGameFolder() {
        Game g;
        // The target really exists, one level above the game folder, so the refusal below cannot
        // be put down to a missing file.
        g.game.folder.write("../outside.htm", "<html><body>Outside</body></html>");
        g.navigator.start();
        g.navigator.viewReadme();
        QTextBrowser* browser = g.navigator.readme()->browser();
        const QUrl start = browser->source();
        // Emitting the signal stands in for a click on a link. It moves nothing by itself; only
        // the slot connected to it can change the page, so an unchanged source means that the slot
        // refused the address.
        emit browser->anchorClicked(QUrl("http://example.invalid/"));
        QCOMPARE(browser->source(), start);
        emit browser->anchorClicked(QUrl("../outside.htm"));
        QCOMPARE(browser->source(), start);
        emit browser->anchorClicked(QUrl("rules.htm"));
        QVERIFY(browser->toPlainText().contains("The rules"));
        // This page lies beside the game folder, not in it, so the test removes it itself.
        std::filesystem::remove(g.game.folder.path().parent_path() / "outside.htm");
    }

    // A missing readme is explained inside the readme window, and no message box is raised for it.
    void missingReadmeShowsTheViewsOwnPage() {
        Game g;
        std::filesystem::remove(g.game.folder.path() / "Readme.htm");
        g.navigator.start();
        g.navigator.viewReadme();
        QVERIFY(g.navigator.readme()->browser()->toPlainText().contains("cannot be displayed"));
        QVERIFY(g.messages.asked.empty());
    }

    void quitClosesEveryWindow() {
        Game g;
        // The spy is attached before start(), so it would also catch a signal sent too early. With
        // two windows open, Quit must still give exactly one signal, not one for each window.
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        g.navigator.start();
        click(g.navigator.title(), "cmdHelp");
        click(g.navigator.title(), "cmdQuit");
        settle();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!g.navigator.anyScreen());
    }

    void closingTheLastWindowEndsTheGame() {
        Game g;
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        g.navigator.start();
        click(g.navigator.title(), "cmdHelp");
        // The title is closed directly here, not through Quit, so it takes only itself away, and
        // the end of the game waits for the readme.
        g.navigator.title()->close();
        settle();
        QCOMPARE(ended.count(), 0); // the readme is still open
        g.navigator.readme()->close();
        settle();
        QCOMPARE(ended.count(), 1);
    }

    void teamSelectionBackAndCloseBox() {
        Game g;
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        g.navigator.start();
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        QPointer<FrmTeamSelect> select = g.navigator.teamSelect();
        QVERIFY(select && select->isVisible());
        QCOMPARE(select->windowTitle(), QString("Team Select"));
        QVERIFY(!g.navigator.title());
        QCOMPARE(caption(select, "lblPlayerNumber"), QString("Players - 0/2"));
        click(select, "lblTeam(1)");
        click(select, "cmdBack");
        settle();
        // Null means that the window was destroyed, not just hidden, so the next visit has to
        // build a new one.
        QVERIFY(select.isNull());
        QVERIFY(g.navigator.title()->isVisible());
        // The team picked before Back has left no trace: the file still holds just the mode word
        // written when the friendly was chosen.
        QCOMPARE(g.game.folder.read("Files/temp.kdk"), std::string("\"Friendly\"\r\n"));
        // Afresh on the next visit; its close box ends the game.
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        // The count is back at 0/2 although lblTeam(1) was clicked on the first visit.
        QCOMPARE(caption(g.navigator.teamSelect(), "lblPlayerNumber"), QString("Players - 0/2"));
        g.navigator.teamSelect()->close();
        settle();
        QCOMPARE(ended.count(), 1);
    }

    // When team selection cannot load its data, the title must not be given up, or the player
    // would be left without a window.
    void brokenTeamDataKeepsTheTitle() {
        Game g;
        std::filesystem::remove(resolvePath(g.game.folder.path(), "Files/master.kdk"));
        g.navigator.start();
        click(g.navigator.title(), "cmdNewFriendly");
        settle();
        QVERIFY(!g.navigator.teamSelect());
        QVERIFY(g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("master.kdk") != std::string::npos);
    }

    void twoComputerTeamsAreRefused() {
        Game g;
        g.navigator.start();
        click(g.navigator.title(), "cmdNewFriendly");
        // Fetched without settle(), so team selection has to exist by the time the click returns.
        FrmTeamSelect* select = g.navigator.teamSelect();
        click(select, "lblTeam(1)");
        click(select, "lblTeam(2)");
        click(select, "cmdConfirm");
        settle();
        // Comparing the whole list checks the wording and also that nothing else was reported.
        QCOMPARE(g.messages.errors(),
                 std::vector<std::string>{"Please select at least 1 human player"});
        // The same pointer shows that the player stays on the screen they were using, not on a
        // rebuilt one. The file check below adds that a refused Confirm writes no match set-up.
        QCOMPARE(g.navigator.teamSelect(), select);
        QVERIFY(!g.navigator.match());
        QCOMPARE(g.game.folder.read("Files/temp.kdk"), std::string("\"Friendly\"\r\n"));
    }
};

// Supplies main() with a QApplication. The moc file has to be included after it because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(ScreenFlowTest)
#include "screenflow_test.moc"
