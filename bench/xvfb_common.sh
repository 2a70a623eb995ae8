# Shared by the Xvfb play scripts, sourced with their arguments:
#   BUILD_DIR GAME_DIR OUT [DISPLAY_NUMBER]
# and the display number to use when none is given in $default_display.
# Checks the tools, sets build, game, out and work (a scratch copy of
# GAME_DIR, so the delivered folder is left as it was), starts Xvfb on
# DISPLAY (its pid in xvfb) once it answers, and defines shot NAME, a
# screenshot of the whole display as OUT/NAME.png. xvfb_finish stops Xvfb
# and removes the scratch copy.
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "Error: $tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
build=$(cd "$1" && pwd)
game=$(cd "$2" && pwd)
out=$3
mkdir -p "$out"
work=$(mktemp -d)
cp -r "$game"/. "$work"/

export DISPLAY=:${4:-$default_display}
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done

shot() { import -window root "$out/$1.png" 2>/dev/null; }

xvfb_finish() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
