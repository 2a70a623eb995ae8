// The team editor's window as a user works it: the mouse on the lists and
// Submit, typing into the boxes, Tab through them, Space and Enter on
// Submit, and the game reading what was saved.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "editor/editorfolder.h"
#include "editor/ui/frmteamedit.h"
#include "support/accessiblecontrols.h"
#include "teams/teamselection.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/gameicon.h"
#include "widgets/hovercommand.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/messageboxes.h"
#include "widgets/recordingmessages.h"
#include "widgets/shapebox.h"

using namespace kickdeck;
using namespace kickdeck::test;

namespace {

// The editor's two pictures in the delivered backdrop folder's place.
void writePictures(const TempFolder& folder) {
    std::filesystem::create_directories(folder.path() / "pictures" / "Stadium");
    QImage back(812, 568, QImage::Format_RGB32);
    back.fill(QColor(20, 90, 40));
    back.save(QString::fromStdString((folder.path() / "pictures/Stadium/Back1.jpg").string()));
    QImage button(91, 22, QImage::Format_RGB32);
    button.fill(QColor(30, 60, 30));
    button.save(
        QString::fromStdString((folder.path() / "pictures/Stadium/OptionBack.bmp").string()));
}

struct Editor {
    static std::vector<EditorFolder::Country> standardCountries() {
        return {{"International", {10, 7, 24}}, {"Scandia", {3}}};
    }
    // `real` shows the editor's messages in real modal boxes instead of
    // recording them.
    explicit Editor(std::vector<EditorFolder::Country> countries = standardCountries(),
                    Messages* real = nullptr)
        : data(std::move(countries)) {
        writePictures(data.folder);
        window = std::make_unique<FrmTeamEdit>(shell, data.folder.path(),
                                               real ? *real : static_cast<Messages&>(messages));
        window->show();
        started = window->startUp();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    template <class T = QWidget> T* get(const QString& name) const {
        T* found = findControl<T>(window.get(), name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString caption(const QString& name) const { return get<Label>(name)->caption(); }

    // Selects all of a box and types over it, as a user would.
    void type(const QString& box, const QString& text) {
        QLineEdit* edit = get<QLineEdit>(box);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    EditorFolder data;
    RecordingMessages messages;
    ShellState shell;
    std::unique_ptr<FrmTeamEdit> window;
    bool started = false;
};

QColor middleColour(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() - 3);
}

// Closes every modal box that opens with a real press of Enter, as a user
// does, and counts them. Only the press: Enter closes a box as it goes down,
// and the release that follows reaches whatever has the focus afterwards,
// which is what the tests look at.
class BoxCloser : public QObject {
  public:
    BoxCloser() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == closing_)
                return;
            closing_ = box;
            texts.push_back(box->text());
            // While the box is up, the mouse button held on Submit comes up
            // too: the box has it, not Submit.
            if (releaseMouseOn)
                QTest::mouseRelease(releaseMouseOn, Qt::LeftButton);
            releaseMouseOn = nullptr;
            QTest::keyPress(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        timer_.start();
    }
    QStringList texts;
    QWidget* releaseMouseOn = nullptr;

  private:
    QTimer timer_;
    QPointer<QMessageBox> closing_;
};

QColor rgb(ColourValue value) {
    return QColor(colourRed(value), colourGreen(value), colourBlue(value));
}

} // namespace

class EditorScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontSubstitutes(); }

    void opensOnTheFirstCountryDivisionAndTeam() {
        Editor e;
        QVERIFY(e.started);
        QVERIFY(e.messages.asked.empty());
        QCOMPARE(e.window->windowTitle(), QString("Team Edit"));
        QCOMPARE(e.window->size(), QSize(812, 568));
        // The editor's own icon: the game's cards with a pencil.
        QCOMPARE(e.window->windowIcon().cacheKey(), gameWindowIcon(GameIcon::Editor).cacheKey());
        QVERIFY(!e.window->backgroundPicture().isNull());
        QVERIFY(!e.get<HoverCommand>("cmdSubmit")->bgPicture().isNull());
        QCOMPARE(e.get<HoverCommand>("cmdSubmit")->caption(), QString("Submit"));
        QCOMPARE(e.get<QComboBox>("cmbCountry")->currentText(), QString("International"));
        QCOMPARE(e.get<QComboBox>("cmbCountry")->count(), 2);
        QVERIFY(!e.get<QComboBox>("cmbCountry")->isEditable());
        QCOMPARE(e.get<QComboBox>("cmbDivision")->currentText(), QString("International League 1"));
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T1"));
        QCOMPARE(e.get<QLineEdit>("txtBackColour(3)")->text(), QString("10"));
        QCOMPARE(e.caption("lblTeamName(10)"), QString("C1D1T10"));
        QCOMPARE(e.caption("lblSkill(10)"), QString("50"));
        QVERIFY(e.get("lblTeamName(10)")->isVisible());
        QVERIFY(!e.get("lblTeamName(11)")->isVisible());
        QVERIFY(!e.get("lblSkill(11)")->isVisible());
        QCOMPARE(e.get("lblTeamName(3)")->geometry(), QRect(32, 103, 253, 18));
        QCOMPARE(e.get("txtForeColour(3)")->geometry(), QRect(712, 307, 34, 19));
        QCOMPARE(e.focused(), QString("cmbCountry"));

        // Each row is the team's name plate: its colours as the game paints them.
        QCOMPARE(middleColour(e.get("lblTeamName(4)")),
                 rgb(EditorFolder::team(1, 1, 4).backValue()));
        QCOMPARE(middleColour(e.get("shpBackColour")),
                 rgb(EditorFolder::team(1, 1, 1).backValue()));
    }

    void theListsFollowTheChoices() {
        Editor e;
        QTest::mouseClick(e.get("lblTeamName(3)"), Qt::LeftButton);
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T3"));
        QCOMPARE(e.get<QLineEdit>("txtSkill")->text(), QString("43"));
        // A click on a skill does nothing.
        QTest::mouseClick(e.get("lblSkill(5)"), Qt::LeftButton);
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T3"));

        // Down on the focused division list picks the next division.
        auto* division = e.get<QComboBox>("cmbDivision");
        division->setFocus(Qt::TabFocusReason);
        QTest::keyClick(division, Qt::Key_Down);
        QCOMPARE(division->currentText(), QString("International League 2"));
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D2T1"));
        QVERIFY(e.get("lblTeamName(7)")->isVisible());
        QVERIFY(!e.get("lblTeamName(8)")->isVisible());
        QVERIFY(!e.get("lblSkill(8)")->isVisible());

        auto* country = e.get<QComboBox>("cmbCountry");
        country->setFocus(Qt::TabFocusReason);
        QTest::keyClick(country, Qt::Key_Down);
        QCOMPARE(e.get<QComboBox>("cmbDivision")->currentText(), QString("Scandia League 1"));
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C2D1T1"));
        QVERIFY(!e.get("lblTeamName(4)")->isVisible());
        QVERIFY(e.messages.asked.empty());
    }

    void tabVisitsTheColourBoxesRedBlueGreen() {
        Editor e;
        // The team list is one stop, on the team being edited.
        const QStringList order = {"cmbDivision",     "lblTeamName_1",   "txtTeamName",
                                   "txtSkill",        "txtCoefficient",  "txtBackColour_1",
                                   "txtBackColour_3", "txtBackColour_2", "txtForeColour_1",
                                   "txtForeColour_3", "txtForeColour_2", "cmdSubmit"};
        QCOMPARE(e.focused(), QString("cmbCountry"));
        for (const QString& next : order) {
            e.tab();
            QCOMPARE(e.focused(), next);
        }
        // Passing through good values shows nothing.
        QVERIFY(e.messages.asked.empty());
    }

    void leavingABadColourBoxShowsTheMessageEachTime() {
        Editor e;
        for (const char* box : {"txtBackColour(1)", "txtBackColour(3)", "txtBackColour(2)"})
            e.type(box, "300");
        e.get("txtBackColour(1)")->setFocus(Qt::TabFocusReason);
        e.messages.clear();
        e.tab(); // red to blue
        e.tab(); // blue to green
        e.tab(); // green to the font colour
        QCOMPARE(e.messages.errors().size(), size_t(3));
        for (const std::string& text : e.messages.errors())
            QCOMPARE(QString::fromStdString(text), QString(TeamEditor::kColourMessage));
        QCOMPARE(middleColour(e.get("shpBackColour")),
                 rgb(EditorFolder::team(1, 1, 1).backValue()));

        // Mended, leaving the box paints the swatch.
        e.type("txtBackColour(1)", "255");
        e.type("txtBackColour(2)", "0");
        e.type("txtBackColour(3)", "128");
        e.messages.clear();
        e.tab();
        QVERIFY(e.messages.asked.empty());
        QCOMPARE(middleColour(e.get("shpBackColour")), QColor(255, 0, 128));
    }

    // Regression: in a division of no teams the colour boxes could still be
    // typed into, each move between them popped the colour message, and the
    // swatches kept the last team's colours.
    void anEmptyDivisionCannotBeEditedAndShowsBlankSwatches() {
        Editor e({{"International", {2, 0}}});
        auto* division = e.get<QComboBox>("cmbDivision");
        division->setFocus(Qt::TabFocusReason);
        QTest::keyClick(division, Qt::Key_Down);
        QCOMPARE(division->currentText(), QString("International League 2"));
        for (const char* box :
             {"txtTeamName", "txtSkill", "txtCoefficient", "txtBackColour(1)", "txtBackColour(2)",
              "txtBackColour(3)", "txtForeColour(1)", "txtForeColour(2)", "txtForeColour(3)"})
            QVERIFY2(!e.get(box)->isEnabled(), box);
        QVERIFY(!e.get("cmdSubmit")->isEnabled());
        QCOMPARE(middleColour(e.get("shpBackColour")), rgb(kBlankSwatch));
        QCOMPARE(middleColour(e.get("shpForeColour")), rgb(kBlankSwatch));
        // Tab passes from the list straight on, and nothing complains.
        for (int i = 0; i < 4; ++i)
            e.tab();
        QVERIFY(e.messages.asked.empty());

        QTest::keyClick(division, Qt::Key_Up);
        QVERIFY(e.get("txtBackColour(1)")->isEnabled());
        QCOMPARE(middleColour(e.get("shpBackColour")),
                 rgb(EditorFolder::team(1, 1, 1).backValue()));
    }

    void clickingSubmitFromABadColourBoxShowsTheMessageOnce() {
        Editor e;
        e.type("txtForeColour(2)", "x");
        const auto before = e.data.snapshot();
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QCOMPARE(e.messages.errors(), std::vector<std::string>{TeamEditor::kColourMessage});
        // A second click is a new attempt and checks again.
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QCOMPARE(e.messages.errors().size(), size_t(2));
        QVERIFY(e.data.snapshot() == before);

        // Mended, the next click saves.
        e.type("txtForeColour(2)", "9");
        e.type("txtTeamName", "Mended");
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QCOMPARE(e.messages.errors().size(), size_t(2));
        QCOMPARE(e.caption("lblTeamName(1)"), QString("Mended"));
    }

    void aTypedTeamIsSavedAndShownInTheList() {
        Editor e;
        QTest::mouseClick(e.get("lblTeamName(2)"), Qt::LeftButton);
        e.type("txtTeamName", "Harbour Town");
        e.type("txtSkill", "77");
        e.type("txtForeColour(1)", "0");
        e.type("txtForeColour(2)", "0");
        e.type("txtForeColour(3)", "255");
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QVERIFY(e.messages.asked.empty());
        QCOMPARE(e.caption("lblTeamName(2)"), QString("Harbour Town"));
        QCOMPARE(e.caption("lblSkill(2)"), QString("77"));
        QCOMPARE(e.get<Label>("lblTeamName(2)")->foreColor(), colourValue(0, 0, 255));
        const TeamRecord saved = readTeamRecord(e.data.folder.path(), "International", 1, 2);
        QCOMPARE(QString::fromStdString(displayName(saved)), QString("Harbour Town"));
        QCOMPARE(int(saved.TeamSkill), 77);
        QCOMPARE(int(saved.ForeColour[2]), 255);
    }

    void spaceOrEnterOnSubmitSaves_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void spaceOrEnterOnSubmitSaves() {
        QFETCH(int, key);
        Editor e;
        e.type("txtTeamName", "Keyed In");
        e.get("cmdSubmit")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e.get("cmdSubmit"), Qt::Key(key));
        QVERIFY(e.messages.asked.empty());
        QCOMPARE(e.caption("lblTeamName(1)"), QString("Keyed In"));
        QCOMPARE(QString::fromStdString(
                     displayName(readTeamRecord(e.data.folder.path(), "International", 1, 1))),
                 QString("Keyed In"));
    }

    void aFailedCheckKeepsWhatWasTyped() {
        Editor e;
        const auto before = e.data.snapshot();
        e.type("txtTeamName", "A name far too long for it");
        e.type("txtSkill", "abc");
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QCOMPARE(e.messages.errors(), std::vector<std::string>{TeamEditor::kNameLengthMessage});
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("A name far too long for it"));
        QCOMPARE(e.caption("lblTeamName(1)"), QString("C1D1T1"));
        QVERIFY(e.data.snapshot() == before);
    }

    void theGameSeesTheEditedTeam() {
        Editor e;
        // Team selection opens on the second division.
        e.get<QComboBox>("cmbDivision")->setCurrentIndex(1);
        emit e.get<QComboBox>("cmbDivision")->activated(1);
        QTest::mouseClick(e.get("lblTeamName(3)"), Qt::LeftButton);
        e.type("txtTeamName", "Riverside");
        e.type("txtBackColour(1)", "1");
        e.type("txtBackColour(2)", "2");
        e.type("txtBackColour(3)", "3");
        QTest::mouseClick(e.get("cmdSubmit"), Qt::LeftButton);
        QVERIFY(e.messages.asked.empty());

        e.data.folder.write("Files/temp.kdk", "\"Friendly\"\r\n");
        RecordingMessages gameMessages;
        TeamSelection selection(e.data.folder.path(), "Friendly", {}, gameMessages);
        selection.Load();
        QCOMPARE(selection.CurrentDivision(), 2);
        QCOMPARE(QString::fromStdString(selection.view().lblTeam[3].caption), QString("Riverside"));
        QCOMPARE(selection.view().lblTeam[3].backColour, colourValue(1, 2, 3));
        // The match reads it by the fixed rule of country 1.
        QCOMPARE(
            QString::fromStdString(displayName(readTeamRecord(e.data.folder.path(), {1, 2, 3}))),
            QString("Riverside"));
    }

    void withoutAMasterListTheEditorSaysSoAndCloses() {
        EditorFolder data;
        std::filesystem::remove(data.folder.path() / "Files" / "master.kdk");
        RecordingMessages messages;
        ShellState shell;
        FrmTeamEdit window(shell, data.folder.path(), messages);
        QVERIFY(!window.startUp());
        const std::vector<std::string> errors = messages.errors();
        QVERIFY(!errors.empty());
        QVERIFY(QString::fromStdString(errors.back()).contains("master.kdk"));
    }

    // Regression: a colour error closed with Enter came straight back. The
    // box opened while the mouse held Submit; Enter closed it on its press,
    // and its release reached Submit as a click. No key release that went
    // down on a message box may act afterwards, whichever way Submit was
    // asked for.
    void aColourErrorClosedWithEnterShowsOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse on Submit") << "mouse";
        QTest::newRow("Enter in the box") << "enter in box";
        QTest::newRow("Enter on Submit") << "enter on submit";
    }
    void aColourErrorClosedWithEnterShowsOnce() {
        QFETCH(QString, how);
        MessageBoxes boxes;
        Editor e(Editor::standardCountries(), &boxes);
        boxes.setParent(e.window.get());
        e.type("txtBackColour(1)", "999");
        const auto before = e.data.snapshot();
        BoxCloser closer;
        auto* submit = e.get<HoverCommand>("cmdSubmit");
        if (how == "mouse") {
            closer.releaseMouseOn = submit;
            QTest::mousePress(submit, Qt::LeftButton);
        } else if (how == "enter in box") {
            QTest::keyPress(e.get("txtBackColour(1)"), Qt::Key_Return);
        } else {
            submit->setFocus(Qt::TabFocusReason);
            closer.texts.clear(); // leaving the box by Tab has shown it once already
            QTest::keyPress(submit, Qt::Key_Return);
            QTest::keyRelease(submit, Qt::Key_Return);
        }
        QTRY_COMPARE(closer.texts.size(), qsizetype(1));
        // The Enter that closed the box comes up where the focus is now.
        QTest::qWait(20);
        QWidget* focus =
            QApplication::focusWidget() ? QApplication::focusWidget() : e.window->focusWidget();
        QVERIFY(focus);
        QTest::keyRelease(focus, Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(closer.texts, QStringList{QString::fromLatin1(TeamEditor::kColourMessage)});
        QVERIFY(e.data.snapshot() == before);
    }

    // A team chosen and edited with keys alone: Tab to the list, the arrows
    // move the selection as a click does, Enter in a box submits.
    void aTeamEditedByKeyboardAlone() {
        Editor e;
        QWidget* window = e.window.get();
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(window->windowHandle(), k, mods);
        };
        auto keys = [&](const QString& text) {
            for (const QChar c : text)
                QTest::keyClick(window->windowHandle(), c.toLatin1());
        };
        QCOMPARE(e.focused(), QString("cmbCountry"));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(e.focused(), QString("lblTeamName_1"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(e.focused(), QString("lblTeamName_3"));
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T3"));
        key(Qt::Key_Up);
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T2"));
        key(Qt::Key_End);
        QCOMPARE(e.get<QLineEdit>("txtTeamName")->text(), QString("C1D1T10"));
        key(Qt::Key_Tab);
        QCOMPARE(e.focused(), QString("txtTeamName"));
        key(Qt::Key_A, Qt::ControlModifier);
        keys("Keyed Town");
        key(Qt::Key_Tab);
        key(Qt::Key_A, Qt::ControlModifier);
        keys("88");
        key(Qt::Key_Return);
        QVERIFY(e.messages.asked.empty());
        QCOMPARE(e.caption("lblTeamName(10)"), QString("Keyed Town"));
        QCOMPARE(e.caption("lblSkill(10)"), QString("88"));
        // Shift+Tab comes back to the list on the team being edited.
        for (int i = 0; i < 2; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(e.focused(), QString("lblTeamName_10"));
        const TeamRecord saved = readTeamRecord(e.data.folder.path(), "International", 1, 10);
        QCOMPARE(QString::fromStdString(saved.TeamName).trimmed(), QString("Keyed Town"));
        QCOMPARE(int(saved.TeamSkill), 88);
        // Ctrl+Q closes the editor as its close box does.
        key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
    }

    // What a screen reader finds: every control the keyboard reaches has a
    // role and a name; the team rows say which team is being edited.
    void everyReachableControlHasARoleAndAName() {
        Editor e;
        const QStringList faults = unnamedControls(e.window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(e.get("lblTeamName(1)"));
        QCOMPARE(row->text(QAccessible::Name), QString("C1D1T1, skill 41"));
        QVERIFY(row->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(e.get("lblTeamName(2)"))->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(e.get("txtBackColour(2)"))
                     ->text(QAccessible::Name),
                 QString("Back Colour, Green (0-255)"));
    }
};

QTEST_MAIN(EditorScreenTest)
#include "editor_screen_test.moc"
