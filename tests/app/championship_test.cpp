// A championship as a player plays it, through the navigator that owns the
// windows: the title, "Start VALO 2004", the select screen, team selection,
// the championship screen, its matches on the match screen and the ways
// back to the title.

#include <cstring>

#include <QCheckBox>
#include <QSignalSpy>

#include "championship_fixture.h"
#include "widgets/fonts.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// toInt() returns 0 for text that is no number, so the "-" of an unplayed fixture passes the >= 0
// half and is turned down by the flag alone. The call has to stay on the left of &&, since it sets
// the flag that the right side reads; swapped, every text would fail.
bool isGoals(const QString& text) {
    bool number = false;
    return text.toInt(&number) >= 0 && number;
}

} // namespace

// Each test builds its own ChampionshipGame, so files broken or removed in one scratch folder
// don't reach the next test. Windows that are expected to go are held in a QPointer and checked
// after settle(), which delivers the deferred deletes; without it a closed window could still be
// found. QVERIFY and QCOMPARE return from the test at the first failure, so later lines rely on
// the earlier checks.
class ChampionshipTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this once before the first test, so the fonts are in place before a window is
    // built.
    void initTestCase() { installFontSubstitutes(); }

    // The title stays visible but disabled under the select screen, and closing that screen
    // without picking a championship has to enable it again.
    void selectScreenDisablesTheTitleAndItsCloseBoxBringsItBack() {
        ChampionshipGame g;
        g.navigator.start();
        press(g.navigator.title(), "cmdTournament");
        QPointer<FrmTournamentSelect> select = g.navigator.tournamentSelect();
        QVERIFY(select && select->isVisible());
        QVERIFY(g.navigator.title()->isVisible());
        QVERIFY(!g.navigator.title()->isEnabled());
        QCOMPARE(g.shell.ModeWord, std::string("Tournament"));
        select->close();
        settle();
        QVERIFY(select.isNull());
        QVERIFY(g.navigator.title()->isEnabled());
        QVERIFY(g.navigator.title()->isVisible());
        // No picture was pressed, so no championship may have been taken over.
        QVERIFY(g.navigator.championshipValues().BaseName.empty());
        // Closing the select screen does not undo the mode: the word stays in the shell state and
        // in temp.kdk, quoted and ended with CR LF, until another choice replaces it.
        QCOMPARE(g.shell.ModeWord, std::string("Tournament"));
        QCOMPARE(g.game.folder.read("Files/temp.kdk"), std::string("\"Tournament\"\r\n"));
        // A friendly afterwards sets the mode back.
        press(g.navigator.title(), "cmdNewFriendly");
        QCOMPARE(g.shell.ModeWord, std::string("Friendly"));
        QVERIFY(g.navigator.teamSelect());
    }

    // Picture 1 with the box ticked, one human team, Continue: the first
    // matchday; then the whole matchday, the human's fixture on the match
    // screen, the computer's at once.
    void aMatchdayFromTheTitle() {
        ChampionshipGame g;
        FrmTeamSelect* select = g.chooseChampionship(1, true);
        QVERIFY(select && select->isVisible());
        // Unlike the select screen, team selection replaces what was open: both earlier windows
        // are gone by now, not merely hidden.
        QVERIFY(!g.navigator.title());
        QVERIFY(!g.navigator.tournamentSelect());
        QCOMPARE(g.navigator.championshipValues().BaseName, std::string("valochamp"));
        QVERIFY(g.navigator.championshipValues().RandomizeGroups);
        QCOMPARE(caption(select, "lblPlayerNumber"), QString("Players - 16/16"));
        // The name and colours are copied here because cmdConfirm does away with the team
        // selection window, and its labels with it. They are also read before the click that makes
        // the team human.
        const QString human = caption(select, "lblTeam(1)");
        const ColourValue humanBack = findControl<Label>(select, "lblTeam(1)")->backColor();
        const ColourValue humanFore = findControl<Label>(select, "lblTeam(1)")->foreColor();
        press(select, "lblTeam(1)");
        press(select, "cmdConfirm");
        settle();

        QPointer<FrmTournament> screen = g.navigator.tournament();
        QVERIFY(screen && screen->isVisible());
        QVERIFY(!g.navigator.teamSelect());
        QCOMPARE(screen->windowTitle(), QString("VALO 2004"));
        QCOMPARE(screen->size(), QSize(812, 568));
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Group Stage - Game 1"));
        QCOMPARE(caption(screen, "cmdPlayNext"), QString("Play Next Match"));
        QCOMPARE(caption(screen, "cmdGroups"), QString("View Groups"));
        QVERIFY(shown(screen, "cmdQuit"));
        // Eight fixtures fit on one page, so there is nothing to scroll; the group controls belong
        // to the group view, and the trophy and message to the end of the championship.
        for (const char* hidden :
             {"cmdUp", "cmdDown", "lblPages", "lblGroup", "cmdNext", "picTrophy", "lblEndMessage"})
            QVERIFY2(!shown(screen, hidden), hidden);
        // The list has 8 rows of two labels: row r has its home team in label 2r - 1 and its away
        // team in 2r, so row 3 is labels 5 and 6. Scores are numbered the same way.
        QStringList names;
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(shown(screen, indexedName("lblTeamName", i)));
            QCOMPARE(caption(screen, indexedName("lblScore", i)), QString("-"));
            names << caption(screen, indexedName("lblTeamName", i));
        }
        // This must hold before the label is looked up: indexOf() counts from 0 and gives -1 for a
        // missing name, which the + 1 would turn into label 0, outside the 1 to 16 checked above.
        QVERIFY2(names.contains(human), qPrintable(human));
        // In the list the team wears the colours it had on team selection.
        auto* humanLabel = findControl<Label>(
            screen, indexedName("lblTeamName", static_cast<int>(names.indexOf(human)) + 1));
        QCOMPARE(humanLabel->backColor(), humanBack);
        QCOMPARE(humanLabel->foreColor(), humanFore);
        // The colour property alone would not show that the label paints it, so one pixel near the
        // left edge, at half height, is read from a grab. The mask drops the alpha byte and leaves
        // red, green and blue to compare.
        const QImage look = humanLabel->grab().toImage();
        QCOMPARE(look.pixelColor(4, look.height() / 2).rgb() & 0xFFFFFF,
                 QColor(colourRed(humanBack), colourGreen(humanBack), colourBlue(humanBack)).rgb() &
                     0xFFFFFF);
        QCOMPARE(markerRow(screen), 1);
        QVERIFY(g.messages.asked.empty());

        // Set only in the human's branch. Without the check after the loop, a matchday in which
        // the human's fixture never came up would pass on the computer's results alone.
        bool played = false;
        for (int r = 1; r <= 8; ++r) {
            // The marker stands on the fixture about to be played, so it is checked before the
            // press; one press deals with one row.
            QCOMPARE(markerRow(screen), r);
            press(screen, "cmdPlayNext");
            settle();
            // caption() reads a label whether or not it is visible, so the names can be taken even
            // while the match has the championship screen hidden.
            const QString home = caption(screen, indexedName("lblTeamName", 2 * r - 1));
            const QString away = caption(screen, indexedName("lblTeamName", 2 * r));
            if (home == human || away == human) {
                QPointer<FrmMatch> match = g.navigator.match();
                QVERIFY(match && match->isVisible());
                // The championship screen is hidden during the match, not closed; the same window
                // has to come back afterwards with the result filled in.
                QVERIFY(!screen->isVisible());
                QCOMPARE(caption(match, "lblTeamName(1)"), home);
                QCOMPARE(caption(match, "lblTeamName(2)"), away);
                QVERIFY(caption(match, "lblCompetitionName").contains("Group Stage"));
                // Side 1 is the home team, so 3 and 1 must land in labels 2r - 1 and 2r. If the
                // human plays in row 2, that is "3" in lblScore(3) and "1" in lblScore(4).
                playToEndGame(match, 3, 1);
                settle();
                QVERIFY(match.isNull());
                QVERIFY(screen && screen->isVisible());
                QCOMPARE(caption(screen, indexedName("lblScore", 2 * r - 1)), QString("3"));
                QCOMPARE(caption(screen, indexedName("lblScore", 2 * r)), QString("1"));
                played = true;
            } else {
                // A fixture between two computer teams opens no match window, and its score is
                // random, so only its being a number can be checked.
                QVERIFY(!g.navigator.match());
                QVERIFY(screen->isVisible());
                QVERIFY(isGoals(caption(screen, indexedName("lblScore", 2 * r - 1))));
                QVERIFY(isGoals(caption(screen, indexedName("lblScore", 2 * r))));
            }
            // The next row's home score must still be "-", which shows that the press played one
            // fixture and no more. After row 8 this would ask for label 17, and the list ends at
            // 16.
            if (r < 8)
                QCOMPARE(caption(screen, indexedName("lblScore", 2 * r + 1)), QString("-"));
        }
        QVERIFY(played);
        // With all eight fixtures played the marker is hidden, which markerRow() reports as 0.
        QCOMPARE(markerRow(screen), 0);
        QCOMPARE(caption(screen, "cmdPlayNext"), QString("Next Matches"));
        // This press only turns to the next matchday: the scores are back to "-" and the marker is
        // on row 1, with nothing played yet.
        press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Group Stage - Game 2"));
        QCOMPARE(caption(screen, "cmdPlayNext"), QString("Play Next Match"));
        QCOMPARE(caption(screen, "lblScore(1)"), QString("-"));
        QCOMPARE(markerRow(screen), 1);
        QVERIFY(g.messages.asked.empty());
    }

    // No team is made human here, so a press of cmdPlayNext cannot open a match and the test stays
    // on the one screen.
    void groupViewStepsRoundTheGroups() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen);
        press(screen, "cmdGroups");
        QCOMPARE(caption(screen, "cmdGroups"), QString("View Fixtures"));
        QVERIFY(shown(screen, "lblGroup"));
        QCOMPARE(caption(screen, "lblGroup"), QString("Group 1"));
        for (const char* title : {"lblPlayedTitle", "lblPointsTitle"})
            QVERIFY(shown(screen, title));
        QCOMPARE(caption(screen, "lblPointsTitle"), QString("Pts"));
        // Before a match is played the rows are still numbered 1 to 4, all on 0 points.
        for (int r = 1; r <= 4; ++r) {
            QVERIFY(shown(screen, indexedName("lblGroupTeam", r)));
            QCOMPARE(caption(screen, indexedName("lblPos", r)), QString::number(r));
            QCOMPARE(caption(screen, indexedName("lblPoints", r)), QString("0"));
        }
        // A group has four teams, so the fifth row stays hidden, as do the fixture list and its
        // marker while the groups are on show.
        QVERIFY(!shown(screen, "lblGroupTeam(5)"));
        QVERIFY(!shown(screen, "lblTeamName(1)"));
        QVERIFY(!shown(screen, "shpMarker"));
        QCOMPARE(findControl<Label>(screen, "lblPos(1)")->backColor(), tournamentcolour::Cyan);
        QCOMPARE(findControl<Label>(screen, "lblPos(2)")->backColor(), tournamentcolour::Yellow);
        QCOMPARE(findControl<Label>(screen, "lblPos(3)")->backColor(), tournamentcolour::Red);

        for (int group = 2; group <= 4; ++group) {
            press(screen, "cmdNext");
            QCOMPARE(caption(screen, "lblGroup"), QString("Group %1").arg(group));
        }
        // The groups form a ring: next from group 4 gives group 1, and previous from group 1 gives
        // group 4.
        press(screen, "cmdNext");
        QCOMPARE(caption(screen, "lblGroup"), QString("Group 1"));
        press(screen, "cmdPrevious");
        QCOMPARE(caption(screen, "lblGroup"), QString("Group 4"));

        // A result brings the fixture list back.
        press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "cmdGroups"), QString("View Groups"));
        QVERIFY(!shown(screen, "lblGroup"));
        QVERIFY(shown(screen, "lblTeamName(1)"));
        // Row 2 shows that the press really played the first fixture and did not just switch the
        // view back.
        QCOMPARE(markerRow(screen), 2);
    }

    // The second picture starts with qualifying groups whose fixtures need paging: 8 on page 1, 8
    // on page 2 and 4 on page 3.
    void qualifyingPagesGoUpAndDown() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(2, false, false);
        QVERIFY(screen);
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Qualifying Groups - Game 1"));
        QVERIFY(shown(screen, "cmdUp") && shown(screen, "cmdDown"));
        QCOMPARE(caption(screen, "lblPages"), QString("Page 1/3"));
        QCOMPARE(markerRow(screen), 1);
        press(screen, "cmdDown");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 2/3"));
        // The next fixture is on page 1, so no row of this page carries the marker.
        QCOMPARE(markerRow(screen), 0);
        press(screen, "cmdDown");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 3/3"));
        // Groups 9 and 10 fill the first four rows; the rest stay empty.
        for (int i = 1; i <= 8; ++i)
            QVERIFY(shown(screen, indexedName("lblTeamName", i)));
        for (int i = 9; i <= 16; ++i)
            QVERIFY(!shown(screen, indexedName("lblTeamName", i)));
        // A further press on the last page must leave it there, neither wrapping to page 1 nor
        // counting past 3.
        press(screen, "cmdDown");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 3/3"));
        press(screen, "cmdUp");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 2/3"));
        press(screen, "cmdUp");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 1/3"));
        QCOMPARE(markerRow(screen), 1);

        // After the 8th fixture the list turns to page 2, the marker on top.
        for (int fixture = 1; fixture <= 8; ++fixture)
            press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "lblPages"), QString("Page 2/3"));
        // Fixture 9 is the first row of page 2, so the marker is back on row 1 and not on a ninth
        // row.
        QCOMPARE(markerRow(screen), 1);
        QVERIFY(g.messages.asked.empty());
    }

    void closingTheMatchLosesTheChampionship() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, true);
        QVERIFY(screen);
        // The human's fixture can be in any of the eight rows, so fixtures are played until a
        // match opens. The loop stops there, as the championship screen is then hidden.
        for (int r = 1; r <= 8 && !g.navigator.match(); ++r) {
            press(screen, "cmdPlayNext");
            settle();
        }
        QPointer<FrmMatch> match = g.navigator.match();
        QVERIFY(match && match->isVisible());
        // Closing the window is not finishing the match: the championship screen goes with it and
        // the player is back at an enabled title.
        match->close();
        settle();
        QVERIFY(match.isNull());
        QVERIFY(screen.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.navigator.title()->isEnabled());
        QVERIFY(g.messages.asked.empty());
    }

    void endTournamentShowsTheChampionAndGoesToTheTitle() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen);
        // With no human team, each press either plays a fixture or turns to the next round. The
        // limit of 200 keeps a championship that never ends from hanging the test; the caption
        // check after the loop then fails.
        for (int presses = 0; presses < 200 && caption(screen, "cmdPlayNext") != "End Tournament";
             ++presses)
            press(screen, "cmdPlayNext");
        QCOMPARE(caption(screen, "cmdPlayNext"), QString("End Tournament"));
        QCOMPARE(caption(screen, "lblRoundDesc"), QString("Final"));
        QVERIFY(shown(screen, "picTrophy"));
        QVERIFY(!findControl<ImageBox>(screen, "picTrophy")->picture().isNull());
        QVERIFY(shown(screen, "lblEndMessage"));
        const QString message = caption(screen, "lblEndMessage");
        QVERIFY(message.endsWith(" have won VALO 2004"));
        // endsWith() has been checked, so cutting off as many characters as the suffix has leaves
        // just the team name.
        const QString champion = message.chopped(int(std::strlen(" have won VALO 2004")));
        // The final is a single fixture, so the champion must be one of the two teams in row 1.
        QVERIFY(caption(screen, "lblTeamName(1)") == champion ||
                caption(screen, "lblTeamName(2)") == champion);
        QVERIFY(g.messages.asked.empty());
        press(screen, "cmdPlayNext");
        settle();
        QVERIFY(screen.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
    }

    void quitGoesToTheTitleAndTheCloseBoxEndsTheGame() {
        {
            ChampionshipGame g;
            QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
            QVERIFY(screen);
            // One result is put on the list before quitting, so that the "-" checked further down
            // can only come from a new championship.
            press(screen, "cmdPlayNext");
            press(screen, "cmdQuit");
            settle();
            QVERIFY(screen.isNull());
            QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
            // A new championship starts afresh.
            screen = [&] {
                // startChampionship() would start the navigator again; here the title is already
                // open, so the same steps are taken from it by hand.
                press(g.navigator.title(), "cmdTournament");
                press(g.navigator.tournamentSelect(), "imgOption(1)");
                settle();
                press(g.navigator.teamSelect(), "cmdConfirm");
                settle();
                return g.navigator.tournament();
            }();
            QVERIFY(screen);
            QCOMPARE(caption(screen, "lblScore(1)"), QString("-"));
            QCOMPARE(markerRow(screen), 1);
        }
        ChampionshipGame g;
        // The spy must exist before the window closes, as it counts only signals sent after it was
        // made.
        QSignalSpy ended(&g.navigator, &Navigator::allScreensClosed);
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen);
        screen->close();
        settle();
        QVERIFY(screen.isNull());
        // cmdQuit leads to the title, but the close box leaves no screen at all, and the navigator
        // says so exactly once.
        QVERIFY(!g.navigator.anyScreen());
        QCOMPARE(ended.count(), 1);
    }

    // What cannot be read is one "Error" naming the file, and the player
    // lands on the title with nothing else left open.
    void brokenFilesLandOnTheTitle_data() {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("named");
        QTest::newRow("stage file") << "Files/valochamp.kdk"
                                    << "valochamp.kdk";
        QTest::newRow("team file") << "Files/International1.kdk"
                                   << "International1.kdk";
    }
    void brokenFilesLandOnTheTitle() {
        QFETCH(QString, broken);
        QFETCH(QString, named);
        ChampionshipGame g;
        FrmTeamSelect* select = g.chooseChampionship(1, false);
        QVERIFY(select);
        // The file is spoilt only once team selection is open, so the way there works and the
        // failure falls on cmdConfirm.
        g.game.folder.write(broken.toStdString(), "\x01");
        press(select, "cmdConfirm");
        settle();
        QVERIFY(!g.navigator.tournament());
        QVERIFY(!g.navigator.teamSelect());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.navigator.title()->isEnabled());
        // The count is checked before errors()[0] is read, since there would be no first element
        // if nothing had been reported.
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY2(g.messages.errors()[0].find(named.toStdString()) != std::string::npos,
                 g.messages.errors()[0].c_str());
    }

    // A picture the screens can do without is one "Error" naming it; the
    // championship still starts and plays.
    void missingPictureIsAnErrorAndTheScreensStillWork_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("championship picture") << "ValoIcon2.jpg";
        QTest::newRow("marker") << "football.gif";
        QTest::newRow("button picture") << "PinkBack.bmp";
    }
    void missingPictureIsAnErrorAndTheScreensStillWork() {
        QFETCH(QString, picture);
        ChampionshipGame g;
        // The picture is removed before startChampionship() starts the navigator, so the whole way
        // from the title runs without it and must still give one message only.
        g.game.remove("pictures/Stadium/" + picture.toStdString());
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY2(g.messages.errors()[0].find(picture.toStdString()) != std::string::npos,
                 g.messages.errors()[0].c_str());
        press(screen, "cmdPlayNext");
        QVERIFY(isGoals(caption(screen, "lblScore(1)")));
    }

    // Regression: a championship list whose line disagrees with the file it
    // leads to was told naming only that file.
    void aListLineThatDisagreesIsNamedWithTheFile_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("because");
        QTest::newRow("17 of 16") << "\"Cup\",\"valochamp\",\"ValoCup.gif\",4,17,0"
                                  << "valochampteams.kdk\", line 17"
                                  << "(line 1 of Files\\Tournaments.kdk gives the championship "
                                     "17 teams)";
        QTest::newRow("15 of 16") << "\"Cup\",\"valochamp\",\"ValoCup.gif\",4,15,0"
                                  << "valochampteams.kdk\", line 16"
                                  << "(line 1 of Files\\Tournaments.kdk gives the championship "
                                     "15 teams)";
        // The team count agrees this time; the base name leads to a file that does not exist.
        QTest::newRow("no stage file") << "\"Cup\",\"nowhere\",\"ValoCup.gif\",4,16,0"
                                       << "nowhere.kdk\": the file could not be opened"
                                       << "(line 1 of Files\\Tournaments.kdk gives the base "
                                          "name \"nowhere\")";
    }
    void aListLineThatDisagreesIsNamedWithTheFile() {
        QFETCH(QString, line);
        QFETCH(QString, named);
        QFETCH(QString, because);
        ChampionshipGame g;
        // The list is replaced before the navigator starts, and its one line becomes picture 1.
        g.game.folder.write("Files/Tournaments.kdk", line.toStdString() + "\r\n");
        QVERIFY(!g.chooseChampionship(1, false));
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        const std::string message = g.messages.errors()[0];
        // Both parts are looked for in the same message: the file where reading failed, and the
        // list line that led there.
        QVERIFY2(message.find(named.toStdString()) != std::string::npos, message.c_str());
        QVERIFY2(message.find(because.toStdString()) != std::string::npos, message.c_str());
    }

    void brokenEntrantListKeepsTheTitleUsable() {
        ChampionshipGame g;
        // The entrant list is cut to one line while the championship list stays as delivered, so
        // the failure comes on pressing the picture and team selection never opens.
        g.game.folder.write("Files/valochampteams.kdk", "1,1\r\n");
        QVERIFY(!g.chooseChampionship(1, false));
        QVERIFY(!g.navigator.tournamentSelect());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QVERIFY(g.navigator.title()->isEnabled());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY2(g.messages.errors()[0].find("valochampteams.kdk") != std::string::npos,
                 g.messages.errors()[0].c_str());
    }

    // A result the championship cannot read ends it: the match has handed
    // over and goes; the player lands on the title.
    void unreadableResultLandsOnTheTitle() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, true);
        QVERIFY(screen);
        for (int r = 1; r <= 8 && !g.navigator.match(); ++r)
            press(screen, "cmdPlayNext");
        QPointer<FrmMatch> match = g.navigator.match();
        QVERIFY(match);
        // The match is not played out: a result with words for scores is put in place first, then
        // EndGame() is called directly to have the championship take it up.
        g.game.folder.write("Files/TournamentMatchResult.kdk", "\"two\",\"one\"\r\n");
        g.navigator.EndGame();
        match->close();
        settle();
        QVERIFY(screen.isNull());
        QVERIFY(match.isNull());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY2(g.messages.errors()[0].find("TournamentMatchResult.kdk") != std::string::npos,
                 g.messages.errors()[0].c_str());
    }

    void aMatchThatCannotOpenLandsOnTheTitle() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, true);
        QVERIFY(screen);
        // Removed after the championship screen has opened, so that the failure waits for the
        // first match window.
        g.game.remove("pictures/Stadium/CardBack.bmp");
        // The computer's fixtures need no match window and pass without a message. The first
        // message ends the loop, which also keeps press() from being called on a screen that is
        // gone.
        for (int r = 1; r <= 8 && g.messages.asked.empty(); ++r) {
            press(screen, "cmdPlayNext");
            settle();
        }
        QVERIFY(screen.isNull());
        QVERIFY(!g.navigator.match());
        QVERIFY(g.navigator.title() && g.navigator.title()->isVisible());
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("CardBack.bmp") != std::string::npos);
    }

    void missingTrophyIsAnErrorAndTheChampionIsStillNamed() {
        ChampionshipGame g;
        QPointer<FrmTournament> screen = g.startChampionship(1, false, false);
        QVERIFY(screen);
        // The cup picture goes missing after the start, yet the championship must run to its end
        // with one message in all.
        g.game.remove("Cups/ValoCup.gif");
        for (int presses = 0; presses < 200 && caption(screen, "cmdPlayNext") != "End Tournament";
             ++presses)
            press(screen, "cmdPlayNext");
        QCOMPARE(g.messages.errors().size(), size_t(1));
        QVERIFY(g.messages.errors()[0].find("ValoCup.gif") != std::string::npos);
        QVERIFY(caption(screen, "lblEndMessage").endsWith(" have won VALO 2004"));
        press(screen, "cmdPlayNext");
        settle();
        QVERIFY(g.navigator.title());
    }
};

// Supplies main() with the application object the widgets need. The include below it is required
// because a Q_OBJECT class declared in a .cpp file has its moc output compiled in that same file.
QTEST_MAIN(ChampionshipTest)
#include "championship_test.moc"
