#!/bin/bash
# What a Linux screen reader sees of the game: starts it under Xvfb with its
# own session bus and the accessibility bus (at-spi2-core), then prints the
# accessible tree of the title and of the match, from the title to a kicked
# off friendly by the screen reader's own press actions (python3-pyatspi).
#
#   bench/accessibility_xvfb.sh BUILD_DIR GAME_DIR OUT [DISPLAY_NUMBER]
#
# The printout goes to stdout and to OUT/accessible-tree.txt, with a
# screenshot of each screen it passed. GAME_DIR is copied, so the delivered
# folder is left as it was.
set -u
default_display=92
source "$(dirname "$0")/xvfb_common.sh"
for tool in dbus-launch /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "Error: $tool is missing (apt-get install dbus-x11 at-spi2-core python3-pyatspi)" >&2; xvfb_finish; exit 2; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "Error: python3-pyatspi is missing" >&2; xvfb_finish; exit 2; }

# A session bus of our own, so nothing of the desktop this runs on is read.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
(cd "$work" && exec "$build/src/app/kickdeck") >/dev/null 2>&1 &
player=$!
sleep 2
shot "a11y-title"
/usr/bin/python3 "$(dirname "$0")/accessibility_tree.py" | tee "$out/accessible-tree.txt"
status=${PIPESTATUS[0]}
shot "a11y-match"

kill "$player" "$bus" "$DBUS_SESSION_BUS_PID" 2>/dev/null
wait "$player" "$bus" 2>/dev/null
xvfb_finish
exit "$status"
