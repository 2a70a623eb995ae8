// Choosing a cardset as a player does: the title's "Select Cardset", a pick
// from the list, "Back", and a friendly played in the chosen look.

#include <set>

#include <QComboBox>
#include <QPointer>
#include <QTest>

#include "game_fixture.h"
#include "match/ui/frmmatch.h"
#include "shell/cardsets.h"
#include "shell/ui/frmskinselect.h"
#include "shell/ui/frmtitle.h"
#include "teams/ui/frmteamselect.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/picturebutton.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// Sends a real mouse click, so the control must be visible. A failed check marks the test as
// failed but returns only from this helper, and the test runs on.
void click(QWidget* screen, const QString& name) {
    QWidget* control = findControlWidget(screen, name);
    QVERIFY2(control && control->isVisible(), qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton);
}

// Deferred deletions are sent by hand because processEvents does not carry them out when called
// this way; without them a closed screen would linger and its guarded pointer would not turn null.
// Handling one event may post another, hence several rounds.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The second cardset's pictures are the first one's colours inverted, so
// every picture tells which cardset it came from.
QColor floodlightColour(const std::string& file) {
    // A colour of (10, 200, 30) becomes (245, 55, 225). No channel can equal its own inverse,
    // since 255 is odd, so a picture never looks the same in both cardsets.
    const QColor c = MatchGameFolder::colourFor(file);
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// The game folder with two complete cardsets.
struct CardsetGame : Game {
    CardsetGame() {
        // Picture numbers start at 1, so entry 0 of the list is not used.
        for (int no = 1; no <= kCardsetPictureCount; ++no) {
            const std::string file = cardsetPictureFiles()[static_cast<size_t>(no)];
            game.writePicture("cards/Classic/" + file, MatchGameFolder::colourFor(file));
            game.writePicture("cards/Floodlight/" + file, floodlightColour(file));
        }
        // The first quoted field is what the screen shows in lblName, the third what it shows in
        // lblDescription.
        game.folder.write("cards/Classic/Details.txt", "\"Classic\",\"Us\",\"By day\"\r\n");
        game.folder.write("cards/Floodlight/Details.txt", "\"Floodlight\",\"Us\",\"By night\"\r\n");
    }

    // Starts the game itself, so a cardset file or folder that a test wants changed must be
    // changed before this call.
    FrmSkinSelect* openCardsets() {
        navigator.start();
        click(navigator.title(), "cmdSelectSkin");
        settle();
        return navigator.skinSelect();
    }

    void pick(const QString& cardset) {
        auto* combo = findControl<QComboBox>(navigator.skinSelect(), "cmbSkinSelect");
        const int index = combo->findText(cardset);
        QVERIFY(index >= 0);
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so the signal is raised by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Title to match: the computer (side 1) against a human (side 2).
    FrmMatch* openFriendly() {
        click(navigator.title(), "cmdNewFriendly");
        settle();
        FrmTeamSelect* select = navigator.teamSelect();
        // The caller checks for null, which here means that team selection did not open.
        if (!select)
            return nullptr;
        // Two clicks give team 2 to the human and a single one gives team 1 to the computer.
        click(select, "lblTeam(2)");
        click(select, "lblTeam(2)");
        click(select, "lblTeam(1)");
        random.pushBetween(1, 2, 2); // the human, side 2, kicks off
        click(select, "cmdConfirm");
        settle();
        return navigator.match();
    }
};

// One pixel stands for the whole picture: for 10 by 6 it is (5, 3). An empty picture gives an
// invalid colour, which matches none of the expected ones.
QColor centre(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Every test works on a fresh game folder with two cardsets and breaks what it needs to before the
// game starts.
class CardsetsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void theChosenCardsetIsTheLookOfTheNextMatch() {
        CardsetGame g;
        // Guarded, because the screen is deleted after "Back" and the test checks that this
        // happened.
        QPointer<FrmSkinSelect> screen = g.openCardsets();
        QVERIFY(screen && screen->isVisible());
        QVERIFY(!g.navigator.title());
        QVERIFY(g.notices.empty());
        QCOMPARE(findControl<Label>(screen, "lblName")->caption(), QString("Classic"));
        g.pick("Floodlight");
        QCOMPARE(findControl<Label>(screen, "lblDescription")->caption(), QString("By night"));
        QVERIFY(!findControl<Label>(screen, "lblError")->isVisible());
        click(screen, "cmdBack");
        settle();
        QVERIFY(screen.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        // The choice reaches the shell as a full folder path with a closing slash.
        QCOMPARE(g.shell.CardsFolder, g.game.folder.folder() + "cards/Floodlight/");

        QPointer<FrmMatch> match = g.openFriendly();
        QVERIFY(match && match->isVisible());
        // Side 1's command buttons, each with the file its picture is loaded from.
        const std::pair<const char*, const char*> commands[] = {
            {"cmdAllOut(1)", "AllOutAttack.bmp"},
            {"cmdPossession(1)", "Possession.bmp"},
            {"cmdOffside(1)", "Offside.bmp"},
            {"cmdSub1(1)", "Sub.bmp"},
            {"cmdTime(1)", "Time.bmp"}};
        for (const auto& [name, file] : commands)
            QCOMPARE(centre(findControl<PictureButton>(match, name)->picture()),
                     floodlightColour(file));
        // A turned card shows its face from the chosen cardset.
        std::set<QRgb> faces;
        // Which card lies at pic(1) is not fixed, so any face of the chosen cardset will do. The
        // long shot card is added by name, beside the numbered pictures.
        for (int no = 1; no <= kCardsetPictureBoxes; ++no)
            faces.insert(floodlightColour(cardsetPictureFiles()[static_cast<size_t>(no)]).rgb());
        faces.insert(floodlightColour("ChanceLongShotCard.gif").rgb());
        click(match, "cmdKickOff");
        click(match, "pic(1)");
        const QImage turned = findControl<ImageBox>(match, "pic(1)")->picture();
        QVERIFY(faces.count(centre(turned).rgb()) == 1);
        // The whole way from title to turned card raised no message box.
        QVERIFY(g.messages.asked.empty());
    }

    void aCardsetThatFailsIsNotKept() {
        CardsetGame g;
        // One missing file is enough to make the cardset fail, and it goes before the start so
        // that the list meets it that way.
        std::filesystem::remove(resolvePath(g.game.folder.path(), "cards/Floodlight/Time.bmp"));
        QPointer<FrmSkinSelect> screen = g.openCardsets();
        QVERIFY(screen);
        g.pick("Floodlight");
        QVERIFY(findControl<Label>(screen, "lblError")->isVisible());
        click(screen, "cmdBack");
        settle();
        // "Back" leaves the last cardset that loaded in use, and the file on disk names that one
        // as well.
        QCOMPARE(g.shell.CardsFolder, g.game.folder.folder() + "cards/Classic/");
        QCOMPARE(g.game.folder.read("Files/SkinCards.txt"), std::string("\"Classic\"\r\n"));
        QPointer<FrmMatch> match = g.openFriendly();
        QVERIFY(match);
        QCOMPARE(centre(findControl<PictureButton>(match, "cmdTime(1)")->picture()),
                 MatchGameFolder::colourFor("Time.bmp"));
    }

    // Regression: a cardset file naming a folder that is gone was only found
    // on the way into a friendly, which then stopped on team selection.
    void aGoneCardsetIsToldAtStartAndTheGamePlaysWithOneThatLoads() {
        CardsetGame g;
        // Written before start, because the check on the remembered cardset is made there.
        g.game.folder.write("Files/SkinCards.txt", "\"Retired\"\r\n");
        QVERIFY(g.navigator.start());
        settle();
        QCOMPARE(g.messages.errors().size(), size_t(1));
        // The message has to name the file, the cardset that is gone and the one used in its
        // place.
        const std::string told = g.messages.errors()[0];
        QVERIFY2(told.find("Files/SkinCards.txt") != std::string::npos, told.c_str());
        QVERIFY2(told.find("\"Retired\"") != std::string::npos, told.c_str());
        QVERIFY2(told.find("goes on with \"Classic\"") != std::string::npos, told.c_str());
        QCOMPARE(g.shell.CardsFolder, g.game.folder.folder() + "cards/Classic/");

        // Forgets the message from the start, so the check at the end covers only the friendly.
        g.messages.clear();
        QPointer<FrmMatch> match = g.openFriendly();
        QVERIFY(match && match->isVisible());
        QCOMPARE(centre(findControl<PictureButton>(match, "cmdSub1(1)")->picture()),
                 MatchGameFolder::colourFor("Sub.bmp"));
        QVERIFY(g.messages.asked.empty());
        QCOMPARE(g.game.folder.read("Files/SkinCards.txt"), std::string("\"Retired\"\r\n"));
    }

    void anEmptyCardsFolderIsToldAndBackStillLeadsHome() {
        CardsetGame g;
        // The folder is made again empty, so the case tested is a folder without cardsets and not
        // a missing folder.
        std::filesystem::remove_all(resolvePath(g.game.folder.path(), "cards"));
        std::filesystem::create_directories(g.game.folder.path() / "cards");
        QPointer<FrmSkinSelect> screen = g.openCardsets();
        QVERIFY(screen && screen->isVisible());
        // Told at start that the current cardset has gone with nothing to
        // stand in, then by the screen that there is nothing to choose.
        QCOMPARE(g.messages.errors().size(), size_t(2));
        // The order matters: the message from the start comes first, the screen's own second.
        QVERIFY(g.messages.errors()[0].find("no other cardset loads") != std::string::npos);
        QVERIFY(g.messages.errors()[1].find("cards") != std::string::npos);
        click(screen, "cmdBack");
        settle();
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        // Back on the title the same news is not told again.
        QCOMPARE(g.messages.errors().size(), size_t(2));
    }

    void theCloseBoxEndsTheGameAsOnTeamSelection() {
        CardsetGame g;
        // The spy is in place before any screen opens, so an early signal would be counted too.
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        QPointer<FrmSkinSelect> screen = g.openCardsets();
        QVERIFY(screen);
        // Sends the same close event as the window's close box, and unlike "Back" it does not lead
        // to the title.
        screen->close();
        settle();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!g.navigator.anyScreen());
    }
};

// Supplies main with an application object; the moc file is included after it because the test
// class is declared in a source file, not a header.
QTEST_MAIN(CardsetsTest)
#include "cardsets_test.moc"
