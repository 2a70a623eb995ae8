// Pictures on a high-resolution screen. The process runs at a device pixel
// ratio of 2, as on a desktop at 200 %, so every picture is loaded and every
// control painted as a player there sees them.
#include <QApplication>
#include <QBuffer>
#include <QTest>

#include "base/paths.h"
#include "support/doubledpixels.h"
#include "support/tempfolder.h"
#include "support/testenv.h"
#include "widgets/drawing.h"
#include "widgets/gameicon.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/pictures.h"
#include "widgets/screenwindow.h"

using namespace kickdeck;
namespace fs = std::filesystem;

namespace {

// A picture with detail in every pixel, so a copy that was scaled, or one
// taken from the wrong file, does not compare equal.
QImage pattern(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed) % 256, (x ^ y) % 256));
    return image;
}

void savePicture(const test::TempFolder& folder, const std::string& name, const QImage& image) {
    const fs::path path = folder.path() / name;
    fs::create_directories(path.parent_path());
    QVERIFY(image.save(QString::fromStdString(path.string())));
}

} // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void screenIsAtTwice() { QCOMPARE(pictureRatio(), 2.0); }
    void copyChosenByRatio_data();
    void copyChosenByRatio();
    void missingPictureIsAnErrorEvenWithItsCopy();
    void everyDeliveredPictureHasItsSharpCopy_data();
    void everyDeliveredPictureHasItsSharpCopy();
    void sharpPictureIsShownPixelForPixel();
    void buttonFaceIsDrawnAtTheScreensPixels();
    void grabbedBackgroundLinesUpWithTheWindow();
    void windowIconIsTheSharpOne();
};

void SharpPicturesTest::copyChosenByRatio_data() {
    QTest::addColumn<QString>("copy");   // what stands beside "cards/Set/Pass.bmp"
    QTest::addColumn<double>("ratio");   // the ratio asked for
    QTest::addColumn<QString>("asked");  // the name the screen reads
    QTest::addColumn<bool>("takesCopy"); // the @2x copy is shown
    QTest::newRow("2x copy at ratio 2") << "good" << 2.0 << "cards/Set/Pass.bmp" << true;
    QTest::newRow("2x copy at 150 %") << "good" << 1.5 << "cards/Set/Pass.bmp" << true;
    QTest::newRow("2x copy at 125 %") << "good" << 1.25 << "cards/Set/Pass.bmp" << true;
    QTest::newRow("2x copy at 300 %") << "good" << 3.0 << "cards/Set/Pass.bmp" << true;
    QTest::newRow("plain screen") << "good" << 1.0 << "cards/Set/Pass.bmp" << false;
    QTest::newRow("name in another case") << "good" << 2.0 << "CARDS\\set\\PASS.BMP" << true;
    QTest::newRow("copy in another case") << "upper" << 2.0 << "cards/Set/Pass.bmp" << true;
    QTest::newRow("a player's cardset without copies")
        << "none" << 2.0 << "cards/Set/Pass.bmp" << false;
    QTest::newRow("copy of the wrong size") << "wrongsize" << 2.0 << "cards/Set/Pass.bmp" << false;
    QTest::newRow("copy that does not decode") << "broken" << 2.0 << "cards/Set/Pass.bmp" << false;
}

void SharpPicturesTest::copyChosenByRatio() {
    QFETCH(QString, copy);
    QFETCH(double, ratio);
    QFETCH(QString, asked);
    QFETCH(bool, takesCopy);
    test::TempFolder folder;
    const QImage plain = pattern(20, 12, 1);
    const QImage sharp = pattern(40, 24, 2);
    savePicture(folder, "cards/Set/Pass.bmp", plain);
    if (copy == "good")
        savePicture(folder, "cards/Set/Pass@2x.bmp", sharp);
    else if (copy == "upper")
        savePicture(folder, "cards/Set/PASS@2X.BMP", sharp);
    else if (copy == "wrongsize")
        savePicture(folder, "cards/Set/Pass@2x.bmp", pattern(41, 24, 2));
    else if (copy == "broken")
        folder.write("cards/Set/Pass@2x.bmp", "BM not a picture at all");

    const QImage shown = loadPicture(folder.path(), asked, ratio);
    // Whichever file is taken, the picture stands for the same size.
    QCOMPARE(logicalSize(shown), plain.size());
    QCOMPARE(shown.devicePixelRatio(), takesCopy ? 2.0 : 1.0);
    QImage expected = takesCopy ? sharp : plain;
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
}

void SharpPicturesTest::missingPictureIsAnErrorEvenWithItsCopy() {
    // The game reads the 1x name; a copy alone does not make a cardset whole.
    test::TempFolder folder;
    savePicture(folder, "cards/Set/Pass@2x.bmp", pattern(40, 24, 2));
    try {
        loadPicture(folder.path(), "cards/Set/Pass.bmp");
        QFAIL("a missing picture was loaded from its copy");
    } catch (const FileError& error) {
        QVERIFY(QString(error.what()).contains("Pass.bmp"));
        QVERIFY(!QString(error.what()).contains("@2x"));
    }
}

void SharpPicturesTest::everyDeliveredPictureHasItsSharpCopy_data() {
    // Every picture a screen of either program loads is delivered in these
    // folders: the picture set, the cardsets and the trophies.
    QTest::addColumn<QString>("name");
    const fs::path game = test::gameDir();
    int rows = 0;
    for (const char* folder : {"pictures", "cards", "Cups"})
        for (const auto& entry : fs::recursive_directory_iterator(game / folder)) {
            const std::string ext = entry.path().extension().string();
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file() || (ext != ".jpg" && ext != ".gif" && ext != ".bmp") ||
                file.find("@2x") != std::string::npos)
                continue;
            const std::string rel = fs::relative(entry.path(), game).generic_string();
            QTest::newRow(rel.c_str()) << QString::fromStdString(rel);
            ++rows;
        }
    // The picture set's 15, two cardsets of 31 and the two trophies.
    QVERIFY(rows >= 15 + 2 * 31 + 2);
}

void SharpPicturesTest::everyDeliveredPictureHasItsSharpCopy() {
    QFETCH(QString, name);
    const fs::path game = test::gameDir();
    const QImage plain = loadPicture(game, name, 1);
    const QImage shown = loadPicture(game, name);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(logicalSize(shown), plain.size());
    QCOMPARE(shown.size(), plain.size() * 2);
    // The copy itself, as its own file holds it.
    const fs::path copy = sharperPictureName(resolvePath(game, name.toStdString()));
    QImage file(QString::fromStdString(copy.string()));
    QVERIFY(!file.isNull());
    file.setDevicePixelRatio(2);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             file.convertToFormat(QImage::Format_ARGB32));
    // The button pictures go through the button's own loading.
    QCOMPARE(HoverPicture::load(game, name).image.devicePixelRatio(), 2.0);
}

void SharpPicturesTest::sharpPictureIsShownPixelForPixel() {
    // A 2x picture in an image box on a 2x screen: every pixel of the file
    // reaches the screen unscaled, and the box keeps its size.
    const QImage sharp = [] {
        QImage image = pattern(40, 24, 3);
        image.setDevicePixelRatio(2);
        return image;
    }();
    ImageBox box;
    box.resize(20, 12);
    box.setPicture(sharp);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(40, 24));
    QImage expected = sharp.convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    QCOMPARE(shown, expected);
}

void SharpPicturesTest::buttonFaceIsDrawnAtTheScreensPixels() {
    // A button's face, caption and stretched texture are drawn for the
    // screen's pixels, not drawn at half of them and enlarged.
    QImage texture = pattern(320, 64, 4);
    texture.setDevicePixelRatio(2);
    HoverCommand button;
    button.resize(120, 30);
    button.setCaption(QStringLiteral("Start VALO 2004"));
    button.setBGPicture(HoverPicture::fromImage(texture));
    const QImage shown = button.grab().toImage();
    QCOMPARE(shown.size(), QSize(240, 60));
    QVERIFY(!test::madeOfDoubledPixels(shown));
    // A keyed picture beside the caption keeps standing for its own size.
    QCOMPARE(logicalSize(keyOutTopLeft(texture)), QSize(160, 32));

    HoverCommand plain;
    plain.resize(120, 30);
    plain.setCaption(QStringLiteral("Start VALO 2004"));
    plain.setStyleBits(HoverCommand::Thin);
    const QImage face = plain.grab().toImage();
    QVERIFY(!test::madeOfDoubledPixels(face));
}

void SharpPicturesTest::grabbedBackgroundLinesUpWithTheWindow() {
    // A button that shows what lies behind it shows the window's own pixels
    // at its place, pixel for pixel, not a copy from elsewhere or enlarged.
    QImage back = pattern(200, 120, 5);
    back.setDevicePixelRatio(2);
    ScreenWindow window(QStringLiteral("Behind"), 100 * 15, 60 * 15);
    window.setBackgroundPicture(back);
    auto* button = new HoverCommand(&window);
    button->setGeometry(30, 20, 40, 16);
    button->setCaption(QString());
    button->setStyleBits(HoverCommand::NoEdge);
    button->setGrabBG(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(80, 32));
    for (const QPoint at : {QPoint(0, 0), QPoint(79, 31), QPoint(41, 17)})
        QCOMPARE(shown.pixel(at), back.pixel(at + QPoint(60, 40)));
}

void SharpPicturesTest::windowIconIsTheSharpOne() {
    // The title bar asks for a small icon in window coordinates; at 2x it
    // gets the drawn icon of twice the size, not an enlarged small one.
    for (GameIcon which : {GameIcon::Game, GameIcon::Editor})
        for (int size : {16, 24, 32}) {
            const QImage shown = gameWindowIcon(which)
                                     .pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), QSize(size * 2, size * 2));
            QImage drawn = drawGameIcon(which, size * 2);
            drawn.setDevicePixelRatio(shown.devicePixelRatio());
            QVERIFY2(shown == drawn, qPrintable(QString::number(size)));
        }
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SharpPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sharppictures_test.moc"
