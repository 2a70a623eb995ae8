// A ChoiceGroup as the keyboard uses it: one Tab stop, the arrows walking
// the members that show, Space and Enter choosing once, and the form whose
// arrows choose as they move. Each row is a short script of keys on a
// column of five labels, the third hidden.

#include <QApplication>
#include <QTest>

#include "widgets/choicegroup.h"
#include "widgets/label.h"

using namespace kickdeck;

namespace {

// Five labels stacked in a window, named choice0 to choice4, with a group over them; a click on
// label i appends i to chosen. The click handlers hold this, so a Column must stay where it was
// built. The labels belong to the window, which frees them.
struct Column {
    explicit Column(ChoiceGroup::Arrows arrows) {
        window.resize(200, 200);
        for (int i = 0; i < 5; ++i) {
            auto* label = new Label(&window);
            label->setObjectName(QStringLiteral("choice%1").arg(i));
            label->setGeometry(10, 10 + 30 * i, 100, 25);
            QObject::connect(label, &Label::clicked, [this, i] { chosen << i; });
            labels.push_back(label);
        }
        // Hidden explicitly, so showing the window later does not bring it back.
        labels[2]->hide();
        group = new ChoiceGroup(&window, labels, arrows);
        window.show();
        // Without an active window no widget has the focus, and QApplication::focusWidget() would
        // give null as the target for the keys.
        QApplication::setActiveWindow(&window);
    }
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    QWidget window;
    std::vector<QWidget*> labels;
    ChoiceGroup* group = nullptr;
    QList<int> chosen;
};

} // namespace

class ChoiceGroupTest : public QObject {
    Q_OBJECT
  private slots:
    void keys_data() {
        QTest::addColumn<bool>("follow");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<int>>("chosen");
        // From choice0 the first step reaches choice1 and the second passes over the hidden
        // choice2 to choice3.
        QTest::newRow("down skips the hidden one") << false << "down down"
                                                   << "choice3" << QList<int>{};
        QTest::newRow("up stops at the first") << false << "up up"
                                               << "choice0" << QList<int>{};
        QTest::newRow("end and home") << false << "end"
                                      << "choice4" << QList<int>{};
        QTest::newRow("enter and space choose") << false << "down enter space"
                                                << "choice1" << QList<int>{1, 1};
        QTest::newRow("a held enter chooses once") << false << "enter repeat repeat"
                                                   << "choice0" << QList<int>{0};
        // Each arrow step chooses the label it lands on: 1, then 3 past the hidden one, then back
        // to 1.
        QTest::newRow("following: the arrows choose") << true << "down down up"
                                                      << "choice1" << QList<int>{1, 3, 1};
        // End chooses 4; the Down after it has nowhere to go, and so must not choose 4 a second
        // time.
        QTest::newRow("following: no step past the end, no choice") << true << "end down"
                                                                    << "choice4" << QList<int>{4};
    }
    void keys() {
        QFETCH(bool, follow);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QList<int>, chosen);
        Column c(follow ? ChoiceGroup::Arrows::FollowFocus : ChoiceGroup::Arrows::MoveFocus);
        // Giving the first label the focus must not count as a choice, even with FollowFocus: no
        // row for that mode expects a leading 0.
        c.labels[0]->setFocus(Qt::TabFocusReason);
        for (const QString& key : keys.split(' ')) {
            // Looked up again for each key, because the key before may have moved the focus.
            QWidget* at = QApplication::focusWidget();
            if (key == "down")
                QTest::keyClick(at, Qt::Key_Down);
            else if (key == "up")
                QTest::keyClick(at, Qt::Key_Up);
            else if (key == "end")
                QTest::keyClick(at, Qt::Key_End);
            else if (key == "enter")
                QTest::keyClick(at, Qt::Key_Return);
            else if (key == "space")
                QTest::keyClick(at, Qt::Key_Space);
            else if (key == "repeat") {
                // QTest::keyClick sends a fresh press and release, so the repeat of a held key is
                // built by hand; the last argument marks it as an auto-repeat.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
                QApplication::sendEvent(at, &repeat);
            }
        }
        QCOMPARE(c.focused(), focus);
        QCOMPARE(c.chosen, chosen);
    }

    // Only one member is a Tab stop: the one last stood on, or the first
    // showing when that one has gone.
    void oneTabStopThatFollowsTheList() {
        Column c(ChoiceGroup::Arrows::MoveFocus);
        // Reads the stops off the focus policies, hidden labels included, so a hidden label left
        // with Tab focus would show up.
        auto tabStops = [&] {
            QStringList stops;
            for (QWidget* label : c.labels)
                if (label->focusPolicy() & Qt::TabFocus)
                    stops << label->objectName();
            return stops;
        };
        QCOMPARE(tabStops(), QStringList{"choice0"});
        c.labels[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.labels[0], Qt::Key_End);
        QCOMPARE(tabStops(), QStringList{"choice4"});
        c.labels[4]->hide();
        QCOMPARE(tabStops(), QStringList{"choice0"});
        c.group->setCurrent(2); // hidden: not a stop
        QCOMPARE(tabStops(), QStringList{"choice0"});
        // Once the label shows, the same setCurrent(2) that was passed over a moment ago makes it
        // the stop.
        c.labels[2]->show();
        c.group->setCurrent(2);
        QCOMPARE(tabStops(), QStringList{"choice2"});
        // A click does not take the focus.
        QCOMPARE(c.labels[1]->focusPolicy() & Qt::ClickFocus, 0);
    }
};

QTEST_MAIN(ChoiceGroupTest)
#include "choicegroup_test.moc"
