// The cardset screen as a player uses it: the list, the preview of every
// picture, the three labels and "Error In Load!".

#include <memory>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "base/paths.h"
#include "shell/cardsets.h"
#include "shell/ui/frmskinselect.h"
#include "shell/ui/skinselectlayout.h"
#include "support/tempfolder.h"
#include "support/testenv.h"
#include "widgets/fonts.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/picturebutton.h"
#include "widgets/recordingmessages.h"

using namespace kickdeck;

namespace {

// Every picture of a cardset in a colour of its own, so a box shows which
// file it holds. The command pictures have a yellow frame, which the
// buttons must key out.
QColor colourFor(const std::string& cardset, int number) {
    // Classic number 1 gives (43, 196, 21) and Floodlight number 1 gives (143, 196, 71). The
    // number changes the colour within a cardset and the base changes it between the two, so a
    // picture in the wrong box or from the wrong set is noticed.
    const int base = cardset == "Classic" ? 40 : 140;
    return QColor(base + number * 3, 200 - number * 4, base / 2 + number);
}

// Builds a complete small game folder with two cardsets and a shell state that points into it,
// Classic being the current one. The screen works on this shell and these files, so tests read
// both again afterwards to see what a pick has changed.
struct Folder {
    Folder() {
        folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
        for (const char* name : {"Back2.jpg", "OptionBack.bmp"})
            picture(std::string("pictures/Stadium/") + name, QSize(40, 40), Qt::darkGreen, false);
        for (const char* cardset : {"Classic", "Floodlight"}) {
            // Picture numbers start at 1 and index the file list directly, so entry 0 is not used.
            // Numbers above kCardsetPictureBoxes are the command pictures: 25 pixels square with
            // the yellow frame, where the cards are 83 by 121 and plain.
            for (int no = 1; no <= kCardsetPictureCount; ++no)
                picture(std::string("cards/") + cardset + "/" +
                            cardsetPictureFiles()[static_cast<size_t>(no)],
                        no > kCardsetPictureBoxes ? QSize(25, 25) : QSize(83, 121),
                        colourFor(cardset, no), no > kCardsetPictureBoxes);
            // One line of three quoted fields, in the order name, author, description, which the
            // three labels show.
            folder.write(std::string("cards/") + cardset + "/Details.txt",
                         std::string("\"") + cardset + "\",\"" + cardset + " Artist\",\"The " +
                             cardset + " look\"\r\n");
        }
        // The folder texts end in a slash, because file names are joined to them by plain
        // addition.
        shell.ProgramFolder = folder.folder();
        shell.PicturesFolder = folder.folder() + "pictures/Stadium/";
        shell.CardsFolder = folder.folder() + "cards/Classic/";
    }

    void picture(const std::string& name, QSize size, QColor colour, bool yellowFrame) const {
        const auto path = folder.write(name, "");
        QImage image(size, QImage::Format_RGB32);
        // A framed picture starts all yellow and is then painted over from 4 pixels inside each
        // edge. At 25 by 25 that leaves columns and rows 4 to 20 in the picture's own colour, so
        // its centre still identifies it.
        image.fill(yellowFrame ? QColor(255, 255, 0) : colour);
        if (yellowFrame)
            for (int y = 4; y < size.height() - 4; ++y)
                for (int x = 4; x < size.width() - 4; ++x)
                    image.setPixelColor(x, y, colour);
        // The contents decide the format, so PNG data under any name loads.
        image.save(QString::fromStdString(path.string()), "PNG");
    }

    test::TempFolder folder;
    ShellState shell;
};

QString caption(const QWidget* screen, const char* name) {
    return findControl<Label>(screen, QString::fromLatin1(name))->caption();
}

QComboBox* list(const QWidget* screen) {
    return findControl<QComboBox>(screen, QStringLiteral("cmbSkinSelect"));
}

// Reads the picture a control holds, not what it paints, so the yellow frame is still in it. The
// type has to be chosen by number, since cards sit in image boxes and commands on buttons.
QImage shownPicture(const QWidget* screen, int number) {
    const QString name = skinPictureControl(number);
    if (number <= kCardsetPictureBoxes)
        return findControl<ImageBox>(screen, name)->picture();
    return findControl<PictureButton>(screen, name)->picture();
}

// True when every place shows its picture of `cardset`, except `missing`.
bool showsCardset(const QWidget* screen, const std::string& cardset, int missing = 0) {
    // Checks every place, not just a sample, so one picture left over from the previous cardset is
    // enough to fail.
    for (int no = 1; no <= kCardsetPictureCount; ++no) {
        const QImage image = shownPicture(screen, no);
        if (no == missing) {
            // The missing place must be empty. An old picture still standing there would make the
            // broken cardset look whole.
            if (!image.isNull())
                return false;
            continue;
        }
        // The centre pixel is enough, as it carries the picture's own colour with or without a
        // frame.
        if (image.isNull() ||
            image.pixelColor(image.width() / 2, image.height() / 2) != colourFor(cardset, no))
            return false;
    }
    return true;
}

// The screen up on the offscreen display, owned by the test.
std::unique_ptr<FrmSkinSelect> openScreen(ShellState& shell, RecordingMessages& messages) {
    // The unique_ptr owns the screen, so delete-on-close has to be off, or closing it would free
    // it a second time. The shell and the messages are passed by reference and must outlive the
    // screen, which is why the tests declare them first.
    auto screen = std::make_unique<FrmSkinSelect>(shell, messages);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    return screen;
}

} // namespace

// The tests run the screen against real files in a temporary folder and look at three things after
// each pick: the pictures and labels shown, the shell's CardsFolder, and the stored choice in
// SkinCards.txt. The last two can differ, because a cardset that loads with errors is previewed
// but not stored.
class SkinSelectScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test, since the text measured and shown later depends on the
    // fonts.
    void initTestCase() { installFontSubstitutes(); }

    void opensAsDesignedOnTheCurrentCardset() {
        Folder f;
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QCOMPARE(screen.windowTitle(), QString("Skin Select"));
        QCOMPARE(screen.size(), QSize(812, 568));
        QVERIFY(!screen.backgroundPicture().isNull());
        QCOMPARE(caption(&screen, "lblCardsetSelectTitle"), QString("Cardset Select"));
        QCOMPARE(caption(&screen, "lblNameTitle"), QString("Name"));
        QCOMPARE(caption(&screen, "lblAuthorTitle"), QString("Author"));
        QCOMPARE(caption(&screen, "lblDescriptionTitle"), QString("Description"));
        QComboBox* combo = list(&screen);
        // A list that cannot be typed into offers nothing but the cardsets it found.
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QString("Classic"));
        QCOMPARE(caption(&screen, "lblName"), QString("Classic"));
        QCOMPARE(caption(&screen, "lblAuthor"), QString("Classic Artist"));
        QCOMPARE(caption(&screen, "lblDescription"), QString("The Classic look"));
        QVERIFY(showsCardset(&screen, "Classic"));
        Label* error = findControl<Label>(&screen, "lblError");
        QCOMPARE(error->caption(), QString("Error In Load!"));
        // The caption is set from the start and the label merely hidden, so visibility, not the
        // text, is what tells of an error.
        QVERIFY(!error->isVisible());
        // Boxes at their places, the first and last of the bottom row.
        QCOMPARE(findControlWidget(&screen, "pic(24)")->geometry(), QRect(48, 396, 83, 121));
        QCOMPARE(findControlWidget(&screen, "pic(23)")->geometry(), QRect(678, 396, 83, 121));
        QCOMPARE(findControlWidget(&screen, "pic(15)")->geometry(), QRect(680, 18, 83, 121));
        const std::pair<const char*, const char*> tips[] = {
            {"cmdAllOut", "All Out Attack"},
            {"cmdPossession", "Keep Possession"},
            {"cmdOffside", "Break The Offside Trap"},
            {"cmdSub1", "Substitution"},
            {"cmdTime", "Play For Time"}};
        for (const auto& [name, tip] : tips)
            QCOMPARE(findControlWidget(&screen, name)->toolTip(), QString(tip));
        HoverCommand* back = findControl<HoverCommand>(&screen, "cmdBack");
        QCOMPARE(back->caption(), QString("Back"));
        QVERIFY(!back->bgPicture().isNull());
        // Both are checked, because load errors are collected by the screen first and a message
        // box is a separate step.
        QVERIFY(screen.loadErrors().empty());
        QVERIFY(messages.asked.empty());
    }

    void pickingFromTheListPreviewsAndKeepsTheCardset() {
        Folder f;
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QComboBox* combo = list(&screen);
        combo->setFocus();
        // On a closed list the Down key moves to the next entry and counts as a choice by the
        // user, so the preview follows without the drop-down being opened.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString("Floodlight"));
        QVERIFY(showsCardset(&screen, "Floodlight"));
        QCOMPARE(caption(&screen, "lblName"), QString("Floodlight"));
        QCOMPARE(caption(&screen, "lblAuthor"), QString("Floodlight Artist"));
        // The pick is stored at once, with no button to confirm it, and in the same quoted form
        // with a carriage return and line feed that the folder was set up with.
        QCOMPARE(f.folder.read("Files/SkinCards.txt"), std::string("\"Floodlight\"\r\n"));
        QCOMPARE(f.shell.CardsFolder, f.folder.folder() + "cards/Floodlight/");

        // And back through the drop-down with the mouse.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The popup may take a moment to appear, and a click sent before that would miss it.
        QTRY_VERIFY(view->isVisible());
        // visualRect() answers in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the view. Row 0 is Classic, the entry shown when the screen opened.
        const QRect row = view->visualRect(combo->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(combo->currentText(), QString("Classic"));
        QVERIFY(showsCardset(&screen, "Classic"));
        QCOMPARE(caption(&screen, "lblDescription"), QString("The Classic look"));
        QCOMPARE(f.folder.read("Files/SkinCards.txt"), std::string("\"Classic\"\r\n"));
        QVERIFY(messages.asked.empty());
    }

    void aMissingPictureShowsTheErrorUntilAGoodCardsetIsPicked() {
        Folder f;
        // The picture is removed before the screen opens, while Floodlight stays in the list: its
        // folder and details are still there.
        std::filesystem::remove(resolvePath(f.folder.path(), "cards/Floodlight/Time.bmp"));
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QComboBox* combo = list(&screen);
        QTest::keyClick(combo, Qt::Key_Down);
        Label* error = findControl<Label>(&screen, "lblError");
        QVERIFY(error->isVisible());
        // Time.bmp is the last picture, so its number equals the picture count. All the others
        // must still show, so one failure does not stop the rest from loading.
        QVERIFY(showsCardset(&screen, "Floodlight", kCardsetPictureCount));
        QCOMPARE(caption(&screen, "lblName"), QString("Floodlight"));
        // The broken cardset is on display but not stored, so the file still names the last good
        // one.
        QCOMPARE(f.folder.read("Files/SkinCards.txt"), std::string("\"Classic\"\r\n"));
        // Regression: "Error In Load!" did not say which picture failed.
        QCOMPARE(error->caption(), QString("Error In Load!"));
        QCOMPARE(error->toolTip(), QString("This picture did not load:\nTime.bmp"));
        // Going back to a whole cardset has to take the error away again, not just add pictures.
        QTest::keyClick(combo, Qt::Key_Up);
        QVERIFY(!error->isVisible());
        QVERIFY(showsCardset(&screen, "Classic"));
        QVERIFY(messages.asked.empty());
    }

    // Regression: a long name or description was cut mid-line with half a
    // line showing. Each ends in an ellipsis on its last whole line, and
    // the label's tool tip holds the whole text.
    void longDetailsEndInAnEllipsisWithTheWholeTextAsToolTip() {
        Folder f;
        const std::string name = "The Grand Old Floodlit Evening Cardset";
        std::string description;
        // Forty sentences are far more than the box can hold, so the text has to be cut after
        // wrapping over several lines.
        for (int i = 1; i <= 40; ++i)
            description += "Line " + std::to_string(i) + " of a long story. ";
        // Without a space there is nowhere to wrap, so this text has to be cut inside the word to
        // fit the width.
        const std::string author(60, 'W'); // one word wider than its box
        f.folder.write("cards/Floodlight/Details.txt",
                       "\"" + name + "\",\"" + author + "\",\"" + description + "\"\r\n");
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QTest::keyClick(list(&screen), Qt::Key_Down);
        // Each pair holds a control and the full text written for it, so one set of checks covers
        // a long name, a word that cannot wrap and a long description.
        for (const auto& [control, text] :
             {std::pair{"lblName", name}, std::pair{"lblAuthor", author},
              std::pair{"lblDescription", description}}) {
            Label* label = findControl<Label>(&screen, control);
            // The last character is the single ellipsis sign, U+2026, not three full stops.
            QVERIFY2(label->caption().endsWith(QChar(0x2026)), control);
            QCOMPARE(label->toolTip(), QString::fromStdString(text));
            // A screen reader hears it whole.
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                     QString::fromStdString(text));
            // Measures the shortened caption with the label's own font and word wrap. The
            // rectangle returned grows beyond the one passed in when the text does not fit, so
            // comparing the two shows an overflow.
            const QFontMetrics metrics(label->font());
            const QRect needed =
                metrics.boundingRect(QRect(QPoint(0, 0), label->contentsRect().size()),
                                     Qt::TextWordWrap | Qt::AlignHCenter, label->caption());
            QVERIFY2(needed.height() <= label->contentsRect().height(), control);
            // Height alone would not do: a word that cannot wrap stays on one line and sticks out
            // sideways.
            QVERIFY2(needed.width() <= label->contentsRect().width(), control);
        }
        // Wrapped over whole lines, the description keeps more than one.
        QVERIFY(findControl<Label>(&screen, "lblDescription")->caption().count('\n') >= 3);
        // A text that fits is shown whole, with no tool tip.
        QTest::keyClick(list(&screen), Qt::Key_Up);
        QCOMPARE(caption(&screen, "lblName"), QString("Classic"));
        QCOMPARE(caption(&screen, "lblAuthor"), QString("Classic Artist"));
        // An earlier tool tip must be cleared too, or Classic would show Floodlight's long text
        // under the mouse.
        for (const char* control : {"lblName", "lblAuthor", "lblDescription"})
            QVERIFY2(findControl<Label>(&screen, control)->toolTip().isEmpty(), control);
    }

    void commandPicturesShowWhiteWhereTheyAreYellow() {
        Folder f;
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QWidget* button = findControlWidget(&screen, "cmdAllOut");
        // The painted button is examined here, since the picture it holds keeps its yellow.
        const QImage grabbed = button->grab().toImage();
        const QPoint centre(button->width() / 2, button->height() / 2);
        // The picture is 25 pixels square, centred: its yellow frame sits
        // just inside its corners.
        const QPoint frame = centre - QPoint(11, 11);
        QCOMPARE(grabbed.pixelColor(frame), QColor(Qt::white));
        // Picture 27 is the one on this button, which makes (121, 92, 47) in Classic. The colour
        // inside the frame has to come through unchanged.
        QCOMPARE(grabbed.pixelColor(centre), colourFor("Classic", 27));
    }

    void backPutsTheCurrentCardsetBackAndAsksForTheTitle() {
        Folder f;
        // With a picture missing, Floodlight can be previewed but does not become the current
        // cardset, and Back has something to undo.
        std::filesystem::remove(resolvePath(f.folder.path(), "cards/Floodlight/Sub.bmp"));
        RecordingMessages messages;
        auto opened = openScreen(f.shell, messages);
        FrmSkinSelect& screen = *opened;
        QSignalSpy back(&screen, &FrmSkinSelect::back);
        QTest::keyClick(list(&screen), Qt::Key_Down);
        // During the preview the shell already points at the broken cardset. This is checked
        // first, so that the change back below is a real one.
        QCOMPARE(f.shell.CardsFolder, f.folder.folder() + "cards/Floodlight/");
        QTest::mouseClick(findControlWidget(&screen, "cmdBack"), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        // Back returns the shell to the cardset that is stored, so the rest of the program does
        // not go on with one that failed to load.
        QCOMPARE(f.shell.CardsFolder, f.folder.folder() + "cards/Classic/");
    }

    void bothDeliveredCardsetsLoadInFull() {
        test::TempFolder folder;
        folder.write("Files/SkinCards.txt", "\"Classic\"\r\n");
        // The cards are copied because picking stores the choice under ProgramFolder, which must
        // be the temporary folder and not the game's own.
        std::filesystem::copy(resolvePath(test::gameDir(), "cards"), folder.path() / "cards",
                              std::filesystem::copy_options::recursive);
        ShellState shell;
        shell.ProgramFolder = folder.folder();
        // The stadium pictures are read where they are, so no copy is needed. The slash is added
        // by hand, as the path does not end in one.
        shell.PicturesFolder =
            resolvePath(test::gameDir(), "pictures/Stadium").generic_string() + "/";
        shell.CardsFolder = folder.folder() + "cards/Classic/";
        RecordingMessages messages;
        auto opened = openScreen(shell, messages);
        FrmSkinSelect& screen = *opened;
        QComboBox* combo = list(&screen);
        QCOMPARE(combo->count(), 2);
        // Classic is on display when the screen opens, so Floodlight comes first to make both
        // picks real changes.
        for (const char* name : {"Floodlight", "Classic"}) {
            const int index = combo->findText(name);
            // findText() gives -1 when the name is not in the list, and the test stops there
            // before using it as an index.
            QVERIFY2(index >= 0, name);
            combo->setCurrentIndex(index);
            // Qt sends activated() for a choice by the user and not for setCurrentIndex(), so the
            // test sends it itself to set off what a real pick does.
            emit combo->activated(index);
            QVERIFY2(!findControlWidget(&screen, "lblError")->isVisible(), name);
            QCOMPARE(caption(&screen, "lblName"), QString(name));
            for (int no = 1; no <= kCardsetPictureCount; ++no)
                QVERIFY(!shownPicture(&screen, no).isNull());
        }
        QVERIFY(screen.loadErrors().empty());
        QVERIFY(messages.asked.empty());
    }

    void anEmptyCardsFolderIsToldWhenTheScreenIsUp() {
        Folder f;
        // The folder is emptied but put back, so the case is a folder without cardsets and not a
        // missing one.
        std::filesystem::remove_all(f.folder.path() / "cards");
        std::filesystem::create_directories(f.folder.path() / "cards");
        RecordingMessages messages;
        // Built directly and not through openScreen(), which would show it at once. The checks
        // before show() need a screen that is not up yet.
        FrmSkinSelect screen(f.shell, messages);
        screen.setAttribute(Qt::WA_DeleteOnClose, false);
        // The constructor finds the error and keeps it, but asks nothing: a message box should not
        // come up before the screen it belongs to.
        QCOMPARE(screen.loadErrors().size(), size_t(1));
        QVERIFY(messages.asked.empty());
        QCOMPARE(list(&screen)->count(), 0);
        // Before show() every child reports isVisible() as false. isVisibleTo() tells whether the
        // label would appear once the screen does.
        QVERIFY(!findControlWidget(&screen, "lblError")->isVisibleTo(&screen));
        QSignalSpy back(&screen, &FrmSkinSelect::back);
        screen.show();
        // An empty list must not trap the player, so Back has to work even with no cardset to go
        // back to.
        QTest::mouseClick(findControlWidget(&screen, "cmdBack"), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
    }
};

// Makes main() with an application object and runs the slots above. The .moc file comes after it
// because the class with Q_OBJECT is defined in this source.
QTEST_MAIN(SkinSelectScreenTest)
#include "skinselect_test.moc"
