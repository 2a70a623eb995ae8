#!/bin/bash
# Plays one human-against-computer friendly on the real match and penalty
# screens under Xvfb, as a player at the keyboard would: P on every turn of
# the human side, a click on the kick-off button between periods, Space in
# the penalty screen, No to "Play again?". Screenshots of every penalty
# screen and of the match every few seconds go to OUT.
#
#   bench/match_screen_xvfb.sh BUILD_DIR GAME_DIR OUT [DISPLAY_NUMBER]
#
# GAME_DIR is copied, so the delivered folder is left as it was.
set -u
default_display=91
source "$(dirname "$0")/xvfb_common.sh"

# Side 1 human (division 1, team 2), side 2 computer (division 1, team 4).
printf '1,1,2,#TRUE#,0,0\r\n1,1,4,#FALSE#,0,0\r\n"Friendly",#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n0,0,#FALSE#\r\n#FALSE#,0,0\r\n' \
  > "$work/Files/Temp.kdk"
(cd "$work" && exec "$build/bench/kickdeck-match-screen-play") &
player=$!
sleep 2

shot "00-opened"
step=0
penalties=0
while kill -0 "$player" 2>/dev/null && [ $step -lt 4000 ]; do
  step=$((step + 1))
  if box=$(xdotool search --name '^Game Finished$' 2>/dev/null | head -1) && [ -n "$box" ]; then
    shot "$(printf '%04d' $step)-play-again"
    xdotool windowfocus --sync "$box" key Escape
    sleep 0.5
    continue
  fi
  if box=$(xdotool search --name '^Error$' 2>/dev/null | head -1) && [ -n "$box" ]; then
    shot "$(printf '%04d' $step)-error"
    xdotool windowfocus --sync "$box" key Return
    continue
  fi
  if pen=$(xdotool search --name '^Penalty Kick!$' 2>/dev/null | head -1) && [ -n "$pen" ]; then
    penalties=$((penalties + 1))
    xdotool windowfocus --sync "$pen" 2>/dev/null
    sleep "0.$((RANDOM % 9 + 1))"
    shot "$(printf '%04d' $step)-penalty-a"
    xdotool key --window "$pen" space 2>/dev/null
    sleep 0."$((RANDOM % 9 + 1))"
    xdotool key --window "$pen" space 2>/dev/null
    sleep 0.3
    shot "$(printf '%04d' $step)-penalty-b"
    sleep 3
    continue
  fi
  match=$(xdotool search --name '^Match Day$' 2>/dev/null | head -1)
  [ -n "$match" ] || { sleep 0.3; continue; }
  xdotool windowfocus --sync "$match" 2>/dev/null
  # The kick-off button's middle (it is hidden during a period, and nothing
  # else lies under that point).
  eval "$(xdotool getwindowgeometry --shell "$match")"
  xdotool mousemove $((X + 406)) $((Y + 536)) click 1
  sleep 0.2
  xdotool key p
  sleep 0.4
  [ $((step % 10)) -eq 0 ] && shot "$(printf '%04d' $step)-match"
done
shot "9999-end"
echo "steps $step, penalty-screen visits $penalties, player exited: $(kill -0 $player 2>/dev/null && echo no || echo yes)"
kill "$player" 2>/dev/null
xvfb_finish
