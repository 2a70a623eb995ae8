// A championship fixture played from the keyboard alone on the delivered
// game folder: the title's "Start VALO 2004", the championship picture and
// the randomize box, a team made human on team selection, "Play Next
// Match" until the human's fixture, the match to "End Game", and the
// result on the championship screen.

#include <QCheckBox>

#include "championship_fixture.h"
#include "keys.h"
#include "widgets/fonts.h"

using namespace kickdeck;
using namespace kickdeck::test;

class ChampionshipKeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void aFixtureFromTheTitle() {
        ChampionshipGame g;
        QVERIFY(g.navigator.start());
        tabTo(g.navigator.title(), "cmdTournament");
        type(g.navigator.title(), Qt::Key_Space);
        QPointer<FrmTournamentSelect> select = g.navigator.tournamentSelect();
        QVERIFY(select);
        // The box has the focus as the window opens; the two pictures are
        // one stop, the box the next.
        QCOMPARE(focusName(), QString("chkRandomize"));
        tabTo(select, "imgOption_1");
        type(select, Qt::Key_Right);
        QCOMPARE(focusName(), QString("imgOption_2"));
        type(select, Qt::Key_Left);
        tabTo(select, "chkRandomize");
        type(select, Qt::Key_Space);
        QVERIFY(findControl<QCheckBox>(select, "chkRandomize")->isChecked());
        type(select, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("imgOption_1"));
        type(select, Qt::Key_Return);
        keySettle();
        QVERIFY(select.isNull());
        QCOMPARE(g.navigator.championshipValues().BaseName, std::string("valochamp"));
        QVERIFY(g.navigator.championshipValues().RandomizeGroups);

        FrmTeamSelect* teams = g.navigator.teamSelect();
        QVERIFY(teams);
        QCOMPARE(caption(teams, "lblPlayerNumber"), QString("Players - 16/16"));
        tabTo(teams, "lblTeam_1");
        const QString human = caption(teams, "lblTeam(1)");
        type(teams, Qt::Key_Return);
        QCOMPARE(teams->logic().view().picSelected[1], std::string("Human.gif"));
        tabTo(teams, "cmdConfirm");
        type(teams, Qt::Key_Return);
        keySettle();
        QPointer<FrmTournament> screen = g.navigator.tournament();
        QVERIFY(screen && screen->isVisible());

        bool played = false;
        for (int r = 1; r <= 8 && !played; ++r) {
            tabTo(screen, "cmdPlayNext");
            type(screen, Qt::Key_Return);
            keySettle();
            QPointer<FrmMatch> match = g.navigator.match();
            if (!match)
                continue;
            const QString home = caption(screen, indexedName("lblTeamName", 2 * r - 1));
            QVERIFY(home == human || caption(screen, indexedName("lblTeamName", 2 * r)) == human);
            // Every card an end-of-half card: each period ends on the first
            // card turned, with P by the human or on the computer's timers.
            auto* kickOff = findControl<HoverCommand>(match, "cmdKickOff");
            MatchEngine& engine = match->engine();
            for (int step = 0; step < 200 && match; ++step) {
                if (kickOff->isVisible()) {
                    const bool last = kickOff->caption() == "End Game";
                    tabTo(match, "cmdKickOff");
                    type(match, Qt::Key_Return);
                    if (last)
                        break;
                    for (int place = 1; place <= kCardPlaces; ++place)
                        if (!engine.state().CardPlayed[place])
                            engine.state().CardKind[place] = EndOfHalf;
                    engine.CountCards();
                    engine.state().side(1).Score = 2;
                    engine.state().side(2).Score = 0;
                    engine.ShowScores();
                    match->render();
                } else if (match->timerDelay().isActive()) {
                    match->tickTimerDelay();
                } else if (match->timerAIRun().isActive()) {
                    match->tickTimerAIRun();
                } else {
                    type(match, Qt::Key_P);
                }
            }
            keySettle();
            QVERIFY(match.isNull());
            QVERIFY(screen && screen->isVisible());
            QCOMPARE(caption(screen, indexedName("lblScore", 2 * r - 1)), QString("2"));
            QCOMPARE(caption(screen, indexedName("lblScore", 2 * r)), QString("0"));
            played = true;
        }
        QVERIFY(played);
        QVERIFY(g.messages.asked.empty());
    }
};

QTEST_MAIN(ChampionshipKeyboardTest)
#include "championship_keyboard_test.moc"
