// The match screen as a player uses it: clicks on cards and buttons, keys,
// the computer's timed turn, the close box, and what a broken set-up does.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "match/matchview.h"
#include "match/ui/frmmatch.h"
#include "match_screen_fixture.h"
#include "support/recordingmessages.h"
#include "support/screenactions.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/keyboardcues.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/picturebutton.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// The colour a player sees in the middle of a card place.
QColor centreColour(QWidget* widget) {
    // The size is read from the grabbed image and not from the widget, so the middle is right even
    // where a grab has more pixels than the widget has units. What comes back is the painted
    // colour, whatever picture the control holds.
    const QImage shot = widget->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// Counts from the engine's state, not from what is painted, so a test can tell a card that was
// really played from one that was merely redrawn. Places run from 1, so slot 0 is left out.
int turnedCards(const FrmMatch& screen) {
    int turned = 0;
    for (int place = 1; place <= kCardPlaces; ++place)
        turned += screen.engine().state().CardPlayed[place] ? 1 : 0;
    return turned;
}

// As the window system does it: each event built in the same place, so
// they all share one address.
void sendKey(QWidget* target, QEvent::Type type, int key, const QString& text) {
    // sendEvent delivers before it returns and takes no ownership, so an event on the stack is
    // right here. A posted event would have to live on the heap.
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

// The inherited constructor keeps both defaults, so a plain Match has default sides and side 1
// kicking off. key() sends press and release to the screen itself, not to the control with the
// focus.
struct Match : MatchOnScreen {
    using MatchOnScreen::MatchOnScreen;
    void key(char typed) { QTest::keyClick(screen.data(), typed); }
};

} // namespace

// Each test builds a screen of its own on a folder of its own, so the tests can run in any order.
// They act through real mouse and key events on controls found by name, then compare captions,
// colours and enabled states with the engine's state. Where chance would decide the outcome, a
// test first writes the card kinds or counts it needs into that state.
class MatchScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once before the first test, so the font substitutes are in place before
    // any screen is built.
    void initTestCase() { installFontSubstitutes(); }

    void opensReadyForKickOff() {
        Match m;
        QVERIFY(m.screen->isLoaded());
        QVERIFY(m.screen->isVisible());
        QCOMPARE(m.screen->windowTitle(), QString("Match Day"));
        QCOMPARE(m.screen->size(), QSize(812, 568));
        QCOMPARE(caption(m.screen, "lblTeamName(1)"), QString("Northland"));
        QCOMPARE(caption(m.screen, "lblTactics(2)"), QString("Southport Options"));
        QCOMPARE(caption(m.screen, "lblSkills(1)"), QString("Skill: 80"));
        QCOMPARE(caption(m.screen, "lblCommentary(2)"), QString("Ready For Kick-Off"));
        // isVisible() is also false when a parent is hidden. The screen was found visible above,
        // so false here means that the label itself is hidden.
        QVERIFY(!findControl<Label>(m.screen, "lblCertainGoals")->isVisible());
        QVERIFY(!findControl<Label>(m.screen, "lblGoalsTitle")->isVisible());
        auto* kickOff = findControl<HoverCommand>(m.screen, "cmdKickOff");
        QCOMPARE(kickOff->caption(), QString("Continue"));
        QVERIFY(!kickOff->bgPicture().isNull()); // "Optionback.bmp" found as "OptionBack.bmp"
        QVERIFY(!findControl<PictureButton>(m.screen, "cmdAllOut(1)")->isEnabled());
        QCOMPARE(centreColour(findControl<ImageBox>(m.screen, "pic(7)")),
                 MatchGameFolder::colourFor("CardBack.bmp"));
        // A good set-up opens without a single message box.
        QVERIFY(m.messages.asked.empty());
    }

    void brokenFilesShowAnErrorAndGoBackToTheTitle_data() {
        // "named" is the file name the error text must contain, so an error that blames another
        // file fails the row.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content"); // empty: the file is removed
        QTest::addColumn<QString>("named");
        QTest::newRow("no set-up") << "Files/Temp.kdk"
                                   << ""
                                   << "Temp.kdk";
        // Four fields, where the next row has six: the file is there and readable but ends too
        // early.
        QTest::newRow("set-up cut short") << "Files/Temp.kdk"
                                          << "1,1,1,#TRUE#"
                                          << "Temp.kdk";
        // Here no field is missing, but the first is a word, so it is the conversion that has to
        // fail.
        QTest::newRow("not a number") << "Files/Temp.kdk"
                                      << "one,1,1,#TRUE#,0,0"
                                      << "Temp.kdk";
        QTest::newRow("no team file") << "Files/International1.kdk"
                                      << ""
                                      << "International1.kdk";
        QTest::newRow("no card back") << "pictures/Stadium/CardBack.bmp"
                                      << ""
                                      << "CardBack.bmp";
        // The file exists but does not decode as a picture, a different failure from the missing
        // one in the row above.
        QTest::newRow("card picture broken") << "cards/Classic/PassCard.gif"
                                             << "not a picture"
                                             << "PassCard.gif";
    }
    void brokenFilesShowAnErrorAndGoBackToTheTitle() {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, named);
        // The parts are set up by hand because the Match fixture shows its screen in the
        // constructor, and this test has to look at the screen between construction and show().
        MatchGameFolder game;
        const auto path = resolvePath(game.folder.path(), file.toStdString());
        // The file is broken before the screen is constructed, since isLoaded() is checked right
        // after the constructor.
        if (content.isEmpty())
            std::filesystem::remove(path);
        else
            game.folder.write(file.toStdString(), content.toStdString());
        QueuedRandom random;
        RecordingMessages messages;
        RecordingHost host;
        // The QPointer turns null when the screen is deleted, so the test can watch for that
        // without touching a dead object.
        QPointer<FrmMatch> screen = new FrmMatch(game.shell, random, messages, host);
        QVERIFY(!screen->isLoaded());
        screen->show();
        // show() has to leave a screen that failed to load hidden, so no half-built match appears
        // behind the error.
        QVERIFY(!screen->isVisible());
        QTRY_VERIFY(screen.isNull()); // it deletes itself once the box was shown
        QCOMPARE(messages.errors().size(), size_t(1));
        QVERIFY2(QString::fromStdString(messages.errors()[0]).contains(named),
                 messages.errors()[0].c_str());
        // The host hears of it exactly once, through the same call that the close box leads to.
        QCOMPARE(host.userCloses, 1);
    }

    void clickTurnsAFaceDownCardOnce() {
        // Two human sides keep the computer's timers out of this test, so a click is the one thing
        // that can turn a card.
        Match m(MatchSides{.human1 = true, .human2 = true});
        m.kickOff();
        QCOMPARE(caption(m.screen, "lblCommentary(2)"), QString("Northland start the match"));
        QVERIFY(findControl<Label>(m.screen, "lblCertainGoals")->isVisible());
        // With a human to move, both timers rest and the cursor is the plain arrow. The computer's
        // turn shows the opposite state.
        QVERIFY(!m.screen->timerDelay().isActive());
        QVERIFY(!m.screen->timerAIRun().isActive());
        QCOMPARE(m.screen->cursor().shape(), Qt::ArrowCursor);

        // The chosen place never holds the end-of-half card, so giving it another kind below does
        // not take that card out of the half.
        const int place = ordinaryFaceDownPlace(*m.screen);
        // Forcing the kind makes the picture and the group of commentary lines known in advance.
        // The kind is set before the click, because the click is what plays it.
        m.screen->engine().state().CardKind[place] = Pass;
        auto* card = findControl<ImageBox>(m.screen, indexedName("pic", place));
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(centreColour(card), MatchGameFolder::colourFor("PassCard.gif"));
        // Which of the four lines appears is not fixed by the test, so each of them passes.
        const QStringList passLines{"Excellent long range pass", "The ball is passed short",
                                    "Ball is passed safely along the ground",
                                    "Quick 1 touch pass from midfield"};
        QVERIFY(passLines.contains(caption(m.screen, "lblCommentary(1)")));
        QVERIFY(caption(m.screen, "lblCommentary(3)").contains("have possession"));
        QCOMPARE(turnedCards(*m.screen), 1);

        // The same card again: nothing a player can see changes.
        findControl<Label>(m.screen, "lblCommentary(1)")->setCaption("marker");
        // The marker gives away a second commentary line even if the same words came up again, and
        // the pass count gives away a card that was scored twice.
        const QString count = caption(m.screen, "lblPasses");
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(caption(m.screen, "lblCommentary(1)"), QString("marker"));
        QCOMPARE(caption(m.screen, "lblPasses"), count);
        QCOMPARE(turnedCards(*m.screen), 1);
    }

    void commandButtonsActForTheSideInPossession() {
        Match m(MatchSides{.human1 = true, .human2 = true});
        m.kickOff();
        auto* allOut2 = findControl<PictureButton>(m.screen, "cmdAllOut(2)");
        // The button has to be enabled, or the click below would be stopped by the button itself
        // and would prove nothing about possession.
        QVERIFY(allOut2->isEnabled());
        QTest::mouseClick(allOut2, Qt::LeftButton); // side 1 has the ball
        QVERIFY(allOut2->isEnabled());
        QVERIFY(!caption(m.screen, "lblCommentary(2)").contains("attacking hard"));

        auto* attack = findControl<PictureButton>(m.screen, "cmdAttack(1)");
        auto* defend = findControl<PictureButton>(m.screen, "cmdDefend(1)");
        QTest::mouseClick(attack, Qt::LeftButton);
        // Cyan marks the tactic in force and white the other one, so both buttons are checked:
        // choosing one has to release its partner.
        QCOMPARE(attack->backColor(), colourValue(0, 255, 255));
        QCOMPARE(defend->backColor(), colourValue(255, 255, 255));
        QVERIFY(findControl<Label>(m.screen, "lblTactics(1)")->isVisible());
        QVERIFY(!findControl<Label>(m.screen, "lblTactics(2)")->isVisible());

        QTest::mouseClick(findControl<PictureButton>(m.screen, "cmdSub1(3)"), Qt::LeftButton);
        // The third button was clicked, yet all four go grey: one substitution closes the whole
        // cmdSub1 group until it is opened again. The index counts buttons here, not sides.
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!findControl<PictureButton>(m.screen, indexedName("cmdSub1", k))->isEnabled());
        // A substitution can succeed or be wasted, and the test does not fix which, so both lines
        // are accepted.
        QVERIFY(caption(m.screen, "lblCommentary(2)").startsWith("Substitution by Northland") ||
                caption(m.screen, "lblCommentary(2)") == "Northland waste a sub");
    }

    // Rows that leave both text columns empty and turn no card expect the key to do nothing at
    // all. The remaining rows name at least one effect to look for.
    void keysActOnlyAsTheButtonsAllow_data() {
        QTest::addColumn<QString>("arrange"); // "" | "used" | "nosubs" | "computer"
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("cardsTurned");
        QTest::addColumn<QString>("line2"); // expected start of commentary line 2, "" = unchanged
        QTest::addColumn<QString>("disabledNow"); // a button the key disabled
        QTest::newRow("p turns a card") << "" << 'p' << 1 << ""
                                        << "";
        QTest::newRow("P turns a card") << "" << 'P' << 1 << ""
                                        << "";
        QTest::newRow("P in the computer's turn") << "computer" << 'P' << 0 << ""
                                                  << "";
        QTest::newRow("1 all out attack") << "" << '1' << 0 << "Northland are attacking hard here!"
                                          << "cmdAllOut(1)";
        // The key is pressed once while arranging, so the press under test meets a button that is
        // already spent.
        QTest::newRow("1 once used") << "used" << '1' << 0 << ""
                                     << "";
        QTest::newRow("2 keep possession") << "" << '2' << 0 << "Northland maintain possession"
                                           << "cmdPossession(1)";
        QTest::newRow("3 offside trap") << "" << '3' << 0 << "Northland break the offside trap"
                                        << "cmdOffside(1)";
        // The commentary differs with the outcome of the substitution, so this row names the
        // greyed button instead of a line.
        QTest::newRow("4 substitution") << "" << '4' << 0 << ""
                                        << "cmdSub1(1)";
        QTest::newRow("4 with no subs left") << "nosubs" << '4' << 0 << ""
                                             << "";
        QTest::newRow("5 play for time") << "" << '5' << 0 << "Northland are playing for time"
                                         << "cmdTime(1)";
        QTest::newRow("x does nothing") << "" << 'x' << 0 << ""
                                        << "";
    }
    void keysActOnlyAsTheButtonsAllow() {
        QFETCH(QString, arrange);
        QFETCH(char, key);
        QFETCH(int, cardsTurned);
        QFETCH(QString, line2);
        QFETCH(QString, disabledNow);
        // Side 1 kicks off, so making it a computer side is enough to put the key press into the
        // computer's turn.
        Match m(MatchSides{.human1 = arrange != "computer", .human2 = true});
        m.kickOff();
        if (arrange == "used")
            m.key('1');
        if (arrange == "nosubs") {
            // The count is changed behind the screen's back, so the engine has to work out its
            // commands again and the screen has to draw them, in that order. Otherwise the key
            // would meet buttons that still reflect the old count.
            m.screen->engine().state().side(1).SubsLeft = 0;
            m.screen->engine().UpdateCommands();
            m.screen->render();
            // Taking side 1's substitutions away must not grey the cmdSub2 group as well.
            QVERIFY(findControl<PictureButton>(m.screen, "cmdSub2(1)")->isEnabled());
        }
        // Kick-off has already written to this line, so a known text is put there to make a later
        // write visible.
        findControl<Label>(m.screen, "lblCommentary(2)")->setCaption("unchanged");
        m.key(key);
        QCOMPARE(turnedCards(*m.screen), cardsTurned);
        // The row for x expects nothing, so the marker must survive. The row for p turns a card
        // and the row for 4 greys a button without naming a line, so their commentary may change
        // unchecked. The row for 1 names its line and is compared with it.
        if (line2.isEmpty() && disabledNow.isEmpty() && cardsTurned == 0)
            QCOMPARE(caption(m.screen, "lblCommentary(2)"), QString("unchanged"));
        else if (!line2.isEmpty())
            QCOMPARE(caption(m.screen, "lblCommentary(2)"), line2);
        if (!disabledNow.isEmpty())
            QVERIFY(!findControl<PictureButton>(m.screen, disabledNow)->isEnabled());
    }

    void keysReachTheScreenFromAFocusedControl() {
        Match m(MatchSides{.human1 = true, .human2 = true});
        m.kickOff();
        auto* attack = findControl<PictureButton>(m.screen, "cmdAttack(1)");
        // The key goes to a child control, and the screen has to act on it all the same. Otherwise
        // the keys would stop working as soon as a click had moved the focus.
        QTest::keyClick(attack, 'a');
        QCOMPARE(attack->backColor(), colourValue(0, 255, 255));
        // A card place is a different kind of control from a command button, so the second key
        // tests the route from there too. It also has to undo the choice made by the first.
        QTest::keyClick(findControl<ImageBox>(m.screen, "pic(1)"), 'd');
        QCOMPARE(attack->backColor(), colourValue(255, 255, 255));
        QCOMPARE(findControl<PictureButton>(m.screen, "cmdDefend(1)")->backColor(),
                 colourValue(0, 255, 255));
    }

    // Regression: the window system hands every key event over at the same
    // address, and the key preview once took the second key for the first
    // one coming back, so only the first key of a match ever acted.
    void everyKeyInARowActs() {
        Match m(MatchSides{.human1 = true, .human2 = true});
        m.kickOff();
        // With every place a pass, no end-of-half card can interrupt the three turns.
        for (int place = 1; place <= kCardPlaces; ++place)
            m.screen->engine().state().CardKind[place] = Pass;
        for (int i = 1; i <= 3; ++i) {
            // The count must be exactly i after each press and release. A lower number means a key
            // was swallowed, a higher one that a single key acted twice, for instance on its
            // release.
            sendKey(m.screen, QEvent::KeyPress, Qt::Key_P, "p");
            sendKey(m.screen, QEvent::KeyRelease, Qt::Key_P, "p");
            QCOMPARE(turnedCards(*m.screen), i);
        }
    }

    void computerTurnRunsOnItsTimersToATurnedCard() {
        Match m(MatchSides{.human1 = false, .human2 = true});
        // Milliseconds. They are checked here because the loop below calls the ticks by hand and
        // would not notice a wrong interval.
        QCOMPARE(m.screen->timerDelay().interval(), 750);
        QCOMPARE(m.screen->timerAIRun().interval(), 500);
        m.kickOff();
        QVERIFY(m.screen->timerDelay().isActive());
        QCOMPARE(m.screen->cursor().shape(), Qt::WaitCursor);

        // A click or P while the computer thinks does nothing.
        const int place = ordinaryFaceDownPlace(*m.screen);
        QTest::mouseClick(findControl<ImageBox>(m.screen, indexedName("pic", place)),
                          Qt::LeftButton);
        QCOMPARE(turnedCards(*m.screen), 0);

        // Calling the tick methods directly plays the turn without waiting for real time. The
        // limit of 20 ends the loop if the turn never reaches a card.
        int ticks = 0;
        while (turnedCards(*m.screen) == 0 && ticks < 20) {
            // At most one of the two runs at a time.
            QVERIFY(!(m.screen->timerDelay().isActive() && m.screen->timerAIRun().isActive()));
            // The running timer tells which step is due, so the test follows the screen's own
            // hand-over from one timer to the other. With neither running the turn would hang, and
            // the test fails at once.
            if (m.screen->timerDelay().isActive())
                m.screen->tickTimerDelay();
            else if (m.screen->timerAIRun().isActive())
                m.screen->tickTimerAIRun();
            else
                QFAIL("the computer's turn stopped without a card");
            ++ticks;
        }
        // The loop ends at the first turned card, so a value above 1 would mean that one tick
        // played several.
        QCOMPARE(turnedCards(*m.screen), 1);
        int turned = 0;
        for (int p = 1; p <= kCardPlaces; ++p)
            if (m.screen->engine().state().CardPlayed[p])
                turned = p;
        QVERIFY(centreColour(findControl<ImageBox>(m.screen, indexedName("pic", turned))) !=
                MatchGameFolder::colourFor("CardBack.bmp"));
        // The first commentary line may be empty in one case alone, when the card that came up was
        // the end of the half.
        QVERIFY(!caption(m.screen, "lblCommentary(1)").isEmpty() ||
                m.screen->engine().state().CardKind[turned] == EndOfHalf);
        // With the human to move, or between periods, nothing is left running.
        if (m.screen->engine().state().side(m.screen->engine().state().Possession).IsHuman ||
            m.screen->engine().view().cmdKickOffVisible) {
            // Leftover timers would let the computer move in the human's turn, and a leftover wait
            // cursor would tell the player to keep waiting.
            QVERIFY(!m.screen->timerDelay().isActive());
            QVERIFY(!m.screen->timerAIRun().isActive());
            QCOMPARE(m.screen->cursor().shape(), Qt::ArrowCursor);
        }
    }

    void cardPlacesShowThePitchThroughTheirCorners() {
        // A backdrop of one colour and a card back with clear corners.
        Match probe; // only for its folder's layout
        // Deleting the screen early clears the QPointer, so the fixture's destructor later deletes
        // a null pointer, which does nothing.
        delete probe.screen.data();
        MatchGameFolder& game = probe.game;
        const QColor pitch(20, 110, 40), card(230, 230, 220);
        // The backdrop is as large as the screen, 812 by 568, so each pixel of it can be compared
        // with one exact colour.
        QImage back(812, 568, QImage::Format_RGB32);
        back.fill(pitch);
        // write() makes the file and gives its path, and save() then fills it. The format is named
        // because the .jpg ending would otherwise choose a lossy one, and the colour comparison
        // below is exact.
        back.save(
            QString::fromStdString(game.folder.write("pictures/Stadium/Back2.jpg", "").string()),
            "PNG");
        QImage cardBack(83, 121, QImage::Format_ARGB32);
        cardBack.fill(card);
        // Clears a small triangle of six pixels: three in row 0, two in row 1, one in row 2. They
        // are white with alpha 0, so a loader or painter that drops the alpha shows white and is
        // caught.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3 - y; ++x)
                cardBack.setPixel(x, y, qRgba(255, 255, 255, 0));
        cardBack.save(
            QString::fromStdString(game.folder.write("pictures/Stadium/CardBack.bmp", "").string()),
            "PNG");
        // The probe's own screen was built with the first queued draw, so the second screen gets
        // one of its own.
        probe.random.pushBetween(1, 2, 1);
        FrmMatch screen(game.shell, probe.random, probe.messages, probe.host);
        // This screen lives on the stack, so Qt must not delete it when it closes. Being declared
        // after the probe, it is also destroyed before the folder, draws and host it was given.
        screen.setAttribute(Qt::WA_DeleteOnClose, false);
        screen.show();
        const QImage shot = screen.grab().toImage();
        // Top-left corners of places that no other place overlaps (the
        // middle row reaches one pixel into the bottom row).
        for (const char* name : {"pic(1)", "pic(9)", "pic(19)", "pic(14)"}) {
            const QPoint at = findControl<ImageBox>(&screen, name)->geometry().topLeft();
            QCOMPARE(shot.pixelColor(at), pitch); // the corner: not white, not grey
            // Offset 40, 60 is about the middle of an 83 by 121 card, far from the clear corner.
            QCOMPARE(shot.pixelColor(at + QPoint(40, 60)), card);
        }
    }

    void greyedTacticCaptionStaysReadable() {
        // After kick-off side 2's tactics are greyed out, "Defensive" on cyan.
        Match m;
        m.kickOff();
        auto* defend = findControl<PictureButton>(m.screen, "cmdDefend(2)");
        QVERIFY(!defend->isEnabled());
        QCOMPARE(defend->backColor(), matchcolour::Cyan);
        const QImage shot = defend->grab().toImage();
        const ColourValue cyan = colourValue(0, 255, 255);
        // A contrast ratio starts at 1 for two equal colours, so this is the lowest start. The
        // loop keeps the pixel that stands out most from the cyan, which is the caption's darkest
        // stroke.
        double strongest = 1;
        // Three pixels on each side are left out, so that the button's border is not taken for
        // text.
        for (int y = 3; y < shot.height() - 3; ++y)
            for (int x = 3; x < shot.width() - 3; ++x)
                strongest = std::max(strongest, contrastRatio(colourValue(qRed(shot.pixel(x, y)),
                                                                          qGreen(shot.pixel(x, y)),
                                                                          qBlue(shot.pixel(x, y))),
                                                              cyan));
        QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
    }

    void noFocusFrameOnTheCommandsUntilTheKeyboardMovesIt() {
        Match m;
        // Qt has a focus widget only while one of its windows is active, so the test has to wait
        // for that before it asks for one.
        QVERIFY(QTest::qWaitForWindowActive(m.screen.data()));
        m.kickOff(); // the button hides and the focus passes on to a command
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && m.screen->isAncestorOf(focused));
        QVERIFY(!keyboardCuesShown(focused));
        // The two pictures differ in nothing but the focus, so equal images prove that no frame
        // was drawn for it.
        const QImage withFocus = focused->grab().toImage();
        focused->clearFocus();
        QCOMPARE(focused->grab().toImage(), withFocus);

        focused->setFocus();
        // Tab is sent from a focused command, so the focus moves on by keyboard, and that is what
        // has to switch the cues on.
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* tabbed = QApplication::focusWidget();
        QVERIFY(tabbed && keyboardCuesShown(tabbed));
        const QImage dotted = tabbed->grab().toImage();
        tabbed->clearFocus();
        // The same comparison with the opposite result: now losing the focus must change the
        // picture.
        QVERIFY(tabbed->grab().toImage() != dotted);
    }

    void closeBoxGoesBackToTheTitle() {
        Match m;
        m.kickOff();
        m.screen->close();
        // The host is told during close() itself, while the deletion comes later from the event
        // loop, hence the waiting check for it.
        QCOMPARE(m.host.userCloses, 1);
        QTRY_VERIFY(m.screen.isNull());
    }
};

// Supplies main() with an application object and runs the slots. The .moc include has to follow
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MatchScreenTest)
#include "match_screen_test.moc"
