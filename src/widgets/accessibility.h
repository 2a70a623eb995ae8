#pragma once

#include <QString>

class QObject;
class QWidget;

namespace kickdeck {

// What a screen reader finds of the self-drawn controls. Qt describes its
// own widgets; HoverCommand, the picture places and the labels used as
// choices draw themselves, so they get interfaces of their own: a role, a
// name (the caption, or for a picture the accessible name the screen gives
// it, "Card 7, face down"), their state and a press action that does what a
// click does.
//
// Installed once per application; every self-drawn control calls it as it
// is made, so tests and tools need nothing extra.
void installAccessibility();

// A caption as a screen reader should say it: the "&" marks dropped, "&&"
// kept as one "&".
QString spokenCaption(const QString& caption);

// Marks a picture or label as something the player chooses: it is then a
// button to a screen reader, optionally checkable: a check box (a team,
// chosen or not) or, when `oneOfMany`, a radio button (the division on
// show among the others).
void setAccessibleChoice(QWidget* widget, bool choice = true);
void setAccessibleChecked(QWidget* widget, bool checkable, bool checked, bool oneOfMany = false);

// Tells a screen reader that what `source` says, whose name has just
// changed, is something the player should hear now (a goal, a new
// commentary line, a new turn): an alert on it, which readers speak even
// when the control does not have the focus. Call it after the change.
void announce(QWidget* source);

// Sees every announcement whether or not a screen reader is listening (Qt
// sends nothing while none is), for tests; null to stop.
using AnnouncementObserver = void (*)(QWidget* source);
void setAnnouncementObserver(AnnouncementObserver observer);

} // namespace kickdeck
