#pragma once

class QWidget;

namespace kickdeck {

// Focus rectangles are keyboard cues. A window shows them once the player
// has moved the focus with Tab or Shift+Tab in it, and from then on for as
// long as it is open, as desktop dialogs do. Until then a control that takes
// the focus from a click, from the window opening or from the focused
// control being hidden draws no dotted rectangle, so none sits on a command
// button in the middle of play.
bool keyboardCuesShown(const QWidget* widget);

// Turns the cues on for the window of `widget` and repaints it.
void showKeyboardCues(QWidget* widget);

// Starts watching the keyboard for Tab and Shift+Tab (once per application;
// the self-drawn controls call it as they are made).
void watchKeyboardCues();

} // namespace kickdeck
