// The championship screen on its own, as the navigator drives it: the
// question when the player's last match has put their team out waits until
// the screen is back up.

#include <QPointer>
#include <QTest>

#include "base/random.h"
#include "tournament/championshiplist.h"
#include "tournament/ui/frmtournament.h"
#include "tournament_fixture.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/layout.h"
#include "widgets/recordingmessages.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TournamentScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    // Entrant 16 plays the last fixture of the group stage (group 4, 2 v 4
    // on the third matchday) and loses every match.
    void theQuestionAfterTheLastMatchWaitsForTheScreen() {
        DeliveredGameFolder game;
        game.writeEntrants("valochamp", 16, {16});
        ChampionshipValues values;
        chooseChampionship(values, readChampionship(game.folder.path(), 1), false);
        SystemRandom random(2004);
        RecordingMessages messages;
        messages.answerNext(false);
        QPointer<FrmTournament> screen = new FrmTournament(game.shell, values, random, messages);
        QVERIFY(screen->isLoaded());
        screen->show();
        auto* skip = findControl<HoverCommand>(screen, "cmdSkip");
        auto* playNext = findControl<HoverCommand>(screen, "cmdPlayNext");
        int matches = 0;
        for (int steps = 0; steps < 40 && messages.asked.empty(); ++steps) {
            QTest::mouseClick(skip->isEnabled() ? skip : playNext, Qt::LeftButton);
            if (!screen->championship().state().OnScreen)
                continue;
            // The match is played; the navigator hides the screen meanwhile.
            ++matches;
            screen->hide();
            const bool home = screen->championship().state().FixtureSlots[1] == 16;
            game.folder.write("Files/TournamentMatchResult.kdk", home ? "0,4\r\n" : "4,0\r\n");
            QCOMPARE(screen->EndGame(), ChampionshipNext::Stay);
            QVERIFY2(messages.asked.empty(), "not while the match is still up");
            screen->show();
            settle();
        }
        QCOMPARE(matches, 3);
        QCOMPARE(messages.questions().size(), size_t(1));
        QVERIFY(QString::fromStdString(messages.questions()[0]).contains(" are out of VALO 2004"));
        QCOMPARE(playNext->caption(), QString("Next Round"));
        QCOMPARE(skip->caption(), QString("Play Out The Rest"));
        QVERIFY(skip->isEnabled());
        delete screen.data();
    }
};

QTEST_MAIN(TournamentScreenTest)
#include "tournament_screen_test.moc"
