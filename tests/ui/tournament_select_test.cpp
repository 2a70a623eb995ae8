// The championship select screen as a player uses it: the two pictures,
// the randomize box, and what a broken list or a missing picture does.

#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "support/recordingmessages.h"
#include "support/screenactions.h"
#include "tournament/ui/frmtournamentselect.h"
#include "tournament_fixture.h"
#include "widgets/fonts.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// The screen under test with the things it works on. The members are ready before the constructor
// body runs open(), and the destructor body deletes the screen while they are still alive, so the
// screen does not outlive the folder, values or messages it was given.
struct Select {
    Select() { open(); }
    // Can be called again once the old screen is deleted: the missing picture test does so to open
    // a second screen on the same values and messages after changing the game folder.
    void open() {
        screen = new FrmTournamentSelect(game.shell, values, messages);
        screen->show();
    }
    // A screen that has already deleted itself leaves the QPointer null, and deleting null does
    // nothing, so tests that close the screen need no special case.
    ~Select() { delete screen.data(); }
    void clickPicture(int n) {
        QTest::mouseClick(findControl<ImageBox>(screen, indexedName("imgOption", n)),
                          Qt::LeftButton);
    }
    QCheckBox* box() const { return findControl<QCheckBox>(screen, "chkRandomize"); }

    DeliveredGameFolder game;
    ChampionshipValues values;
    RecordingMessages messages;
    QPointer<FrmTournamentSelect> screen;
};

} // namespace

class TournamentSelectTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void opensWithBothPicturesAndTheBoxUnticked() {
        Select s;
        QCOMPARE(s.screen->windowTitle(), QString("Tournament Select"));
        QCOMPARE(s.screen->size(), QSize(304, 271));
        QCOMPARE(s.screen->backColor(), ColourValue(0));
        QCOMPARE(findControl<Label>(s.screen, "lblTitle")->caption(),
                 QString("Please select which stage you would like to start"));
        QCOMPARE(findControl<Label>(s.screen, "Label1")->caption(),
                 QString("Check this box to randomize the groups"));
        for (int n = 1; n <= 2; ++n)
            QVERIFY(
                !findControl<ImageBox>(s.screen, indexedName("imgOption", n))->picture().isNull());
        QVERIFY(!s.box()->isChecked());
        QVERIFY(s.box()->text().isEmpty());
        QVERIFY(s.screen->loadErrors().empty());
    }

    // The box's state at the moment of the click counts, and only the
    // clicked picture's line is taken. The box's text ticks and unticks it
    // as the box itself does.
    void aPictureTakesItsLineAndTheBoxAsItIsThen_data() {
        // The first three columns are the player's part, the last five what the values must hold
        // afterwards. boxClicks is how often the control named in clicked is pressed before the
        // picture.
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("boxClicks");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("cup");
        QTest::addColumn<int>("stages");
        QTest::addColumn<int>("teams");
        QTest::addColumn<bool>("randomize");
        QTest::newRow("second picture, box ticked") << 2 << "chkRandomize" << 1 << "valochampfull"
                                                    << "ValoCupFull.gif" << 6 << 51 << true;
        // Two clicks tick and untick the box, so randomize is false: a screen that merely noted
        // that the box had been clicked would fail here.
        QTest::newRow("box ticked and unticked, first picture")
            << 1 << "chkRandomize" << 2 << "valochamp"
            << "ValoCup.gif" << 4 << 16 << false;
        QTest::newRow("first picture, box ticked") << 1 << "chkRandomize" << 1 << "valochamp"
                                                   << "ValoCup.gif" << 4 << 16 << true;
        QTest::newRow("second picture, text clicked") << 2 << "Label1" << 1 << "valochampfull"
                                                      << "ValoCupFull.gif" << 6 << 51 << true;
        QTest::newRow("text clicked twice, first picture") << 1 << "Label1" << 2 << "valochamp"
                                                           << "ValoCup.gif" << 4 << 16 << false;
    }
    void aPictureTakesItsLineAndTheBoxAsItIsThen() {
        QFETCH(int, picture);
        QFETCH(int, boxClicks);
        Select s;
        QSignalSpy chosen(s.screen.data(), &FrmTournamentSelect::championshipChosen);
        QSignalSpy closed(s.screen.data(), &FrmTournamentSelect::closedWithoutChoice);
        QFETCH(QString, clicked);
        QFETCH(bool, randomize);
        for (int i = 0; i < boxClicks; ++i)
            QTest::mouseClick(findControlWidget(s.screen, clicked), Qt::LeftButton);
        QCOMPARE(s.box()->isChecked(), randomize);
        s.clickPicture(picture);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(s.screen->ChoiceMade());
        QCOMPARE(s.screen->choice(), picture);
        // QTEST compares with the named column of the current row, so no fetched variable is
        // needed. The values are the test's own object, which the screen must have filled in.
        QTEST(QString::fromStdString(s.values.BaseName), "baseName");
        QTEST(QString::fromStdString(s.values.CupPicture), "cup");
        QTEST(s.values.StageCount, "stages");
        QTEST(s.values.TeamCount, "teams");
        QTEST(s.values.RandomizeGroups, "randomize");
        // Once chosen, unloading the screen does not bring the title back.
        s.screen->close();
        settle();
        QCOMPARE(closed.count(), 0);
        QVERIFY(s.messages.asked.empty());
    }

    void closingWithoutAChoiceKeepsTheValues() {
        Select s;
        // Filled in after the screen has opened, standing for an earlier choice that closing the
        // screen must leave as it was.
        s.values = {"valochamp", "ValoCup.gif", 4, 16, true};
        QSignalSpy closed(s.screen.data(), &FrmTournamentSelect::closedWithoutChoice);
        QTest::mouseClick(s.box(), Qt::LeftButton);
        s.screen->close();
        settle();
        QCOMPARE(closed.count(), 1);
        // Closing without a choice also deletes the screen, so the pointer must not be used from
        // here on.
        QVERIFY(s.screen.isNull());
        QCOMPARE(s.values.BaseName, std::string("valochamp"));
        QVERIFY(s.values.RandomizeGroups);
    }

    void brokenListIsAnErrorAndNoChoice_data() {
        QTest::addColumn<QByteArray>("list");
        // The test body takes empty bytes as the order to remove the file, so an empty list file
        // cannot be tried as a row here.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("one line, second picture")
            << QByteArray("\"VALO 2004 Finals\",\"valochamp\",\"ValoCup.gif\",4,16,0\r\n");
        // The bad line belongs to picture 1 while the test clicks picture 2, whose own line is
        // sound: one bad line must spoil the whole list.
        QTest::newRow("base name that leaves the folder")
            << QByteArray("\"x\",\"../valochamp\",\"ValoCup.gif\",4,16,0\r\n"
                          "\"y\",\"valochampfull\",\"ValoCupFull.gif\",6,51,0\r\n");
        // Told before the player picks fifty-one teams, not after.
        QTest::newRow("more stages than the stage file holds")
            << QByteArray("\"x\",\"valochamp\",\"ValoCup.gif\",4,16,0\r\n"
                          "\"y\",\"valochampfull\",\"ValoCupFull.gif\",7,51,0\r\n");
    }
    // The list is broken after the screen has opened, so an error shows that it is read at the
    // click. Exactly one message must come, naming the list even where its stage count disagrees
    // with the stage file, and the screen closes itself as it does without a choice.
    void brokenListIsAnErrorAndNoChoice() {
        QFETCH(QByteArray, list);
        Select s;
        if (list.isEmpty())
            s.game.remove("Files/Tournaments.kdk");
        else
            s.game.folder.write("Files/Tournaments.kdk", list.toStdString());
        // The spies keep their counts after the screen is gone, so they can still be asked once it
        // has deleted itself.
        QSignalSpy chosen(s.screen.data(), &FrmTournamentSelect::championshipChosen);
        QSignalSpy closed(s.screen.data(), &FrmTournamentSelect::closedWithoutChoice);
        s.clickPicture(2);
        settle();
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(closed.count(), 1);
        QVERIFY(s.screen.isNull());
        QCOMPARE(s.messages.errors().size(), size_t(1));
        QVERIFY2(s.messages.errors()[0].find("Tournaments.kdk") != std::string::npos,
                 s.messages.errors()[0].c_str());
        QVERIFY(s.values.BaseName.empty());
    }

    // The stages are read when the picture is chosen, as the championship's
    // start will read them: a stage file too big to be one is told before
    // any team is picked, and one with records past the championship's
    // last stage is taken.
    void theStageFileIsCheckedAtTheChoice_data() {
        // extraBytes zero bytes are appended to the delivered stage file. An empty says means that
        // the choice must succeed; otherwise it is text the error must contain.
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<QString>("says");
        // 70000 added bytes pass the 65536 limit by themselves, whatever the size of the delivered
        // file.
        QTest::newRow("too big to be a stage file")
            << 70000 << "a stage file of at most 65536 bytes";
        QTest::newRow("records past the last stage") << 400 << "";
    }
    void theStageFileIsCheckedAtTheChoice() {
        QFETCH(int, extraBytes);
        QFETCH(QString, says);
        Select s;
        // Appending leaves the delivered stages in place at the front, so the surplus is all that
        // differs from a file that can be chosen.
        std::string stages = s.game.folder.read("Files/valochampfull.kdk");
        stages.append(static_cast<size_t>(extraBytes), '\0');
        s.game.folder.write("Files/valochampfull.kdk", stages);
        QSignalSpy chosen(s.screen.data(), &FrmTournamentSelect::championshipChosen);
        s.clickPicture(2);
        settle();
        if (says.isEmpty()) {
            QCOMPARE(chosen.count(), 1);
            QVERIFY(s.messages.errors().empty());
            QCOMPARE(s.values.StageCount, 6);
            return;
        }
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(s.messages.errors().size(), size_t(1));
        const std::string error = s.messages.errors()[0];
        QVERIFY2(error.find("valochampfull.kdk") != std::string::npos, error.c_str());
        QVERIFY2(error.find(says.toStdString()) != std::string::npos, error.c_str());
    }

    void missingPictureIsReportedAndTheOtherStillChooses() {
        Select s;
        // The fixture has already opened a screen with both pictures loaded, so that one is
        // deleted, which nulls the pointer, before the file goes and a second screen opens without
        // it.
        delete s.screen.data();
        s.game.remove("pictures/Stadium/ValoIcon2.jpg");
        s.open();
        // A missing picture is noted in loadErrors() and does not stop the screen from opening.
        QCOMPARE(s.screen->loadErrors().size(), size_t(1));
        QVERIFY(s.screen->loadErrors()[0].find("ValoIcon2.jpg") != std::string::npos);
        QVERIFY(findControl<ImageBox>(s.screen, "imgOption(2)")->picture().isNull());
        s.clickPicture(1);
        QCOMPARE(s.values.BaseName, std::string("valochamp"));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which widgets need, and runs the slots in order,
// a slot with a _data partner once for each row. The moc file is included because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TournamentSelectTest)
#include "tournament_select_test.moc"
