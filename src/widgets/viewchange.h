#pragma once

#include <cstddef>

namespace kickdeck {

// One render of a screen's view: the view now and the one drawn last time,
// or none when everything is to be drawn (the first render, or a forced
// one). A screen asks for a part by member and index, "lblScore, side 2",
// and draws it only when it changed:
//
//   const ViewChange<MatchView> change(view, before);
//   applyLabelView(lblScore_[s], change, &MatchView::lblScore, s);
//   if (change.changed(&MatchView::shpBigScreen))
//       shpBigScreen_->setFillColor(view.shpBigScreen);
template <class View> class ViewChange {
  public:
    ViewChange(const View& now, const View* before) : now_(now), before_(before) {}

    // True when there is nothing to compare with: every part is drawn.
    bool all() const { return before_ == nullptr; }

    template <class Field, class... Index>
    const auto& now(Field View::*field, Index... index) const {
        return part(now_.*field, index...);
    }

    // The same part as drawn last time, or null when everything is drawn.
    template <class Field, class... Index> auto was(Field View::*field, Index... index) const {
        return before_ ? &part(before_->*field, index...) : nullptr;
    }

    template <class Field, class... Index> bool changed(Field View::*field, Index... index) const {
        return !before_ || part(before_->*field, index...) != part(now_.*field, index...);
    }

  private:
    template <class T> static const T& part(const T& whole) { return whole; }
    template <class T, class I, class... Rest>
    static const auto& part(const T& whole, I index, Rest... rest) {
        return part(whole[static_cast<std::size_t>(index)], rest...);
    }

    const View& now_;
    const View* before_;
};

} // namespace kickdeck
