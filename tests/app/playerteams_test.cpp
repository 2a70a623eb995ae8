// The player's own championship as a player meets it: their team marked in
// the list and the tables, "Skip To My Match" by click, key S and Tab, the
// question when their team goes out, the notes of a two-legged tie and the
// group tables once the knockout rounds have begun.

#include <QCheckBox>
#include <QKeyEvent>

#include "championship_fixture.h"
#include "keys.h"
#include "widgets/fonts.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// The name labels of the list that carry the player's marker, by index.
QList<int> markedNames(const FrmTournament* screen) {
    QList<int> marked;
    for (int i = 1; i <= 16; ++i)
        if (shown(screen, indexedName("imgHuman", i)))
            marked << i;
    return marked;
}

bool isGold(QColor c) {
    return c.red() > 180 && c.green() > 110 && c.blue() < 110;
}

// Some of the marker's gold shows inside the label, at the end given, as
// the screen draws it.
bool goldAt(QWidget* label, bool left) {
    const QImage look = label->window()->grab(label->geometry()).toImage();
    const int from = left ? 2 : look.width() - 24;
    for (int x = from; x < from + 22; ++x)
        for (int y = 2; y < look.height() - 2; ++y)
            if (isGold(look.pixelColor(x, y)))
                return true;
    return false;
}

// Presses as a player who only wants their own matches: the skip while it
// has something to skip, "Play Next Match" otherwise, and every match of
// theirs played to its end with the score `human` gives (their goals, the
// other side's).
struct Player {
    Player(ChampionshipGame& g, QString team) : g(g), team(std::move(team)) {}

    void step(std::pair<int, int> human) {
        FrmTournament* screen = g.navigator.tournament();
        auto* skip = findControl<HoverCommand>(screen, "cmdSkip");
        if (skip->isVisible() && skip->isEnabled())
            QTest::mouseClick(skip, Qt::LeftButton);
        else
            press(screen, "cmdPlayNext");
        settle();
        if (FrmMatch* match = g.navigator.match()) {
            const bool home = caption(match, "lblTeamName(1)") == team;
            playToEndGame(match, home ? human.first : human.second,
                          home ? human.second : human.first);
            settle();
        }
    }

    ChampionshipGame& g;
    QString team;
};

// The finals from the title, the team in place n of team selection played
// by the player: its name, the championship screen open.
QString startWithHuman(ChampionshipGame& g, int place) {
    FrmTeamSelect* select = g.chooseChampionship(1, false);
    if (!select)
        return {};
    const QString team = indexedName("lblTeam", place);
    const QString human = caption(select, team);
    press(select, team);
    press(select, "cmdConfirm");
    settle();
    return human;
}

} // namespace

class PlayerTeamsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    // The player's team is marked where its name stands, in its own
    // colours; the skip plays the computer's fixtures and stops with the
    // football on the player's match, by click and by key.
    void theSkipStopsOnTheMarkedMatch() {
        ChampionshipGame g;
        const QString human = startWithHuman(g, 5);
        QPointer<FrmTournament> screen = g.navigator.tournament();
        QVERIFY(screen && screen->isVisible());

        const QList<int> marked = markedNames(screen);
        QCOMPARE(marked.size(), 1);
        const int index = marked[0];
        QCOMPARE(caption(screen, indexedName("lblTeamName", index)), human);
        auto* label = findControl<Label>(screen, indexedName("lblTeamName", index));
        const bool home = index % 2 == 1;
        QVERIFY(goldAt(label, home));
        QVERIFY(!goldAt(label, !home));
        // The marker stands inside the name's label, not over anything else.
        const QRect mark = findControlWidget(screen, indexedName("imgHuman", index))->geometry();
        QVERIFY(label->geometry().contains(mark));

        auto* skip = findControl<HoverCommand>(screen, "cmdSkip");
        QVERIFY(skip->isVisible());
        QCOMPARE(skip->caption(), QString("Skip To My Match"));
        QCOMPARE(skip->accessibleName(), QString("Skip To My Match"));
        // The fifth team of team selection plays further down the list.
        const int row = (index + 1) / 2;
        QVERIFY(row > 1);
        QVERIFY(skip->isEnabled());
        QTest::mouseClick(skip, Qt::LeftButton);
        settle();
        QCOMPARE(markerRow(screen), row);
        QVERIFY(!skip->isEnabled());
        QVERIFY(!g.navigator.match());
        for (int r = 1; r < row; ++r)
            QVERIFY(caption(screen, indexedName("lblScore", 2 * r - 1)) != "-");
        QCOMPARE(caption(screen, indexedName("lblScore", 2 * row - 1)), QString("-"));
        // Where it stopped, Enter plays the player's match.
        QCOMPARE(QApplication::focusWidget(), findControlWidget(screen, "cmdPlayNext"));
        type(screen, Qt::Key_S);
        QCOMPARE(markerRow(screen), row); // nothing to skip
        type(screen, Qt::Key_Return);
        settle();
        QPointer<FrmMatch> match = g.navigator.match();
        QVERIFY(match && match->isVisible());
        playToEndGame(match, 1, 1);
        settle();
        QVERIFY(screen->isVisible());

        // Tab reaches the skip; S skips from anywhere on the screen.
        QVERIFY(skip->isEnabled());
        screen->activateWindow();
        findControl<HoverCommand>(screen, "cmdPlayNext")->setFocus();
        type(screen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(skip));
        const int matchday = screen->championship().state().MatchdayNo;
        type(screen, Qt::Key_S);
        settle();
        QVERIFY(!g.navigator.match());
        QCOMPARE(screen->championship().state().MatchdayNo, matchday + 1);
        QCOMPARE(caption(screen, "cmdPlayNext"), QString("Play Next Match"));
        const int humanRow = (markedNames(screen)[0] + 1) / 2;
        QCOMPARE(markerRow(screen), humanRow);

        // In the group table the player's row is marked too.
        press(screen, "cmdGroups");
        int markedRows = 0;
        for (int group = 1; group <= 4; ++group) {
            for (int r = 1; r <= 4; ++r)
                if (shown(screen, indexedName("imgHumanTeam", r))) {
                    QCOMPARE(caption(screen, indexedName("lblGroupTeam", r)), human);
                    QVERIFY(
                        goldAt(findControlWidget(screen, indexedName("lblGroupTeam", r)), true));
                    ++markedRows;
                }
            press(screen, "cmdNext");
        }
        QCOMPARE(markedRows, 1);
        QVERIFY(g.messages.asked.empty());
    }

    // The player's team loses every match: when it is out, one question
    // names it; Yes plays to the champion, No leaves the player to press on.
    void outOfTheChampionshipAsksAboutTheRest_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void outOfTheChampionshipAsksAboutTheRest() {
        QFETCH(bool, yes);
        ChampionshipGame g;
        const QString human = startWithHuman(g, 1);
        QPointer<FrmTournament> screen = g.navigator.tournament();
        QVERIFY(screen);
        g.messages.answerNext(yes);
        Player player(g, human);
        for (int steps = 0; steps < 40 && g.messages.asked.empty(); ++steps)
            player.step({0, 4});
        QCOMPARE(g.messages.questions().size(), size_t(1));
        QCOMPARE(QString::fromStdString(g.messages.asked[0].title), QString("VALO 2004"));
        QCOMPARE(QString::fromStdString(g.messages.questions()[0]),
                 human + " are out of VALO 2004\n\nPlay out the rest of the championship now?");
        QVERIFY(screen && screen->isVisible());
        QVERIFY(!g.navigator.match());
        if (yes) {
            QCOMPARE(caption(screen, "cmdPlayNext"), QString("End Tournament"));
            QVERIFY(shown(screen, "lblEndMessage"));
            QVERIFY(!shown(screen, "cmdSkip"));
        } else {
            QCOMPARE(caption(screen, "cmdPlayNext"), QString("Next Round"));
            QCOMPARE(caption(screen, "cmdSkip"), QString("Play Out The Rest"));
            QVERIFY(!markedNames(screen).isEmpty()); // the last matchday still shows
            for (int presses = 0;
                 presses < 40 && caption(screen, "cmdPlayNext") != "End Tournament"; ++presses)
                press(screen, "cmdPlayNext");
            QCOMPARE(caption(screen, "cmdPlayNext"), QString("End Tournament"));
        }
        QCOMPARE(g.messages.asked.size(), size_t(1));
    }

    // The play-offs of the qualifying championship: the stage name stays,
    // a note under it says which leg, and in the second leg every row says
    // how its first leg ended. The qualifying tables can still be paged.
    void twoLegTieNotesAndTheTablesAfterTheGroups() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(2, false, false);
        QVERIFY(screen);
        QVERIFY(!shown(screen, "lblLeg"));
        for (int presses = 0; presses < 260 && caption(screen, "lblRoundDesc") != "Play-Offs";
             ++presses)
            press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Play-Offs"));
        QVERIFY(shown(screen, "lblLeg"));
        QCOMPARE(caption(screen, "lblLeg"), QString("First leg"));
        QVERIFY(!shown(screen, "lblFirstLeg(1)"));
        QStringList firstLegs;
        for (int r = 1; r <= 5; ++r) {
            press(screen, "cmdPlayNext");
            firstLegs << caption(screen, indexedName("lblScore", 2 * r)) + "-" +
                             caption(screen, indexedName("lblScore", 2 * r - 1));
        }

        // The qualifying groups, five to a table, ten tables.
        QVERIFY(shown(screen, "cmdGroups"));
        press(screen, "cmdGroups");
        QCOMPARE(caption(screen, "lblGroup"), QString("Group 1"));
        QVERIFY(shown(screen, "lblGroupTeam(5)"));
        QVERIFY(!shown(screen, "lblTeamName(1)"));
        QVERIFY(!shown(screen, "lblLeg"));
        press(screen, "cmdPrevious");
        QCOMPARE(caption(screen, "lblGroup"), QString("Group 10"));
        press(screen, "cmdGroups");
        QCOMPARE(caption(screen, "cmdGroups"), QString("View Groups"));

        press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Play-Offs"));
        QCOMPARE(caption(screen, "lblLeg"),
                 QString("Second leg: the scores include the first leg"));
        for (int r = 1; r <= 5; ++r) {
            QVERIFY(shown(screen, indexedName("lblFirstLeg", r)));
            QCOMPARE(caption(screen, indexedName("lblFirstLeg", r)), "1st leg " + firstLegs[r - 1]);
        }
        QVERIFY(!shown(screen, "lblFirstLeg(6)"));
        // The note stands clear of the away team's name.
        QVERIFY(findControlWidget(screen, "lblFirstLeg(1)")->x() >=
                findControlWidget(screen, "lblTeamName(2)")->geometry().right());
        QVERIFY(g.messages.asked.empty());
    }
};

QTEST_MAIN(PlayerTeamsTest)
#include "playerteams_test.moc"
