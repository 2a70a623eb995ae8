#!/usr/bin/python3
"""Prints what a Linux screen reader sees of the game: the accessible tree of
the title and of the match, as the accessibility bus hands it over.

It walks the game from the title to a running match by the screen reader's
own press action on the buttons and choices it finds by name (no mouse, no
keys), printing each window's tree: every object with its role, its name
and its states. Started by bench/accessibility_xvfb.sh."""

import sys
import time

import pyatspi
from gi.repository import GLib

SHOWN_STATES = [
    ("focusable", pyatspi.STATE_FOCUSABLE),
    ("focused", pyatspi.STATE_FOCUSED),
    ("checkable", pyatspi.STATE_CHECKABLE),
    ("checked", pyatspi.STATE_CHECKED),
    ("pressed", pyatspi.STATE_PRESSED),
]


def game():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower().startswith("kickdeck"):
                return app
        time.sleep(0.1)
    sys.exit("Error: the game did not appear on the accessibility bus")


def window(title):
    for _ in range(100):
        for win in game():
            if win is not None and win.name == title:
                return win
        time.sleep(0.1)
    sys.exit("Error: no window named %r" % title)


def states(obj):
    s = obj.getState()
    words = [word for word, state in SHOWN_STATES if s.contains(state)]
    if not s.contains(pyatspi.STATE_ENABLED) and obj.getRole() != pyatspi.ROLE_FRAME:
        words.append("disabled")
    return words


def walk(obj, depth=0, out=None):
    """Every showing object below obj, depth first."""
    if out is None:
        out = []
    for child in obj:
        if child is None:
            continue
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append((depth, child))
        walk(child, depth + 1, out)
    return out


def show(title):
    win = window(title)
    print("== %s (%s)" % (win.name, win.getRoleName()))
    for depth, obj in walk(win):
        name = obj.name or ""
        extra = states(obj)
        print("%s%-12s %s%s" % ("  " * depth, obj.getRoleName(), repr(name),
                                ("  [" + ", ".join(extra) + "]") if extra else ""))
    print()
    return win


def press(win, name):
    for _, obj in walk(win):
        if obj.name == name:
            action = obj.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click"):
                    action.doAction(i)
                    time.sleep(0.6)
                    return
    sys.exit("Error: nothing named %r to press in %r" % (name, win.name))


def listen(seconds, action):
    """The events the game sends while `action` runs and for `seconds` after:
    what a screen reader would speak without the player moving the focus."""
    heard = []

    def note(event):
        try:
            name = event.source.name
            role = event.source.getRoleName()
        except Exception:  # the object may be gone already
            name, role = "?", "?"
        if event.type.startswith("object:property-change:accessible-name") or \
                event.type.startswith("object:announcement") or \
                event.type.startswith("object:state-changed:showing") and role == "alert" or \
                "alert" in event.type:
            heard.append("%-45s %-12s %r" % (event.type, role, name))

    kinds = ["object:property-change:accessible-name", "object:announcement",
             "object:state-changed:showing", "window:create"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(note, kind)
    loop = GLib.MainLoop()
    GLib.idle_add(lambda: (action(), False)[1])
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(note, kind)
    return heard


def main():
    title = show("KICKDECK 2004")
    press(title, "Friendly Match")
    select = show("Team Select")
    # The first two teams of the division on show: one for the computer,
    # the other clicked twice for a human.
    teams = [obj for _, obj in walk(select) if obj.getRoleName() == "check box"]
    names = [t.name for t in teams[:2]]
    press(select, names[0])
    press(select, names[1])
    press(select, names[1] + ", computer controlled")
    show("Team Select")
    press(select, "Continue")
    match = show("Match Day")
    # The kick-off button reads "Continue" until the match has started.
    heard = listen(4, lambda: press(match, "Continue"))
    match = show("Match Day")
    print("== Heard at the kick-off")
    for line in heard:
        print(line)
    print()
    # A card turned by the screen reader's press (on the human's turn; on
    # the computer's the press does nothing and the computer plays).
    heard = listen(5, lambda: press(match, "Card 1, face down"))
    print("== Heard as card 1 is pressed and play goes on")
    for line in heard:
        print(line)
    print()


if __name__ == "__main__":
    main()
