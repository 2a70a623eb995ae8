/*
 * Makes a set of clickable widgets behave as one keyboard stop. The group filters its members'
 * events: a key press is turned into a target index by step or stepVertically, and moveTo puts the
 * focus there. The shared state is current_, which syncTabStop turns into focus policies, so code
 * that changes current_ must run syncTabStop afterwards. Choosing is done by invoking the member's
 * click slot by name, so keyboard and mouse take the same path.
 */
#include "widgets/choicegroup.h"

#include <cstdlib>

#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

#include "widgets/accessibility.h"
#include "widgets/keyboardcues.h"

namespace kickdeck {

ChoiceGroup::ChoiceGroup(QObject* owner, std::vector<QWidget*> members, Arrows arrows)
    : QObject(owner), arrows_(arrows) {
    members_.reserve(members.size());
    for (QWidget* member : members) {
        members_.emplace_back(member);
        member->setFocusPolicy(Qt::NoFocus);
        member->installEventFilter(this);
        setAccessibleChoice(member);
    }
    // Index 0 is only a first guess: if that member is hidden or disabled, syncTabStop moves on to
    // the first usable one.
    current_ = members_.empty() ? -1 : 0;
    syncTabStop();
}

// A destroyed member leaves a null QPointer in its slot. It matches no watched object, and the
// other indices stay as they were.
int ChoiceGroup::indexOf(const QObject* member) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i] == member)
            return static_cast<int>(i);
    return -1;
}

// Visibility is asked relative to the parent, so members count as usable even before their window
// is shown. Out-of-range indices and destroyed members give false.
bool ChoiceGroup::usable(int index) const {
    if (index < 0 || index >= static_cast<int>(members_.size()))
        return false;
    const QWidget* member = members_[static_cast<size_t>(index)];
    return member && member->isVisibleTo(member->parentWidget()) && member->isEnabled();
}

// The search starts beside `from`, which may itself lie outside the list: step(-1, 1) finds the
// first usable member and step(size, -1) the last. It does not wrap round, so it gives -1 past
// either end.
int ChoiceGroup::step(int from, int direction) const {
    for (int i = from + direction; i >= 0 && i < static_cast<int>(members_.size()); i += direction)
        if (usable(i))
            return i;
    return -1;
}

int ChoiceGroup::stepVertically(int from, int direction) const {
    // The nearest member showing above or below, by where the members stand:
    // in a list that is the one before or after; in a grid (the cards) it
    // is the one in the next row. Where there is none, the order decides.
    const QRect here = members_[static_cast<size_t>(from)]->geometry();
    int best = -1;
    long bestDistance = 0;
    for (int i = 0; i < static_cast<int>(members_.size()); ++i) {
        if (i == from || !usable(i))
            continue;
        const QRect there = members_[static_cast<size_t>(i)]->geometry();
        // Multiplying by direction makes dy positive for members on the side being moved to. It
        // must exceed half this member's height, which leaves out neighbours in the same row.
        const int dy = (there.center().y() - here.center().y()) * direction;
        if (dy <= here.height() / 2)
            continue;
        const int dx = std::abs(there.center().x() - here.center().x());
        // Height counts four times as much as sideways distance. A member 100 straight below
        // scores 400 and beats one 60 below and 200 across, which scores 440. On a tie the earlier
        // index stays.
        const long distance = 4L * dy + dx;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best >= 0 ? best : step(from, direction);
}

void ChoiceGroup::setCurrent(int index) {
    if (!usable(index) || index == current_)
        return;
    current_ = index;
    syncTabStop();
}

void ChoiceGroup::syncTabStop() {
    // A current member that has gone (a shorter list) hands its place to the
    // first one showing.
    if (!usable(current_)) {
        const int first = step(-1, 1);
        if (first >= 0)
            current_ = first;
    }
    for (size_t i = 0; i < members_.size(); ++i)
        if (QWidget* member = members_[i])
            member->setFocusPolicy(static_cast<int>(i) == current_ ? Qt::TabFocus : Qt::NoFocus);
}

void ChoiceGroup::moveTo(int index) {
    if (index < 0)
        return;
    current_ = index;
    // current_ is already set when the focus arrives, so the FocusIn branch of eventFilter finds
    // nothing left to change.
    syncTabStop();
    QWidget* member = members_[static_cast<size_t>(index)];
    showKeyboardCues(member);
    member->setFocus(Qt::TabFocusReason);
    if (arrows_ == Arrows::FollowFocus)
        QMetaObject::invokeMethod(member, "click");
}

bool ChoiceGroup::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOf(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // These events can change what usable() answers, so the Tab stop is worked out again. The
    // event itself still goes on to the member.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
        syncTabStop();
        break;
    case QEvent::FocusIn:
        if (current_ != index) {
            current_ = index;
            syncTabStop();
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Alt or Meta are left to shortcuts. Shift is not tested, so Shift
        // with an arrow moves as the arrow alone does.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        switch (key->key()) {
        case Qt::Key_Left:
            // At the end of the list step gives -1 and moveTo does nothing, yet the key is still
            // consumed and does not reach the member.
            moveTo(step(index, -1));
            return true;
        case Qt::Key_Right:
            moveTo(step(index, 1));
            return true;
        case Qt::Key_Up:
            moveTo(stepVertically(index, -1));
            return true;
        case Qt::Key_Down:
            moveTo(stepVertically(index, 1));
            return true;
        case Qt::Key_Home:
            moveTo(step(-1, 1));
            return true;
        case Qt::Key_End:
            moveTo(step(static_cast<int>(members_.size()), -1));
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key chooses once: a second choice of a team would move
            // it on through its controllers.
            if (!key->isAutoRepeat() && usable(index))
                QMetaObject::invokeMethod(members_[static_cast<size_t>(index)], "click");
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kickdeck
