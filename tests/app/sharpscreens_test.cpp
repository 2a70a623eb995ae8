// The game's screens on a high-resolution screen: the process runs at a
// device pixel ratio of 2, as on a desktop at 200 %, on the delivered game
// folder, and a player walks from the title to a championship match. Every
// picture each screen shows is its 2x copy, standing for the 1x size.

#include <QApplication>

#include "championship_fixture.h"
#include "shell/ui/frmskinselect.h"
#include "widgets/fonts.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"
#include "widgets/screenwindow.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// Every picture the screen and its controls hold, named for the message.
std::vector<std::pair<QString, QImage>> picturesOf(const ScreenWindow* screen) {
    std::vector<std::pair<QString, QImage>> pictures;
    pictures.emplace_back(screen->objectName(), screen->backgroundPicture());
    for (const auto* box : screen->findChildren<ImageBox*>())
        pictures.emplace_back(box->objectName(), box->picture());
    for (const auto* button : screen->findChildren<HoverCommand*>()) {
        pictures.emplace_back(button->objectName() + " Picture", button->picture().image);
        pictures.emplace_back(button->objectName() + " HovPicture", button->hovPicture().image);
        pictures.emplace_back(button->objectName() + " BGPicture", button->bgPicture().image);
    }
    for (const auto* button : screen->findChildren<PictureButton*>())
        pictures.emplace_back(button->objectName(), button->picture());
    return pictures;
}

// Every picture shown is a 2x copy; returns how many there are.
int sharpPictures(const ScreenWindow* screen) {
    int count = 0;
    for (const auto& [name, picture] : picturesOf(screen)) {
        if (picture.isNull())
            continue;
        ++count;
        if (picture.devicePixelRatio() != 2.0) {
            qWarning("%s holds a picture of ratio %g", qPrintable(name),
                     picture.devicePixelRatio());
            return -1;
        }
    }
    return count;
}

} // namespace

class SharpScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        installFontSubstitutes();
        QCOMPARE(pictureRatio(), 2.0);
    }

    void titleAndCardsets() {
        ChampionshipGame g;
        QVERIFY(g.navigator.start());
        // Backdrop, the game's name and the six buttons' texture.
        QCOMPARE(sharpPictures(g.navigator.title()), 1 + 1 + 6);
        QCOMPARE(g.navigator.title()->size(), QSize(812, 568));
        press(g.navigator.title(), "cmdSelectSkin");
        settle();
        FrmSkinSelect* cardsets = g.navigator.skinSelect();
        QVERIFY(cardsets);
        // Backdrop, Back's texture, 26 card pictures and 5 command pictures.
        QCOMPARE(sharpPictures(cardsets), 1 + 1 + 26 + 5);
    }

    void championshipFromSelectToMatch() {
        ChampionshipGame g;
        QVERIFY(g.navigator.start());
        press(g.navigator.title(), "cmdTournament");
        QVERIFY(g.navigator.tournamentSelect());
        QCOMPARE(sharpPictures(g.navigator.tournamentSelect()), 2);
        g.navigator.tournamentSelect()->close();
        settle();

        FrmTournament* screen = g.startChampionship(1, false, true);
        QVERIFY(screen);
        const int onShow = sharpPictures(screen);
        QVERIFY2(onShow >= 1 + 1 + 1, qPrintable(QString::number(onShow)));
        QCOMPARE(screen->size(), QSize(812, 568));

        for (int step = 0; step < 8 && !g.navigator.match(); ++step) {
            press(screen, "cmdPlayNext");
            settle();
        }
        FrmMatch* match = g.navigator.match();
        QVERIFY(match);
        // Backdrop, 22 card backs, the kick-off texture, ten command
        // pictures and the two controllers' icons at least.
        const int inMatch = sharpPictures(match);
        QVERIFY2(inMatch >= 1 + 22 + 1 + 10 + 2, qPrintable(QString::number(inMatch)));
    }

    void teamSelection() {
        ChampionshipGame g;
        FrmTeamSelect* select = g.chooseChampionship(1, false);
        QVERIFY(select);
        press(select, "lblTeam(1)");
        // Backdrop, the two buttons' texture and the controllers' icons.
        const int count = sharpPictures(select);
        QVERIFY2(count >= 1 + 2 + 1, qPrintable(QString::number(count)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SharpScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sharpscreens_test.moc"
