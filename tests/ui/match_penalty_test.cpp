// The penalty screen over the match: a penalty card hands over to it, a kick
// is taken, and the match resumes with the result; a shoot-out decides a
// level match; a missing picture or a broken hand-off leaves the match
// playable.

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include "match/ui/frmmatch.h"
#include "match/ui/frmpenalty.h"
#include "match_fixture.h"
#include "support/accessiblecontrols.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/recordingmessages.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

QString caption(const QWidget* screen, const QString& name) {
    return findControl<Label>(screen, name)->caption();
}

int faceDownPlace(const FrmMatch& screen) {
    for (int place = 1; place <= kCardPlaces; ++place)
        if (!screen.engine().state().CardPlayed[place] &&
            screen.engine().state().CardKind[place] != EndOfHalf)
            return place;
    return 0;
}

struct Match {
    explicit Match(MatchSides sides) {
        game.writeSetUp(sides);
        random.pushBetween(1, 2, 1); // side 1 kicks off
        screen = new FrmMatch(game.shell, random, messages, host);
        screen->show();
        QTest::mouseClick(findControl<HoverCommand>(screen, "cmdKickOff"), Qt::LeftButton);
    }
    ~Match() { delete screen.data(); }

    // A level score at the end of extra time, as a player would find it:
    // the button now offers the shoot-out.
    void levelAfterExtraTime(int possession) {
        auto& engine = screen->engine();
        engine.view().timerDelay = false;
        engine.view().timerAIRun = false;
        engine.state().Period = 3;
        engine.state().Possession = possession;
        engine.EndPeriod();
        screen->render();
    }

    // Side 1 turns a penalty card.
    void penaltyCard() {
        const int place = faceDownPlace(*screen);
        screen->engine().state().CardKind[place] = Penalty;
        QTest::mouseClick(findControl<ImageBox>(screen, indexedName("pic", place)), Qt::LeftButton);
    }

    MatchGameFolder game;
    QueuedRandom random;
    RecordingMessages messages;
    RecordingHost host;
    QPointer<FrmMatch> screen;
};

} // namespace

class MatchPenaltyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void penaltyCardOpensThePenaltyScreenAndTheMatchResumesWithTheScore_data() {
        QTest::addColumn<int>("glove"); // where the computer keeper dives
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("score"); // side 1's score afterwards
        QTest::newRow("goal") << 12 << "Goal!"
                              << "1";
        QTest::newRow("save") << 5 << "Save!"
                              << "0";
    }
    void penaltyCardOpensThePenaltyScreenAndTheMatchResumesWithTheScore() {
        QFETCH(int, glove);
        QFETCH(QString, result);
        QFETCH(QString, score);
        Match m(MatchSides{.human1 = true, .human2 = false});
        m.penaltyCard();
        QPointer<FrmPenalty> penalty = m.screen->penaltyScreen();
        QVERIFY(penalty);
        QVERIFY(penalty->isVisible());
        QVERIFY(!m.screen->isEnabled());
        QCOMPARE(caption(m.screen, "lblCommentary(2)"), QString("PENALTY KICK!"));
        QCOMPARE(penalty->windowTitle(), QString("Penalty Kick!"));
        QCOMPARE(penalty->size(), QSize(600, 566));
        QCOMPARE(caption(penalty, "lblInfo"), QString("Penalty Kick"));
        QCOMPARE(caption(penalty, "lblInstruct"),
                 QString("Northland - Please press KICK to take your penalty!"));
        auto* kick = findControl<HoverCommand>(penalty, "cmdKick");
        QCOMPARE(kick->caption(), QString("Kick!"));
        QVERIFY(penalty->timerPenalty().isActive());
        QCOMPARE(penalty->timerPenalty().interval(), 27);

        // The marker runs over the bar, then along the top row: two ticks
        // bring it to the middle of the top row.
        penalty->tickTimerPenalty();
        penalty->tickTimerPenalty();
        QVERIFY(findControl<ImageBox>(penalty, "lblTarget(5)")->isVisible());
        QVERIFY(!findControl<ImageBox>(penalty, "lblTarget(4)")->isVisible());

        // The player's close boxes do nothing while the kick is on.
        penalty->close();
        QVERIFY(penalty->isVisible());
        m.screen->close();
        QVERIFY(m.screen && m.screen->isVisible());
        QCOMPARE(m.host.userCloses, 0);

        m.random.pushBetween(4, 12, glove);
        m.random.pushBetween(4, 12, glove);
        QTest::mouseClick(kick, Qt::LeftButton);
        QCOMPARE(caption(penalty, "lblResult"), result);
        QVERIFY(!penalty->isEnabled());
        QVERIFY(penalty->timerWait().isActive());
        penalty->close();
        QVERIFY(penalty->isVisible());

        penalty->tickTimerWait();
        QVERIFY(!m.screen->penaltyScreen());
        QVERIFY(m.screen->isEnabled());
        QCOMPARE(caption(m.screen, "lblScore(1)"), score);
        QCOMPARE(caption(m.screen, "lblScore(2)"), QString("0"));
        QTRY_VERIFY(penalty.isNull());
        QVERIFY(m.messages.asked.empty());
        // Play goes on: the side in possession moves next.
        const auto& state = m.screen->engine().state();
        QCOMPARE(state.side(state.Possession).IsHuman, state.InputEnabled);
    }

    void shootoutDecidesALevelMatch() {
        Match m(MatchSides{.human1 = false, .human2 = false});
        auto& engine = m.screen->engine();
        m.levelAfterExtraTime(engine.state().Possession);
        auto* kickOff = findControl<HoverCommand>(m.screen, "cmdKickOff");
        QCOMPARE(kickOff->caption(), QString("Begin Shoot-out"));
        QVERIFY(!m.screen->timerDelay().isActive());

        QTest::mouseClick(kickOff, Qt::LeftButton);
        QPointer<FrmPenalty> penalty = m.screen->penaltyScreen();
        QVERIFY(penalty);
        QVERIFY(!m.screen->isEnabled());
        QCOMPARE(caption(penalty, "lblInfo"), QString("Penalty Number 1"));
        QVERIFY(findControl<Label>(penalty, "lblScore(1)")->isVisible());
        QVERIFY(findControl<Label>(penalty, "lblScore(2)")->isVisible());

        // Computer against computer: every wait ends one kick.
        int kicks = 0;
        while (m.screen->penaltyScreen() && kicks < 60) {
            QVERIFY(penalty->timerWait().isActive());
            penalty->tickTimerWait();
            ++kicks;
        }
        QVERIFY(!m.screen->penaltyScreen());
        QVERIFY(kicks >= 6);
        QVERIFY(m.screen->isEnabled());
        const int winner = engine.state().side(1).Score > engine.state().side(2).Score ? 1 : 2;
        QCOMPARE(caption(m.screen, indexedName("lblScore", winner)), QString("1"));
        QCOMPARE(caption(m.screen, indexedName("lblScore", 3 - winner)), QString("0"));
        QCOMPARE(caption(m.screen, "lblCommentary(2)"),
                 QString(winner == 1 ? "Northland" : "Southport") + " won the shoot-out!");
        QVERIFY(kickOff->isVisible());
        QCOMPARE(kickOff->caption(), QString("End Game"));

        // A friendly then asks to play again; No goes back to the title.
        m.messages.answerNext(false);
        QTest::mouseClick(kickOff, Qt::LeftButton);
        QCOMPARE(m.messages.questions(), std::vector<std::string>{"Play again?"});
        QCOMPARE(m.host.titles, 1);
        QCOMPARE(m.host.userCloses, 0);
        QTRY_VERIFY(m.screen.isNull());
    }

    void missingPenaltyPictureIsReportedOnceAndTheKickIsStillTaken() {
        // Regression: a missing picture used to keep the penalty screen from
        // opening, so every penalty was a miss and every shoot-out went back
        // to "Begin Shoot-out" with the same error again.
        Match m(MatchSides{.human1 = true, .human2 = false});
        std::filesystem::remove(resolvePath(m.game.folder.path(), "pictures/Stadium/PenGlove.gif"));
        m.penaltyCard();
        QPointer<FrmPenalty> penalty = m.screen->penaltyScreen();
        QVERIFY(penalty);
        QVERIFY(penalty->isVisible());
        QCOMPARE(m.messages.errors().size(), size_t(1));
        QVERIFY(QString::fromStdString(m.messages.errors()[0]).contains("PenGlove.gif"));

        // The glove's place stays empty while the marker runs and the keeper
        // dives; the player is not told again.
        for (int tick = 0; tick < 30; ++tick)
            penalty->tickTimerPenalty();
        m.random.pushBetween(4, 12, 12);
        m.random.pushBetween(4, 12, 12);
        QTest::mouseClick(findControl<HoverCommand>(penalty, "cmdKick"), Qt::LeftButton);
        QVERIFY(!caption(penalty, "lblResult").isEmpty());
        penalty->tickTimerWait();
        QVERIFY(!m.screen->penaltyScreen());
        QVERIFY(m.screen->isEnabled());
        QCOMPARE(m.messages.errors().size(), size_t(1));
        const auto& state = m.screen->engine().state();
        QCOMPARE(state.side(state.Possession).IsHuman, state.InputEnabled);
    }

    void shootoutWithAMissingPictureStillDecidesTheMatch() {
        Match m(MatchSides{.human1 = false, .human2 = false});
        auto& engine = m.screen->engine();
        m.levelAfterExtraTime(2);
        std::filesystem::remove(resolvePath(m.game.folder.path(), "pictures/Stadium/PenSave.gif"));
        QTest::mouseClick(findControl<HoverCommand>(m.screen, "cmdKickOff"), Qt::LeftButton);
        QPointer<FrmPenalty> penalty = m.screen->penaltyScreen();
        QVERIFY(penalty);
        int kicks = 0;
        while (m.screen->penaltyScreen() && kicks < 60) {
            penalty->tickTimerWait();
            ++kicks;
        }
        QVERIFY(!m.screen->penaltyScreen());
        QCOMPARE(m.messages.errors().size(), size_t(1));
        QVERIFY(QString::fromStdString(m.messages.errors()[0]).contains("PenSave.gif"));
        QCOMPARE(engine.state().side(1).Score + engine.state().side(2).Score, 1);
        QCOMPARE(findControl<HoverCommand>(m.screen, "cmdKickOff")->caption(), QString("End Game"));
    }

    void shootoutWhoseHandOffCannotBeWrittenStaysBeforeIt() {
        // Nothing reaches the penalty screen, and nobody wins: the player is
        // told and may try again.
        Match m(MatchSides{.human1 = true, .human2 = false});
        auto& engine = m.screen->engine();
        m.levelAfterExtraTime(2);
        std::filesystem::create_directories(m.game.folder.path() / "Files" / "Penalty.kdk" / "x");
        auto* kickOff = findControl<HoverCommand>(m.screen, "cmdKickOff");
        QTest::mouseClick(kickOff, Qt::LeftButton);
        QVERIFY(!m.screen->penaltyScreen());
        QVERIFY(m.screen->isEnabled());
        QCOMPARE(m.messages.errors().size(), size_t(1));
        QVERIFY(QString::fromStdString(m.messages.errors()[0]).contains("Penalty.kdk"));
        QCOMPARE(engine.state().side(1).Score, 0);
        QCOMPARE(engine.state().side(2).Score, 0);
        QVERIFY(kickOff->isVisible());
        QCOMPARE(kickOff->caption(), QString("Begin Shoot-out"));
        QCOMPARE(engine.state().Period, 3);
    }

    void penaltyWhoseHandOffCannotBeWrittenCountsAsMissed() {
        Match m(MatchSides{.human1 = true, .human2 = false});
        std::filesystem::create_directories(m.game.folder.path() / "Files" / "Penalty.kdk" / "x");
        m.penaltyCard();
        QVERIFY(!m.screen->penaltyScreen());
        QVERIFY(m.screen->isEnabled());
        QCOMPARE(m.messages.errors().size(), size_t(1));
        QCOMPARE(m.screen->engine().state().side(1).Score, 0);
        QCOMPARE(caption(m.screen, "lblScore(1)"), QString("0"));
        QCOMPARE(m.screen->engine().state().Possession, 2);
    }

    // A screen reader finds the kick button by its caption and reads the
    // instruction as text.
    void thePenaltyScreenIsReadable() {
        Match m(MatchSides{.human1 = true, .human2 = false});
        m.penaltyCard();
        QPointer<FrmPenalty> penalty = m.screen->penaltyScreen();
        QVERIFY(penalty);
        const QStringList faults = unnamedControls(penalty);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(findControlWidget(penalty, "cmdKick"))->role(),
            QAccessible::Button);
        QAccessibleInterface* instruct =
            QAccessible::queryAccessibleInterface(findControlWidget(penalty, "lblInstruct"));
        QCOMPARE(instruct->role(), QAccessible::StaticText);
        QCOMPARE(instruct->text(QAccessible::Name), caption(penalty, "lblInstruct"));
        QVERIFY(!instruct->text(QAccessible::Name).isEmpty());
    }
};

QTEST_MAIN(MatchPenaltyTest)
#include "match_penalty_test.moc"
