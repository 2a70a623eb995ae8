/*
 * Checks the widget kit against live Qt objects: fonts, colours, control tables, picture decoding,
 * screen windows, message boxes and view updates. Qt Test calls the slots in turn and runs a test
 * once for each row its matching _data slot adds. Most tests build widgets under a local parent
 * and then read back properties or grabbed pixels, while files go into a temporary folder. Message
 * box tests queue a zero-delay timer before the blocking call, so that the box's own event loop
 * runs the code that inspects and answers it. The font tests depend on substitutes that
 * initTestCase installs first.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "base/fileerror.h"
#include "support/recordingmessages.h"
#include "support/tempfolder.h"
#include "support/testenv.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/gameicon.h"
#include "widgets/gameiconpixels.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/messageboxes.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"
#include "widgets/screenwindow.h"
#include "widgets/shapebox.h"
#include "widgets/showpicture.h"
#include "widgets/viewchange.h"

using namespace kickdeck;

namespace {

QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The name may hold folders, as in "pictures/Stadium/Back1.jpg", so these are made first. No
// format is given to save, so Qt picks it from the suffix.
void savePicture(const test::TempFolder& folder, const char* name, const QImage& image) {
    const std::filesystem::path path = folder.path() / name;
    std::filesystem::create_directories(path.parent_path());
    QVERIFY(image.save(QString::fromStdString(path.string())));
}

// A picture as Qt writes it, in `format` ("jpg", "bmp"...).
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    // The buffer writes straight into bytes and must be open for writing before save. A quality of
    // -1 leaves the choice to Qt.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A picture with detail in every channel, so a wrong byte order or a row
// off by one shows.
QImage gradient(int w, int h) {
    // Red runs across and green runs down, each from 0 to 255: at a width of 37, x = 36 gives 36 *
    // 255 / 36 = 255. The max keeps a picture one pixel wide or high from dividing by zero.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1),
                                (x * 7 + y * 13) % 256));
    return image;
}

// A 24-bit bitmap with its rows stored top down (negative height).
QByteArray topDownBmp(const QImage& image) {
    // Qt writes the rows bottom up, so the file has to be reordered as well as its height negated.
    // Doing just one of the two would give an upside-down picture.
    QByteArray bytes = encoded(image, "bmp");
    // Bitmap rows are padded to a multiple of four bytes. For a width of 37, 37 * 3 = 111 bytes
    // become (111 + 3) / 4 * 4 = 112.
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    // Byte 10 of a bitmap file holds the offset of the pixel data. Everything before it is header
    // and is kept as it is.
    const qint32 offset = qFromLittleEndian<qint32>(bytes.constData() + 10);
    QByteArray flipped = bytes.left(offset);
    // The last row stored is the top of the picture, so walking backwards puts the top row first.
    for (int y = image.height() - 1; y >= 0; --y)
        flipped += bytes.mid(offset + y * stride, stride);
    // The height is a signed 32-bit field at byte 22, and a negative value marks rows stored top
    // down.
    qToLittleEndian<qint32>(-image.height(), flipped.data() + 22);
    return flipped;
}

} // namespace

// Qt Test finds its tests through the private slots, so a new test must be declared here to run. A
// slot ending in _data is not a test itself but fills the table for the slot it is named after.
class ScreenKitTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test. Without the substitutes, the design faces would resolve to
    // whatever the machine offers and the Liberation Sans checks could not hold.
    void initTestCase() { installFontSubstitutes(); }

    void designFontsResolveToMetricFace_data();
    void designFontsResolveToMetricFace();
    void fontTextRoundTrip();
    void colourResolution_data();
    void colourResolution();
    void colourText();
    void objectNames_data();
    void objectNames();
    void buildFromTable();
    void hoverCommandFromTable();
    void disabledInputsKeepReadableText();
    void missingPictureLeavesNothingBuilt();
    void pictureByAnyCase();
    void picturesDecodeAsQtReadersDo_data();
    void picturesDecodeAsQtReadersDo();
    void windowIconIsTheDrawnIcon();
    void screenWindow();
    void keyPreview();
    void closingCanBeRefused();
    void labelsAndImagesPaint();
    void errorBoxLooksRight();
    void questionAnsweredByKey();
    void errorBoxShowsAHugeOrMarkedUpTextAsAScreenfulOfPlainText();
    void questionBoxAnswers();
    void threeWayQuestionAnswersByKey();
    void recordingMessages();
    void viewChangeDrawsOnlyWhatChanged();
    void aPictureThatFailsIsReportedAndShowsNothing();
};

// Pixels are points * 96 / 72, so 21.75 points give 29 and 8.25 give 11. The lower-case row shows
// that the face name is matched whatever its case.
void ScreenKitTest::designFontsResolveToMetricFace_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("Arial 12") << "Arial" << 12.0 << 16;
    QTest::newRow("Arial 21.75") << "Arial" << 21.75 << 29;
    QTest::newRow("MS Sans Serif 8.25") << "MS Sans Serif" << 8.25 << 11;
    QTest::newRow("ms sans serif 9.75") << "ms sans serif" << 9.75 << 13;
}

void ScreenKitTest::designFontsResolveToMetricFace() {
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(int, pixels);
    const QFont font = designFont(face, points);
    // QFontInfo reports the font that was really found, while QFont would just repeat the name
    // asked for.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixels);
    // The way back must be exact too: 29 pixels * 72 / 96 is 21.75 points again, with no rounding
    // to whole points.
    QCOMPARE(designPoints(font), points);
}

void ScreenKitTest::fontTextRoundTrip() {
    const QFont font = designFont("Arial", 14.25, true, true, true, true);
    QCOMPARE(fontText(font), QStringLiteral("Arial, 14.25pt, bold, italic, underline, strikeout"));
    // Compared as text, so a style lost in either direction shows. The plain QFont is just the
    // fallback for text that can't be parsed.
    QCOMPARE(fontText(parseFontText(fontText(font), QFont())), fontText(font));
    // Text with no size, no face, a size that isn't a number or a negative size gives the fallback
    // as a whole. A half-read font, such as Arial at the fallback's size, would fail here.
    const QFont fallback = defaultDesignFont();
    for (const char* bad : {"", "Arial", "Arial, big", ", 12pt", "Arial, -3pt"})
        QCOMPARE(fontText(parseFontText(bad, fallback)), fontText(fallback));
    // Spaces and the case of the unit and styles don't matter on reading, and writing puts them in
    // the standard form. The face name keeps the spelling it was given.
    QCOMPARE(fontText(parseFontText("arial,12PT,BOLD", fallback)),
             QStringLiteral("arial, 12pt, bold"));
}

// A value with the high bit set names a desktop colour and must follow the palette; otherwise it
// is an RGB value with red in the lowest byte. So 0x000000FF is red, and 14737632 is 0xE0E0E0,
// which is 224 in each channel.
void ScreenKitTest::colourResolution_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("role"); // -1: the RGB value itself
    QTest::newRow("rgb red") << uint(0x000000FF) << -1;
    QTest::newRow("rgb grey 224") << uint(14737632) << -1;
    QTest::newRow("button face") << uint(0x8000000F) << int(QPalette::Button);
    QTest::newRow("button text") << uint(0x80000012) << int(QPalette::ButtonText);
    QTest::newRow("highlight") << uint(0x8000000D) << int(QPalette::Highlight);
    // The desktop's "window" colour is the background of text fields, which Qt calls Base. That is
    // why its text pairs with Text, while menu text goes to WindowText.
    QTest::newRow("window") << uint(0x80000005) << int(QPalette::Base);
    QTest::newRow("window text") << uint(0x80000008) << int(QPalette::Text);
    QTest::newRow("menu text") << uint(0x80000007) << int(QPalette::WindowText);
    QTest::newRow("3d highlight") << uint(0x80000014) << int(QPalette::Light);
    QTest::newRow("3d dark shadow") << uint(0x80000015) << int(QPalette::Shadow);
}

void ScreenKitTest::colourResolution() {
    QFETCH(uint, value);
    QFETCH(int, role);
    QPalette pal;
    // A palette unlike any default, so a hard-wired colour would show.
    int shade = 10;
    // Each role gets its own colour: the first is (10, 245, 5), the second (19, 236, 9). The step
    // of 9 keeps the red value within 255 for up to 28 roles.
    for (int r = 0; r < QPalette::NColorRoles; ++r, shade += 9)
        pal.setColor(QPalette::Active, QPalette::ColorRole(r),
                     QColor(shade, 255 - shade, shade / 2));
    const QColor got = resolveColour(value, pal);
    if (role < 0)
        QCOMPARE(got, QColor(colourRed(value), colourGreen(value), colourBlue(value)));
    else
        QCOMPARE(got, pal.color(QPalette::Active, QPalette::ColorRole(role)));
}

void ScreenKitTest::colourText() {
    // The namespace is needed because this test slot has the same name and would hide the
    // function.
    QCOMPARE(kickdeck::colourText(0x8000000F), QStringLiteral("&H8000000F&"));
    QCOMPARE(kickdeck::colourText(0x0080FFFF), QStringLiteral("&H0080FFFF&"));
    // The second argument is what comes back for unreadable text. It differs from each expected
    // colour, so a failed parse can't pass for a good one.
    QCOMPARE(parseColourText("&H0080FFFF&", 1), 0x0080FFFFu);
    QCOMPARE(parseColourText("&h8000000d", 1), 0x8000000Du);
    // Plain decimal is read as well: 16777215 is 0xFFFFFF. Colour names and empty text are not,
    // and give the fallback.
    QCOMPARE(parseColourText("16777215", 1), 0x00FFFFFFu);
    QCOMPARE(parseColourText("white", 7), 7u);
    QCOMPARE(parseColourText("", 7), 7u);
}

// An index in brackets becomes a suffix after an underscore, and spaces are dropped. A name
// already in that form comes through unchanged, so mapping twice does no harm and lookups can use
// either spelling.
void ScreenKitTest::objectNames_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("object");
    QTest::newRow("indexed") << "lblTeamName(1)"
                             << "lblTeamName_1";
    QTest::newRow("two digits") << "pic(22)"
                                << "pic_22";
    QTest::newRow("spaces") << " cmdSub1 ( 4 ) "
                            << "cmdSub1_4";
    QTest::newRow("plain") << "cmdKickOff"
                           << "cmdKickOff";
    QTest::newRow("already mapped") << "lblTeam_3"
                                    << "lblTeam_3";
}

void ScreenKitTest::objectNames() {
    QFETCH(QString, design);
    QFETCH(QString, object);
    QCOMPARE(objectNameFor(design), object);
}

// Builds one row of nearly each kind and reads every control back by name. Places are left, top,
// width and height in twips, at 15 to the pixel.
void ScreenKitTest::buildFromTable() {
    QWidget root;
    // Designated initialisers must follow the order in which ControlSpec declares its fields, so a
    // new entry in a row has to be put in its proper place. Fields left out keep their defaults.
    const std::vector<ControlSpec> table = {
        {.name = "lblScore(2)",
         .kind = ControlKind::Label,
         .place = {6120, 0, 645, 555},
         .caption = "0",
         .font = {"Arial", 21.75},
         .foreColor = 0x00FFFFFF,
         .backColor = 0x00FF0000,
         .border = true,
         .align = TextAlign::Centre},
        {.name = "lblInfo",
         .kind = ControlKind::Label,
         .place = {1230, 180, 6540, 600},
         .caption = "Penalty Kick",
         .transparent = true,
         .visible = false},
        {.name = "shpShirt",
         .kind = ControlKind::Shape,
         .place = {9585, 7875, 735, 240},
         .backColor = colourValue(255, 0, 0)},
        {.name = "picUser(1)",
         .kind = ControlKind::Image,
         .place = {180, 720, 255, 225},
         .stretch = true},
        {.name = "txtSkill",
         .kind = ControlKind::TextBox,
         .place = TwipsRect::fromPixels(571, 97, 175, 19),
         .caption = "80"},
        {.name = "cmbCountry",
         .kind = ControlKind::ComboBox,
         .place = TwipsRect::fromPixels(9, 6, 166, 21)},
        {.name = "chkRandomize", .kind = ControlKind::CheckBox, .place = {720, 3690, 240, 285}},
        {.name = "cmdTime(1)",
         .kind = ControlKind::PictureButton,
         .place = {3900, 7245, 495, 495},
         .enabled = false,
         .maskColor = colourValue(255, 255, 0),
         .toolTip = "Play For Time"},
    };
    buildControls(&root, table);

    auto* score = findControl<Label>(&root, "lblScore(2)");
    QVERIFY(score);
    // The design name and the mapped object name must find the very same widget.
    QCOMPARE(findControl<Label>(&root, "lblScore_2"), score);
    QCOMPARE(score->objectName(), QStringLiteral("lblScore_2"));
    // 6120 / 15 = 408 from the left, 645 / 15 = 43 wide and 555 / 15 = 37 high.
    QCOMPARE(score->geometry(), QRect(408, 0, 43, 37));
    QCOMPARE(score->caption(), QStringLiteral("0"));
    QVERIFY(score->border());
    QCOMPARE(score->backColor(), 0x00FF0000u);
    QCOMPARE(score->font().pixelSize(), 29);
    QVERIFY(score->alignment() & Qt::AlignHCenter);

    auto* info = findControl<Label>(&root, "lblInfo");
    // isHidden tells whether the control itself was hidden. The parent is never shown here, so
    // isVisible would be false for every child and prove nothing.
    QVERIFY(info && info->isTransparent() && info->isHidden());
    QCOMPARE(info->font().pixelSize(), 11); // the default MS Sans Serif 8.25

    QCOMPARE(findControl<ShapeBox>(&root, "shpShirt")->fillColor(), colourValue(255, 0, 0));
    QVERIFY(findControl<ImageBox>(&root, "picUser(1)")->stretch());
    // These places were given in pixels through fromPixels, so the trip to twips and back must not
    // lose a pixel.
    QCOMPARE(findControl<QLineEdit>(&root, "txtSkill")->geometry(), QRect(571, 97, 175, 19));
    QCOMPARE(findControl<QLineEdit>(&root, "txtSkill")->text(), QStringLiteral("80"));
    QVERIFY(!findControl<QComboBox>(&root, "cmbCountry")->isEditable());
    QVERIFY(findControl<QCheckBox>(&root, "chkRandomize"));
    auto* time = findControl<PictureButton>(&root, "cmdTime(1)");
    QVERIFY(time && !time->isEnabled());
    QCOMPARE(time->toolTip(), QStringLiteral("Play For Time"));
    QCOMPARE(time->maskColor(), std::optional<ColourValue>(colourValue(255, 255, 0)));

    // A lookup with the wrong type gives null instead of a badly cast pointer, and so does a name
    // that no control has.
    QVERIFY(!findControl<Label>(&root, "cmbCountry")); // wrong kind
    QVERIFY(!findControl(&root, "lblNothing(1)"));
}

void ScreenKitTest::disabledInputsKeepReadableText() {
    // Greyed-out text in a text box, a list and a check box, on their own
    // field colours: the desktop's and a cyan one.
    QWidget root;
    // The rows have no place because just the palettes are examined. Black on cyan tests a field
    // colour set by the table, where the desktop's own disabled grey need not be readable.
    const std::vector<ControlSpec> table = {
        {.name = "txtPlain", .kind = ControlKind::TextBox, .caption = "80", .enabled = false},
        {.name = "txtCyan",
         .kind = ControlKind::TextBox,
         .caption = "80",
         .foreColor = colourValue(0, 0, 0),
         .backColor = colourValue(0, 255, 255),
         .enabled = false},
        {.name = "cmbCountry", .kind = ControlKind::ComboBox, .enabled = false},
        {.name = "chkRandomize", .kind = ControlKind::CheckBox, .enabled = false},
    };
    buildControls(&root, table);
    // A widget may draw its text with different roles depending on its kind and style, so each
    // text role is checked against the background it belongs to.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button}};
    for (const char* name : {"txtPlain", "txtCyan", "cmbCountry", "chkRandomize"}) {
        const QPalette pal = findControl(&root, name)->palette();
        for (const auto& [text, field] : roles) {
            // Both colours are taken from the Disabled group, since that is what a greyed control
            // paints with. The ratio must reach 3.0, and the name in the message tells which
            // control fell short.
            const double contrast =
                contrastRatio(designColour(pal.color(QPalette::Disabled, text)),
                              designColour(pal.color(QPalette::Disabled, field)));
            QVERIFY2(contrast >= 3.0, name);
            // Still greyed: never the full strength of enabled text.
            QVERIFY2(pal.color(QPalette::Disabled, text) != pal.color(QPalette::Active, text),
                     name);
        }
    }
}

void ScreenKitTest::hoverCommandFromTable() {
    test::TempFolder folder;
    // Saved with a capital B, while the row below asks for "Optionback.bmp". The picture must be
    // found in spite of that.
    savePicture(folder, "OptionBack.bmp", solid(10, 10, QColor(0, 0, 128)));
    QWidget root;
    const ControlSpec row{.name = "cmdKickOff",
                          .kind = ControlKind::HoverCommand,
                          .place = {4470, 7875, 3255, 345},
                          .caption = "Continue",
                          .font = {"Arial", 12},
                          .foreColor = 0x00FFFFFF,
                          .backColor = 14737632,
                          .align = TextAlign::Centre,
                          .bgPicture = "Optionback.bmp",
                          .properties = {{"Style", "0"}}};
    // The new widget belongs to root, which deletes it, so the test must not. The cast gives null
    // if the row was built as some other kind.
    auto* button = qobject_cast<HoverCommand*>(buildControl(&root, row, folder.path()));
    QVERIFY(button);
    QCOMPARE(button->caption(), QStringLiteral("Continue"));
    // TextAlign::Centre arrives as 1 in the button's own alignment property.
    QCOMPARE(button->hAlign(), 1);
    QCOMPARE(button->foreColor(), 0x00FFFFFFu);
    QCOMPARE(button->backColor(), 14737632u);
    // The extra property was given as the text "0" and must reach the button as a number.
    QCOMPARE(button->styleBits(), 0);
    QCOMPARE(button->bgPicture().image.size(), QSize(10, 10));
    // The source keeps the row's spelling and not the spelling on disk.
    QCOMPARE(button->bgPicture().source, QStringLiteral("Optionback.bmp"));
    QCOMPARE(fontText(button->font()), QStringLiteral("Arial, 12pt"));
    QCOMPARE(button->geometry(), QRect(298, 525, 217, 23));

    // A disabled row builds a disabled button, property and widget alike.
    ControlSpec off = row;
    off.name = "cmdConfirm";
    // This build passes no picture folder, so the row must not ask for a picture.
    off.bgPicture.clear();
    off.enabled = false;
    auto* confirm = qobject_cast<HoverCommand*>(buildControl(&root, off));
    QVERIFY(confirm && !confirm->enabled() && !confirm->isEnabled());
}

void ScreenKitTest::missingPictureLeavesNothingBuilt() {
    test::TempFolder folder;
    QWidget root;
    // The label comes before the row that fails. If controls were made one by one and left behind
    // on an error, it would still be a child of root at the end.
    const std::vector<ControlSpec> table = {
        {.name = "lblTitle", .kind = ControlKind::Label},
        {.name = "imgTitle", .kind = ControlKind::Image, .picture = "title.gif"},
    };
    try {
        buildControls(&root, table, folder.path());
        QFAIL("no error for a missing picture");
    } catch (const FileError& e) {
        // The error must name the file, both as a field for code and within the message for the
        // player.
        QVERIFY(QString::fromStdString(e.file()).endsWith("title.gif"));
        QVERIFY(QString(e.what()).contains("title.gif"));
    }
    QVERIFY(root.findChildren<QWidget*>().isEmpty());
}

void ScreenKitTest::pictureByAnyCase() {
    test::TempFolder folder;
    savePicture(folder, "pictures/Stadium/Back1.jpg", solid(12, 8, Qt::green));
    // Both the folders and the file differ in case from those on disk, and the backslashes must
    // count as separators. JPEG is lossy, so the size is compared and not the pixels.
    const QImage image = loadPicture(folder.path(), "PICTURES\\stadium\\back1.JPG");
    QCOMPARE(image.size(), QSize(12, 8));
    folder.write("pictures/Stadium/Broken.bmp", "not a picture");
    try {
        loadPicture(folder.path(), "pictures/stadium/broken.bmp");
        QFAIL("no error for an undecodable picture");
    } catch (const FileError& e) {
        QVERIFY(QString::fromStdString(e.file()).endsWith("Broken.bmp")); // real spelling
    }
    // Unlike loadPicture, the try form answers a missing file with a null image and does not
    // throw.
    QVERIFY(tryLoadPicture(folder.path(), "nothing.gif").isNull());
    QVERIFY(isIconName("Human.ICO") && !isIconName("Human.gif"));
}

void ScreenKitTest::picturesDecodeAsQtReadersDo_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Rows at the top that a damaged file does not hold: Qt's reader leaves
    // their pixels undefined.
    QTest::addColumn<int>("unreadRows");
    // A 24-bit row takes 111 bytes and one of padding. JPEG works in blocks of 8 pixels, and 37 by
    // 21 leaves 5 over in both directions.
    const QImage picture = gradient(37, 21); // odd sizes: padded rows, partial blocks
    const QByteArray jpeg = encoded(picture, "jpg", 90);
    const QByteArray bmp = encoded(picture, "bmp");
    // Qt stores an image's text as a comment segment in a JPEG, which a decoder has to step over
    // to reach the picture.
    QImage described = picture;
    described.setText(QStringLiteral("Description"), QStringLiteral("a comment"));
    QImage dense = picture;
    // The two resolutions differ so that swapping them would show.
    dense.setDotsPerMeterX(5000);
    dense.setDotsPerMeterY(2000);

    QTest::newRow("colour JPEG") << jpeg << 0;
    {
        QByteArray progressive;
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        // QImage::save has no switch for progressive files, so this one goes through a writer.
        QImageWriter writer(&buffer, "jpg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(picture));
        QTest::newRow("progressive JPEG") << progressive << 0;
    }
    QTest::newRow("JPEG, resolution") << encoded(dense, "jpg", 75) << 0;
    QTest::newRow("grey JPEG") << encoded(picture.convertToFormat(QImage::Format_Grayscale8), "jpg",
                                          90)
                               << 0;
    QTest::newRow("JPEG with a comment") << encoded(described, "jpg", 90) << 0;
    // With no unread rows declared, the whole picture is compared, including the part the file no
    // longer holds. Refusing the file is also accepted, but just when Qt refuses it too.
    QTest::newRow("JPEG cut short") << jpeg.left(jpeg.size() * 2 / 3) << 0;
    QTest::newRow("JPEG header only") << jpeg.left(20) << 0;
    QTest::newRow("24-bit bitmap") << bmp << 0;
    QTest::newRow("24-bit bitmap, resolution") << encoded(dense, "bmp") << 0;
    QTest::newRow("24-bit bitmap, top down") << topDownBmp(picture) << 0;
    // Rows are stored bottom up, so the 10 missing bytes come from the end of the top row. That
    // row alone is left out of the comparison.
    QTest::newRow("bitmap cut short") << bmp.left(bmp.size() - 10) << 1;
    {
        // A top-down header claiming 1656388891 by 1841515492 pixels: its
        // size must not overflow on the way to being refused.
        QByteArray huge = bmp.left(54);
        // Both sizes are little-endian. The last byte of the height, 0x92, has its top bit set, so
        // the value is negative and means top down. One row alone would need 1656388891 * 3 =
        // 4969166673 bytes, which is more than 32 bits can hold.
        const char wide[4] = {'\x1b', '\x7d', '\xba', '\x62'};
        const char tall[4] = {'\x1c', '\xb4', '\x3c', '\x92'};
        huge.replace(18, 4, wide, 4);
        huge.replace(22, 4, tall, 4);
        QTest::newRow("bitmap claiming billions of pixels") << huge << 0;
    }
    QTest::newRow("32-bit bitmap")
        << encoded(picture.convertToFormat(QImage::Format_ARGB32), "bmp") << 0;
    QTest::newRow("8-bit bitmap") << encoded(picture.convertToFormat(QImage::Format_Indexed8),
                                             "bmp")
                                  << 0;
    QTest::newRow("PNG") << encoded(picture, "png") << 0;
    for (const char* name : {"Back1.jpg", "Back2.jpg", "OptionBack.bmp", "CardBack.bmp"}) {
        // The game's own pictures are read from its folder, so these rows need it in place. They
        // check real files next to the made-up ones.
        QFile delivered(
            QString::fromStdString((test::gameDir() / "pictures" / "Stadium" / name).string()));
        QVERIFY(delivered.open(QIODevice::ReadOnly));
        QTest::newRow(name) << delivered.readAll() << 0;
    }
}

// Backdrops and bitmaps bypass Qt's readers; whatever the file, the image is
// the one those readers give, and a file they cannot read is an error.
void ScreenKitTest::picturesDecodeAsQtReadersDo() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, unreadRows);
    test::TempFolder folder;
    const std::filesystem::path path =
        folder.write("picture.img", std::string_view(bytes.constData(), size_t(bytes.size())));
    // The suffix .img tells nothing of the format, so Qt has to go by the content. The same file
    // then serves both readers.
    const QImage expected(QString::fromStdString(path.string()));
    QImage image;
    try {
        image = loadPicture(folder.path(), "PICTURE.IMG");
    } catch (const FileError&) {
        // Being refused is right just when Qt's readers give no image either. The check after the
        // try block covers the opposite case, a file that loads here but not in Qt.
        QVERIFY2(expected.isNull(), "Qt's readers can read it");
        return;
    }
    QVERIFY(!expected.isNull());
    // The format must match as well, since images of different formats never compare equal.
    QCOMPARE(image.format(), expected.format());
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    // For the bitmap cut short this is QRect(0, 1, 37, 20), everything below the top row. With no
    // unread rows it is the whole image.
    const QRect read(0, unreadRows, image.width(), image.height() - unreadRows);
    QVERIFY(image.copy(read) == expected.copy(read));
}

// The icon's sizes are drawn when the program is built; they must be the
// icon as drawn now.
void ScreenKitTest::windowIconIsTheDrawnIcon() {
    for (GameIcon which : {GameIcon::Game, GameIcon::Editor}) {
        const QIcon icon = gameWindowIcon(which);
        QCOMPARE(icon.availableSizes().size(), int(std::size(kGameIconSizes)));
        for (int size : kGameIconSizes) {
            // QImage's comparison takes in the format, so the pixmap is first converted to
            // premultiplied ARGB, the form it is compared in.
            const QImage shown = icon.pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), QSize(size, size));
            QVERIFY2(shown == drawGameIcon(which, size), qPrintable(QString::number(size)));
        }
    }
}

void ScreenKitTest::screenWindow() {
    ScreenWindow window("Match Day", 12180, 8520);
    // 12180 / 15 = 812 and 8520 / 15 = 568. Equal minimum and maximum sizes mean that the player
    // can't resize the window.
    QCOMPARE(window.size(), QSize(812, 568));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowTitle(), QStringLiteral("Match Day"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The picture at its own size from the top-left; the back colour beyond.
    window.setBackColor(colourValue(0, 0, 255));
    window.setBackgroundPicture(solid(100, 50, Qt::red));
    // The pixels sit on either side of the picture's edge: (99, 49) is its last and (100, 49) the
    // first beyond it. (811, 567) is the far corner of the window.
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(99, 49), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(100, 49), qRgb(0, 0, 255));
    QCOMPARE(shot.pixel(811, 567), qRgb(0, 0, 255));

    // The window has a fixed size, so a new one must move both the minimum and the maximum along
    // with it.
    window.setClientSizePixels(400, 300);
    QCOMPARE(window.size(), QSize(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checked after the window is shown, against the part of the screen that panels leave free.
    // Halving an odd width may shift the centre by one pixel.
    const QRect area = window.screen()->availableGeometry();
    QVERIFY(qAbs(window.geometry().center().x() - area.center().x()) <= 1);
}

void ScreenKitTest::keyPreview() {
    ScreenWindow window("Keys", 6000, 3000);
    auto* edit = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    QStringList seen;
    bool swallow = false;
    // Accepting the event in the handler keeps the key from the control; leaving it alone lets the
    // key through.
    connect(&window, &ScreenWindow::previewKeyDown, [&](QKeyEvent* e) {
        seen << e->text();
        if (swallow)
            e->accept();
    });

    // "a" is typed with the preview off, "b" is seen and typed, and "c" is seen but swallowed. So
    // the handler has "b" and "c" while the field has "ab".
    QTest::keyClick(edit, Qt::Key_A);
    QVERIFY(seen.isEmpty()); // preview is off
    window.setKeyPreview(true);
    QTest::keyClick(edit, Qt::Key_B);
    swallow = true;
    QTest::keyClick(edit, Qt::Key_C);
    QCOMPARE(seen, (QStringList{"b", "c"}));
    QCOMPARE(edit->text(), QStringLiteral("ab")); // "c" kept from the control

    // A key the control ignores bubbles up, but is offered only once.
    swallow = false;
    seen.clear();
    // A plain widget ignores keys, so Qt passes the event on to its parent, the window. A preview
    // tied to each delivery would then report "d" twice.
    auto* plain = new QWidget(&window);
    plain->setFocusPolicy(Qt::StrongFocus);
    plain->show();
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_D);
    QCOMPARE(seen, QStringList{"d"});

    // Keys for other windows are not previewed.
    seen.clear();
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(&other, Qt::Key_E);
    QVERIFY(seen.isEmpty());
}

void ScreenKitTest::closingCanBeRefused() {
    ScreenWindow window("Penalty Kick!", 9000, 8490);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool finished = false;
    // Ignoring the close event keeps the window open and makes close() return false. Once finished
    // is set, the event stays accepted and the same call succeeds.
    connect(&window, &ScreenWindow::closing, [&](QCloseEvent* e) {
        if (!finished)
            e->ignore();
    });
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    finished = true;
    QVERIFY(window.close());
}

void ScreenKitTest::labelsAndImagesPaint() {
    ScreenWindow window("Look", 3000, 1500);
    window.setBackgroundPicture(solid(200, 100, QColor(0, 100, 0)));
    // The four controls lie apart from each other, so each sampled pixel below depends on one
    // control or on the backdrop.
    auto* opaque = new Label(&window);
    opaque->setGeometry(0, 0, 50, 20);
    opaque->setBackColor(colourValue(255, 255, 0));
    opaque->setBorder(true);
    auto* clear = new Label(&window);
    clear->setGeometry(60, 0, 50, 20);
    clear->setTransparent(true);
    clear->setCaption(" ");
    auto* image = new ImageBox(&window);
    image->setGeometry(0, 40, 40, 20);
    image->setStretch(true);
    image->setPicture(solid(4, 4, Qt::blue));
    auto* box = new ImageBox(&window);
    box->setGeometry(60, 40, 40, 20);
    box->setPicture(solid(4, 4, Qt::blue));
    // grab paints the window with its children into a picture without it being shown. Pixel (39,
    // 59) is the last one of the stretched image, and (63, 43) the last of the 4 by 4 picture at
    // (60, 40).
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixel(25, 10), qRgb(255, 255, 0)); // back colour
    QVERIFY(shot.pixel(0, 0) != qRgb(255, 255, 0));  // border
    QCOMPARE(shot.pixel(85, 10), qRgb(0, 100, 0));   // transparent: the window shows
    QCOMPARE(shot.pixel(39, 59), qRgb(0, 0, 255));   // stretched over the whole image
    QCOMPARE(shot.pixel(63, 43), qRgb(0, 0, 255));   // own size from the top-left
    QCOMPARE(shot.pixel(70, 50), qRgb(0, 100, 0));   // and nothing beyond it

    int clicks = 0;
    connect(opaque, &Label::clicked, [&] { ++clicks; });
    // The right button must not count, so two presses give one click.
    QTest::mouseClick(opaque, Qt::LeftButton);
    QTest::mouseClick(opaque, Qt::RightButton);
    QCOMPARE(clicks, 1);
}

void ScreenKitTest::errorBoxLooksRight() {
    // The box stands over a screen with an icon of its own.
    QWidget screen;
    QPixmap mark(16, 16);
    mark.fill(Qt::green);
    screen.setWindowIcon(QIcon(mark));
    QString title, text, face;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool buttonIcon = true;
    QImage windowIcon;
    // Queued before error() is called, because that call returns only after the box is answered.
    // What is read goes into locals, so it can be checked once the box has closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        face = QFontInfo(box->button(QMessageBox::Ok)->font()).family();
        buttonIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        windowIcon = box->windowIcon().pixmap(16, 16).toImage();
        box->button(QMessageBox::Ok)->click();
    });
    MessageBoxes boxes(&screen);
    boxes.error("Files/Temp.kdk: item 3 should be a number");
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("Files/Temp.kdk: item 3 should be a number"));
    QCOMPARE(icon, QMessageBox::Warning); // the exclamation mark
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The game's look: its face, no picture on OK, the screen's own icon.
    QCOMPARE(face, QStringLiteral("Liberation Sans"));
    QVERIFY(!buttonIcon);
    // Green is the colour of the icon set on the screen, so finding it in the middle shows that
    // the box took over that icon.
    QCOMPARE(windowIcon.pixel(8, 8), qRgb(0, 255, 0));
}

void ScreenKitTest::questionAnsweredByKey() {
    // N and Y answer a question without the mouse, as the guide says.
    for (const auto& [key, yes] : {std::pair{Qt::Key_N, false}, std::pair{Qt::Key_Y, true}}) {
        // The key is copied into the capture, since not every compiler lets a lambda capture a
        // structured binding by name.
        QTimer::singleShot(0, [key = key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(box->button(QMessageBox::Yes)->icon().isNull());
            // Sent to the box and not to a button, so the answer depends on the box's handling of
            // the key and not on where the focus lies.
            QTest::keyClick(box, key);
        });
        MessageBoxes boxes;
        QCOMPARE(boxes.question("Game Finished", "Play again?"), yes);
    }
}

void ScreenKitTest::errorBoxShowsAHugeOrMarkedUpTextAsAScreenfulOfPlainText() {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        format = box->textFormat();
        size = box->sizeHint();
        box->button(QMessageBox::Ok)->click();
    });
    // The heading holds tags to show that they are not interpreted. With 5000 lines of 301
    // characters after it, the text runs to over 1.5 million characters.
    std::string huge = "<b>Files/Temp.kdk</b>\n";
    for (int line = 0; line < 5000; ++line)
        huge += std::string(300, 'x') + "\n";
    MessageBoxes boxes;
    boxes.error(huge);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(text.startsWith(QStringLiteral("<b>Files/Temp.kdk</b>")));
    // This leaves room for 3000 characters and the ellipsis, U+2026, that marks the cut. The start
    // must survive, as it names the file.
    QVERIFY(text.size() <= 3001);
    QVERIFY(text.endsWith(QChar(0x2026)));
    QVERIFY2(size.height() < 900, qPrintable(QString::number(size.height())));
}

void ScreenKitTest::questionBoxAnswers() {
    // Both buttons are clicked in turn, so an answer that was fixed or reversed would fail one of
    // the rounds.
    for (bool yes : {true, false}) {
        QString title;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            format = box->textFormat();
            QCOMPARE(box->standardButtons(),
                     QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        MessageBoxes boxes;
        QCOMPARE(boxes.question("Match Over", "Play again?"), yes);
        QCOMPARE(title, QStringLiteral("Match Over"));
        // A team name that looks like markup is shown as written.
        QCOMPARE(format, Qt::PlainText);
    }
}

void ScreenKitTest::threeWayQuestionAnswersByKey() {
    // Y and N answer as on any question, Enter takes the default Yes and
    // Escape is Cancel, as the guide says.
    using Answer = Messages::Answer;
    for (const auto& [key, answer] :
         {std::pair{Qt::Key_Y, Answer::Yes}, std::pair{Qt::Key_N, Answer::No},
          std::pair{Qt::Key_Return, Answer::Yes}, std::pair{Qt::Key_Escape, Answer::Cancel}}) {
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, [&, key = key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            buttons = box->standardButtons();
            QTest::keyClick(box, key);
        });
        MessageBoxes boxes;
        // Three answers can't fit in a bool, so this question returns an Answer. Cancel must stay
        // distinct from No.
        QCOMPARE(boxes.questionWithCancel("Continue Championship", "Continue it?"), answer);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No |
                                                       QMessageBox::Cancel));
    }
}

void ScreenKitTest::recordingMessages() {
    test::RecordingMessages messages;
    // Calls go through the interface, as in code that is handed a Messages, while the recorder
    // itself is used to set answers and read the log.
    Messages& asIs = messages;
    // Queued answers are used up in order. The first question takes this false, and the second
    // finds the queue empty.
    messages.answerNext(false);
    asIs.error("bad file");
    QCOMPARE(asIs.question("Match Over", "Play again?"), false);
    QCOMPARE(asIs.question("Match Over", "Play again?"),
             true); // the default once the queue is empty
    QCOMPARE(messages.errors(), std::vector<std::string>{"bad file"});
    QCOMPARE(messages.questions().size(), 2u);
    // The asked list holds errors and questions together in the order of the calls, so the error
    // is entry 0 and the first question entry 1.
    QCOMPARE(messages.asked[0].title, std::string("Error"));
    QCOMPARE(messages.asked[1].title, std::string("Match Over"));
}

namespace {

// The parts of a view that applyLabelView puts on a label.
struct LineView {
    std::string text;
    ColourValue back = 0;
    ColourValue fore = 0;
    bool visible = true;
};

struct SmallView {
    std::array<LineView, 3> lines;
    std::array<std::array<bool, 3>, 3> lamps{};
    ColourValue fill = 0;
};

} // namespace

void ScreenKitTest::viewChangeDrawsOnlyWhatChanged() {
    SmallView before;
    before.lines[1].text = "Ready";
    SmallView now = before;
    now.lines[2].text = "Kick-off";
    now.lamps[2][1] = true;

    // Without an earlier view everything counts as changed, even fill, which still has its
    // default. This is how a screen is drawn the first time.
    const ViewChange<SmallView> first(now, nullptr);
    QVERIFY(first.all());
    QVERIFY(first.changed(&SmallView::fill));
    QVERIFY(first.was(&SmallView::lines, 1) == nullptr);

    const ViewChange<SmallView> next(now, &before);
    QVERIFY(!next.all());
    QVERIFY(!next.changed(&SmallView::fill));
    // Addresses are compared, here and on the next line: the change hands out the views themselves
    // and not copies. Both views must therefore outlive it.
    QCOMPARE(next.was(&SmallView::lines, 1), &before.lines[1]);
    QCOMPARE(&next.now(&SmallView::lines, 2), &now.lines[2]);
    QVERIFY(next.changed(&SmallView::lamps, 2, 1));
    // The same two indices the other way round, which shows that they are not swapped.
    QVERIFY(!next.changed(&SmallView::lamps, 1, 2));

    // A label is written only where its view moved on.
    Label label;
    label.setCaption(QStringLiteral("untouched"));
    applyLabelView(&label, next, &SmallView::lines, 1);
    QCOMPARE(label.caption(), QStringLiteral("untouched"));
    applyLabelView(&label, next, &SmallView::lines, 2);
    QCOMPARE(label.caption(), QStringLiteral("Kick-off"));
    applyLabelView(&label, first, &SmallView::lines, 1);
    QCOMPARE(label.caption(), QStringLiteral("Ready"));
}

void ScreenKitTest::aPictureThatFailsIsReportedAndShowsNothing() {
    test::TempFolder folder;
    savePicture(folder, "Card.bmp", QImage(4, 4, QImage::Format_RGB32));
    test::RecordingMessages messages;
    // Starts at 1 by 1, a size that neither outcome gives, so a callback that was never called
    // would be noticed.
    QImage shown(1, 1, QImage::Format_RGB32);
    showPictureOrReport(
        messages, [&] { return loadPicture(folder.path(), QStringLiteral("card.BMP")); },
        [&](const QImage& image) { shown = image; });
    QCOMPARE(shown.size(), QSize(4, 4));
    QVERIFY(messages.asked.empty());

    showPictureOrReport(
        messages, [&] { return loadPicture(folder.path(), QStringLiteral("Gone.bmp")); },
        [&](const QImage& image) { shown = image; });
    // On failure the callback still runs, with a null image, so the earlier 4 by 4 picture is
    // cleared and does not linger beside the error.
    QVERIFY(shown.isNull());
    QCOMPARE(messages.errors().size(), 1u);
    QVERIFY2(messages.errors()[0].find("Gone.bmp") != std::string::npos,
             messages.errors()[0].c_str());
}

// Makes the main function with an application object that widgets need. The moc include must stay
// in this source because the Q_OBJECT class is defined here and not in a header.
QTEST_MAIN(ScreenKitTest)
#include "screenkit_test.moc"
