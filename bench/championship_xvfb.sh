#!/bin/bash
# Plays championships on the real screens under Xvfb, as a player with the
# mouse and keyboard would:
#
#   1. the finals (16 teams), groups randomized, with the first team on show
#      played by the player, from the title to "End Tournament" and the
#      title again; every match of the player's team is played with P on
#      each of its turns and a click on the kick-off button between periods;
#      when the player's team goes out, the question is answered No;
#   2. qualifying and finals (51 teams): its fixture pages walked with Down
#      and Up, then "Quit To Main Menu" and "Quit".
#
# Screenshots go to OUT: the championship screen after every press, the
# match now and then, the champion, and each page of the qualifying list.
#
#   bench/championship_xvfb.sh BUILD_DIR GAME_DIR OUT [DISPLAY_NUMBER]
#
# GAME_DIR is copied, so the delivered folder is left as it was.
set -u
default_display=92
source "$(dirname "$0")/xvfb_common.sh"
(cd "$work" && exec "$build/src/app/kickdeck") &
player=$!

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
waitfor() {
  for _ in $(seq 50); do
    w=$(window "$1") && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}
# A click at a point of a window's client area.
at() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.4
}

title=$(waitfor 'KICKDECK 2004') || { echo "no title screen"; exit 1; }
shot "00-title"
at "$title" 282 520                        # Start VALO 2004
select=$(waitfor 'Tournament Select') || { echo "no select screen"; exit 1; }
at "$select" 56 255                        # the randomize box
shot "01-select"
at "$select" 75 137                        # the finals
teams=$(waitfor 'Team Select') || { echo "no team selection"; exit 1; }
at "$teams" 675 219                        # the first team on show: the player's
shot "02-teamselect"
at "$teams" 752 541                        # Continue
champ=$(waitfor 'VALO 2004') || { echo "no championship screen"; exit 1; }
shot "03-championship"

step=0
presses=0
matches=0
inmatch=0
while kill -0 "$player" 2>/dev/null && [ $step -lt 20000 ]; do
  step=$((step + 1))
  if box=$(window Error) && [ -n "$box" ]; then
    shot "$(printf 'e%05d' $step)-error"
    xdotool windowfocus --sync "$box" key Return
    continue
  fi
  if pen=$(window 'Penalty Kick!') && [ -n "$pen" ]; then
    xdotool windowfocus --sync "$pen" 2>/dev/null
    sleep "0.$((RANDOM % 9 + 1))"
    xdotool key --window "$pen" space 2>/dev/null
    sleep 0."$((RANDOM % 9 + 1))"
    xdotool key --window "$pen" space 2>/dev/null
    sleep 3
    continue
  fi
  if match=$(window 'Match Day') && [ -n "$match" ]; then
    [ $inmatch -eq 0 ] && { matches=$((matches + 1)); inmatch=1; shot "$(printf 'm%02d-a-opened' $matches)"; }
    xdotool windowfocus --sync "$match" 2>/dev/null
    at "$match" 406 536                    # the kick-off button, when it shows
    xdotool key p
    sleep 0.3
    [ $((step % 40)) -eq 0 ] && shot "$(printf 'm%02d-%05d' $matches $step)"
    continue
  fi
  # The question when the player's team is out has the screen's title too:
  # No, and the script presses on through every fixture as before.
  if [ "$(xdotool search --onlyvisible --name '^VALO 2004$' 2>/dev/null | wc -l)" -ge 2 ]; then
    shot "$(printf 'q%05d-out' $step)"
    xdotool key n
    sleep 0.4
    continue
  fi
  if champ=$(window 'VALO 2004') && [ -n "$champ" ]; then
    [ $inmatch -eq 1 ] && { inmatch=0; shot "$(printf 'm%02d-b-result' $matches)"; }
    presses=$((presses + 1))
    shot "$(printf 'c%04d' $presses)"
    at "$champ" 501 548                    # Play Next Match, and its later captions
    continue
  fi
  if t=$(window 'KICKDECK 2004') && [ -n "$t" ]; then
    break                                  # "End Tournament" led back to the title
  fi
  sleep 0.3
done
last=$(ls "$out"/c*.png 2>/dev/null | tail -1)
[ -n "$last" ] && cp "$last" "$out/10-champion.png"
echo "finals: $presses presses, $matches matches played, back on the title: $([ -n "$(window 'KICKDECK 2004')" ] && echo yes || echo no)"

# The qualifying pages.
title=$(waitfor 'KICKDECK 2004') || { echo "no title screen"; exit 1; }
at "$title" 282 520
select=$(waitfor 'Tournament Select') || exit 1
at "$select" 228 137                       # qualifying and finals
teams=$(waitfor 'Team Select') || exit 1
at "$teams" 752 541
champ=$(waitfor 'VALO 2004') || { echo "no championship screen"; exit 1; }
shot "20-qualifying-page1"
at "$champ" 406 441; shot "21-qualifying-page2"   # Down
at "$champ" 406 441; shot "22-qualifying-page3"
at "$champ" 406 441; shot "23-qualifying-page3-again"
at "$champ" 406 414; shot "24-qualifying-page2"   # Up
at "$champ" 406 414; shot "25-qualifying-page1"
at "$champ" 405 521; shot "26-qualifying-groups"  # View Groups
at "$champ" 723 265; shot "27-qualifying-group2"  # Next
at "$champ" 309 548                               # Quit To Main Menu
title=$(waitfor 'KICKDECK 2004') && shot "28-title-again"
at "$title" 728 550                               # Quit
sleep 1
echo "qualifying walked; the game ended: $(kill -0 $player 2>/dev/null && echo no || echo yes)"
kill "$player" 2>/dev/null
xvfb_finish
