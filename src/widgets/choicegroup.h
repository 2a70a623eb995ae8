#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace kickdeck {

// Choices that the mouse clicks and that are drawn as labels or pictures
// (the teams and divisions of team selection, the championship pictures,
// the editor's team rows, the card places), made one stop of the Tab order
// for the keyboard. The arrow keys move among the members that are showing
// (Left and Right in their order, Up and Down to the nearest one above or
// below, so a grid of cards is walked by rows), Home and End go to the ends,
// and Space or Enter do what a click on the member does. In the `FollowFocus` form the arrows
// choose as they move, as a click would (a list whose selection is the place you stand on).
//
// Only the current member takes the focus from Tab; the others take it
// only from the arrows, and no member takes it from a click, so a mouse
// player sees nothing new. Members are Label or ImageBox (anything with a
// click() slot), in the order the screen shows them.
class ChoiceGroup : public QObject {
    Q_OBJECT
  public:
    enum class Arrows { MoveFocus, FollowFocus };

    ChoiceGroup(QObject* owner, std::vector<QWidget*> members, Arrows arrows = Arrows::MoveFocus);

    const std::vector<QPointer<QWidget>>& members() const { return members_; }
    // The member Tab comes to; -1 when none is showing.
    int current() const { return current_; }
    // Makes `index` the member Tab comes to (a click chose it, the screen
    // opened on it). The focus stays where it is.
    void setCurrent(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int indexOf(const QObject* member) const;
    bool usable(int index) const;
    int step(int from, int direction) const;
    int stepVertically(int from, int direction) const;
    void moveTo(int index);
    void syncTabStop();

    std::vector<QPointer<QWidget>> members_;
    Arrows arrows_;
    int current_ = -1;
};

} // namespace kickdeck
