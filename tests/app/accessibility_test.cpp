// What a screen reader finds on every screen of the game: each control that
// takes the focus, or is chosen from the keyboard, has a role and a name;
// the cards say what they show; the match announces goals, commentary and
// turns.

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include "championship_fixture.h"
#include "game_fixture.h"
#include "shell/ui/frmreadme.h"
#include "shell/ui/frmskinselect.h"
#include "support/accessiblecontrols.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// Callers use the result without checking it, so the name must belong to a control on that screen.
QAccessibleInterface* of(QWidget* screen, const QString& name) {
    return QAccessible::queryAccessibleInterface(findControlWidget(screen, name));
}

// What the match announced, kept for the test.
std::vector<QPointer<QWidget>>& heard() {
    // One list serves the whole program, so a test clears it before each step it wants to judge.
    // The guarded pointers turn null when a widget is destroyed, instead of dangling.
    static std::vector<QPointer<QWidget>> sources;
    return sources;
}
// Has the plain function form the observer takes, and so reaches its list through heard() rather
// than through a test object.
void record(QWidget* source) {
    heard().emplace_back(source);
}
// The control must not be null: null would match the entry of any source destroyed since it was
// recorded.
bool alerted(QWidget* control) {
    return std::find(heard().begin(), heard().end(), control) != heard().end();
}

// Plays the way from the title to a friendly. One press on a team makes it computer controlled and
// a second hands it to a human, so here team 1 is the human's and team 2 the computer's. The
// result is null when no match opened.
QPointer<FrmMatch> openMatch(Game& g) {
    g.navigator.start();
    g.navigator.friendlyMatch();
    settle();
    FrmTeamSelect* select = g.navigator.teamSelect();
    for (const char* name : {"lblTeam(1)", "lblTeam(1)", "lblTeam(2)"})
        press(select, name);
    // Queues 1 as the answer to the draw between 1 and 2, which gives side 1 the kick-off. It has
    // to be waiting before Confirm is pressed.
    g.random.pushBetween(1, 2, 1);
    press(select, "cmdConfirm");
    settle();
    return g.navigator.match();
}

} // namespace

// Each test builds its own game, so the tests share nothing but the list of announcements and the
// observer that fills it.
class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test, so the fonts are in place before any screen is built.
    void initTestCase() { installFontSubstitutes(); }

    // The row's name is also its data, and the test picks its branch by that text. A new row needs
    // a branch of its own, because a name that matches none ends up in the last one, the running
    // championship.
    void everyReachableControlHasARoleAndAName_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen :
             {"title", "readme", "cardsets", "team selection", "match", "match in play",
              "championship select", "championship team selection", "championship"})
            QTest::newRow(screen) << screen;
    }
    void everyReachableControlHasARoleAndAName() {
        QFETCH(QString, screen);
        // Both games are built for every row, though each branch drives only one of them.
        Game g;
        ChampionshipGame c;
        QWidget* shown = nullptr;
        if (screen == "title") {
            g.navigator.start();
            shown = g.navigator.title();
        } else if (screen == "readme") {
            g.navigator.start();
            g.navigator.viewReadme();
            shown = g.navigator.readme();
        } else if (screen == "cardsets") {
            g.navigator.start();
            g.navigator.selectCardset();
            shown = g.navigator.skinSelect();
        } else if (screen == "team selection") {
            g.navigator.start();
            g.navigator.friendlyMatch();
            settle();
            shown = g.navigator.teamSelect();
            // One team is picked first, so the names are also checked with a choice made.
            press(shown, "lblTeam(1)");
        } else if (screen.startsWith("match")) {
            // The prefix takes in both match rows; "match in play" then goes one step further and
            // kicks off.
            shown = openMatch(g);
            if (screen == "match in play")
                press(shown, "cmdKickOff");
        } else if (screen == "championship select") {
            c.navigator.start();
            c.navigator.startChampionship();
            shown = c.navigator.tournamentSelect();
        } else if (screen == "championship team selection") {
            shown = c.chooseChampionship(2, false);
        } else {
            shown = c.startChampionship(1, false, true);
        }
        QVERIFY(shown && shown->isVisible());
        settle();
        // The check gathers the names of all controls at fault, so one failure lists them
        // together.
        const QStringList faults = unnamedControls(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void choicesSayWhatTheyChooseAndWhetherTheyAreChosen() {
        Game g;
        g.navigator.start();
        QCOMPARE(of(g.navigator.title(), "cmdNewFriendly")->role(), QAccessible::Button);
        QCOMPARE(of(g.navigator.title(), "cmdNewFriendly")->text(QAccessible::Name),
                 QString("Friendly Match"));
        g.navigator.friendlyMatch();
        settle();
        FrmTeamSelect* select = g.navigator.teamSelect();
        // The interface is kept across the press below, to show that the same object reports the
        // new name and state.
        QAccessibleInterface* team = of(select, "lblTeam(2)");
        QCOMPARE(team->role(), QAccessible::CheckBox);
        QCOMPARE(team->text(QAccessible::Name), QString("Westholm"));
        QVERIFY(!team->state().checked);
        // A league is already chosen when the screen opens, while no team is.
        QVERIFY(of(select, "lblLeague(2)")->state().checked);
        QVERIFY(!of(select, "lblLeague(1)")->state().checked);
        // A screen reader's press is a click.
        team->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(team->text(QAccessible::Name), QString("Westholm, computer controlled"));
        QVERIFY(team->state().checked);
        // One team of two is chosen, so there is nothing to confirm yet and the count still reads
        // 1/2.
        QVERIFY(of(select, "cmdConfirm")->state().disabled);
        QCOMPARE(of(select, "lblPlayerNumber")->role(), QAccessible::StaticText);
        QCOMPARE(of(select, "lblPlayerNumber")->text(QAccessible::Name), QString("Players - 1/2"));
    }

    void theMatchNamesItsCardsAndAnnouncesWhatHappens() {
        Game g;
        QPointer<FrmMatch> match = openMatch(g);
        QVERIFY(match);
        // Set only after the match has opened, so what is announced on the way there is not
        // recorded.
        setAnnouncementObserver(record);
        heard().clear();
        QCOMPARE(of(match, "pic(7)")->text(QAccessible::Name), QString("Card 7, face down"));
        QCOMPARE(of(match, "pic(7)")->role(), QAccessible::Button);
        QCOMPARE(of(match, "cmdAllOut(1)")->text(QAccessible::Name),
                 QString("All Out Attack, Eastmere"));
        press(match, "cmdKickOff");
        auto* turn = findControlWidget(match, "shpBigScreen");
        // Eastmere is side 1, which won the kick-off through the number queued in openMatch.
        QCOMPARE(of(match, "shpBigScreen")->text(QAccessible::Name),
                 QString("Eastmere to play, turn a card"));
        QVERIFY(alerted(turn));

        // A pass: the card is named by what it shows, the commentary and
        // the new turn are announced.
        MatchEngine& engine = match->engine();
        // The card's kind is set before it is turned, so the test does not depend on the deal.
        engine.state().CardKind[7] = Pass;
        heard().clear();
        // Fixes the draw from 1 to 100 made when the card is turned; like the kick-off draw, it
        // must be queued before the press.
        g.random.pushBetween(1, 100, 1);
        press(match, "pic(7)");
        QCOMPARE(of(match, "pic(7)")->text(QAccessible::Name), QString("Card 7, Pass card"));
        // The text may land on any of the three commentary lines, so one announcement among them
        // is enough.
        bool commentary = false;
        for (int line = 1; line <= 3; ++line)
            commentary =
                commentary || alerted(findControlWidget(match, indexedName("lblCommentary", line)));
        QVERIFY(commentary);

        // A goal is announced with the team that scored.
        heard().clear();
        // The score is written straight into the engine's state, with no goal played; ShowScores
        // and render then carry it to the label.
        engine.state().side(1).Score = 1;
        engine.ShowScores();
        match->render();
        QCOMPARE(of(match, "lblScore(1)")->text(QAccessible::Name), QString("Eastmere 1"));
        QVERIFY(alerted(findControlWidget(match, "lblScore(1)")));
        // Taken off again so that screens of later tests are not recorded.
        setAnnouncementObserver(nullptr);
    }

    void championshipRowsReadWhole() {
        ChampionshipGame c;
        FrmTournament* screen = c.startChampionship(1, false, false);
        QVERIFY(screen);
        // Read before any match is played, when the row holds the team's name alone.
        const QString home = caption(screen, "lblTeamName(1)");
        QCOMPARE(of(screen, "lblTeamName(1)")->text(QAccessible::Name), home);
        press(screen, "cmdPlayNext");
        settle();
        // With a result the row reads as name and score together: "Eastmere" with 2 goals would be
        // "Eastmere 2".
        QCOMPARE(of(screen, "lblTeamName(1)")->text(QAccessible::Name),
                 home + " " + caption(screen, "lblScore(1)"));
        press(screen, "cmdGroups");
        const QString row = of(screen, "lblGroupTeam(1)")->text(QAccessible::Name);
        // For position 1 and team Eastmere the row starts "1. Eastmere, played 1, won ". The
        // figures after that depend on the result, so only the word for the points is looked for.
        QVERIFY2(row.startsWith(caption(screen, "lblPos(1)") + ". " +
                                caption(screen, "lblGroupTeam(1)") + ", played 1, won "),
                 qPrintable(row));
        QVERIFY2(row.contains(", points "), qPrintable(row));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
