// A championship left by any way out and continued from the title: "Start
// VALO 2004" asks first, Yes brings the screen back as it was, No goes on
// to a new championship, Cancel stays on the title; "End Tournament" ends
// it for good; a file that cannot be continued is told and moved aside.

#include <QSignalSpy>

#include "championship_fixture.h"
#include "tournament/keptchampionship.h"
#include "widgets/fonts.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// What the player sees of the championship screen.
QStringList picture(const FrmTournament* screen) {
    QStringList seen;
    for (const char* name : {"lblRoundDesc", "cmdPlayNext", "cmdGroups", "lblPages"})
        seen << caption(screen, name);
    for (int i = 1; i <= 16; ++i)
        seen << caption(screen, indexedName("lblTeamName", i))
             << caption(screen, indexedName("lblScore", i));
    QWidget* marker = findControlWidget(screen, "shpMarker");
    seen << QString::number(marker->isVisible() ? marker->y() : -1);
    return seen;
}

bool keptFileThere(const ChampionshipGame& g) {
    return keptChampionshipExists(g.game.folder.path());
}

} // namespace

class KeptChampionshipTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    // Each way out keeps the championship; Yes brings it back as it was and
    // the next press plays the fixture that would have come next.
    void everyWayOutKeepsItForLater_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit To Main Menu") << "quit";
        QTest::newRow("the championship window closed") << "close";
        QTest::newRow("the match window closed") << "match";
    }
    void everyWayOutKeepsItForLater() {
        QFETCH(QString, way);
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, true);
        QVERIFY(screen);
        // Up to the human's fixture: the computer's before it are played.
        while (!g.navigator.match()) {
            press(screen, "cmdPlayNext");
            settle();
        }
        QPointer<FrmMatch> match = g.navigator.match();
        const QString home = caption(match, "lblTeamName(1)");
        const QString away = caption(match, "lblTeamName(2)");
        if (way != "match") {
            playToEndGame(match, 2, 0);
            settle();
            QVERIFY(screen && screen->isVisible());
            press(screen, "cmdPlayNext");
            press(screen, "cmdGroups");
            press(screen, "cmdGroups");
        }
        const QStringList before = way == "match" ? QStringList() : picture(screen);
        if (way == "quit") {
            press(screen, "cmdQuit");
        } else if (way == "close") {
            screen->close();
        } else {
            match->close();
        }
        settle();
        QVERIFY(screen.isNull());
        QVERIFY(keptFileThere(g));
        if (way == "close") {
            // With no other window open the program ends; started again it
            // opens on the title.
            QVERIFY(!g.navigator.anyScreen());
            QVERIFY(g.navigator.start());
        }
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.messages.errors().empty());

        g.messages.chooseNext(Messages::Answer::Yes);
        press(g.navigator.title(), "cmdTournament");
        settle();
        QCOMPARE(g.messages.questions().size(), size_t(1));
        const std::string asked = g.messages.questions()[0];
        QVERIFY2(asked.find("VALO 2004 Finals\nGroup Stage, Game 1 of 3") != std::string::npos,
                 asked.c_str());
        QVERIFY2(asked.find("Your team: ") != std::string::npos, asked.c_str());
        screen = g.navigator.tournament();
        QVERIFY(screen && screen->isVisible());
        QVERIFY(!g.navigator.title());
        QVERIFY(!g.navigator.tournamentSelect());
        if (way == "match") {
            // The fixture left on the match screen is played again.
            press(screen, "cmdPlayNext");
            settle();
            match = g.navigator.match();
            QVERIFY(match && match->isVisible());
            QCOMPARE(caption(match, "lblTeamName(1)"), home);
            QCOMPARE(caption(match, "lblTeamName(2)"), away);
        } else {
            QCOMPARE(picture(screen), before);
        }
    }

    void noStartsANewOneAndCancelStaysOnTheTitle() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(2, false, false);
        QVERIFY(screen);
        press(screen, "cmdPlayNext");
        press(screen, "cmdQuit");
        settle();
        const std::string kept = g.game.folder.read(kKeptChampionshipName);

        g.messages.chooseNext(Messages::Answer::Cancel);
        press(g.navigator.title(), "cmdTournament");
        settle();
        QVERIFY(!g.navigator.tournamentSelect());
        QVERIFY(g.navigator.title()->isVisible() && g.navigator.title()->isEnabled());

        g.messages.chooseNext(Messages::Answer::No);
        press(g.navigator.title(), "cmdTournament");
        settle();
        QPointer<FrmTournamentSelect> select = g.navigator.tournamentSelect();
        QVERIFY(select && select->isVisible());
        QCOMPARE(g.game.folder.read(kKeptChampionshipName), kept);
        // Team selection left without starting: the kept one stays.
        press(select, "imgOption(1)");
        settle();
        QVERIFY(g.navigator.teamSelect());
        QCOMPARE(g.game.folder.read(kKeptChampionshipName), kept);
        // Once the new one has started, it is the one kept.
        press(g.navigator.teamSelect(), "cmdConfirm");
        settle();
        QVERIFY(g.navigator.tournament());
        QVERIFY(g.game.folder.read(kKeptChampionshipName) != kept);
        QVERIFY(g.messages.errors().empty());
    }

    void endTournamentEndsItForGood() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen);
        for (int presses = 0; presses < 200 && caption(screen, "cmdPlayNext") != "End Tournament";
             ++presses)
            press(screen, "cmdPlayNext");
        QVERIFY(keptFileThere(g));
        press(screen, "cmdPlayNext");
        settle();
        QVERIFY(screen.isNull());
        QVERIFY(!keptFileThere(g));
        press(g.navigator.title(), "cmdTournament");
        settle();
        QVERIFY(g.messages.asked.empty());
        QVERIFY(g.navigator.tournamentSelect());
    }

    void aDamagedFileIsToldMovedAsideAndANewOneStarts() {
        ChampionshipGame g;
        g.game.folder.write(kKeptChampionshipName, "\"Kickdeck kept championship\",1\r\n\"Cha");
        g.navigator.start();
        press(g.navigator.title(), "cmdTournament");
        settle();
        QCOMPARE(g.messages.asked.size(), size_t(1));
        const std::string error = g.messages.errors().at(0);
        QVERIFY2(error.find("KeptChampionship.txt") != std::string::npos, error.c_str());
        QVERIFY2(error.find("moved aside to Files\\KeptChampionship.damaged.txt") !=
                     std::string::npos,
                 error.c_str());
        QVERIFY(!keptFileThere(g));
        QVERIFY(g.navigator.tournamentSelect());
    }
};

QTEST_MAIN(KeptChampionshipTest)
#include "keptchampionship_test.moc"
