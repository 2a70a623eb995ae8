#!/usr/bin/env bash
# Start-up of the game to its title screen against a minimal Qt window (one
# QWidget, same build): time until the first window has painted, and
# resident memory at that moment, as medians over several alternating runs
# in one X session. Fails when the game needs more than 1.5 x the minimal
# window's time or 1.6 x its memory. Then times "Continue" on team selection
# until the match has painted, which must stay under 100 ms.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 15)
#
# Without a display it runs itself again under xvfb-run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
game="$build/src/app/kickdeck"
minimal="$build/src/app/kickdeck_startup_minimal"
continue_timing="$build/tests/app/kickdeck_continue_timing"

for program in "$game" "$minimal" "$continue_timing"; do
  if [ ! -x "$program" ]; then
    echo "Error: $program is missing; build the targets kickdeck, kickdeck_startup_minimal and kickdeck_continue_timing" >&2
    exit 2
  fi
done
if [ ! -d "$build/game/Files" ]; then
  echo "Error: $build/game is not a game folder; build the target gamefolder" >&2
  exit 2
fi

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

# One run: prints "milliseconds kilobytes".
measure() {
  local out
  out=$(cd "$build/game" && KICKDECK_STARTUP_PROBE=$(date +%s%N) "$1" 2>/dev/null)
  local ms=${out#*startup_ms=}
  ms=${ms%% *}
  local kb=${out#*rss_kb=}
  echo "$ms $kb"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

# Warm the file cache and the font cache first.
measure "$minimal" >/dev/null
measure "$game" >/dev/null

min_ms=() min_kb=() game_ms=() game_kb=()
for ((i = 0; i < runs; i++)); do
  read -r ms kb < <(measure "$minimal"); min_ms+=("$ms"); min_kb+=("$kb")
  read -r ms kb < <(measure "$game"); game_ms+=("$ms"); game_kb+=("$kb")
done

m_ms=$(printf '%s\n' "${min_ms[@]}" | median)
m_kb=$(printf '%s\n' "${min_kb[@]}" | median)
g_ms=$(printf '%s\n' "${game_ms[@]}" | median)
g_kb=$(printf '%s\n' "${game_kb[@]}" | median)

c_out=$("$continue_timing" "$build/game" "$runs" 2>/dev/null)
c_ms=${c_out#*continue_ms=}

awk -v mms="$m_ms" -v mkb="$m_kb" -v gms="$g_ms" -v gkb="$g_kb" -v cms="$c_ms" -v runs="$runs" 'BEGIN {
  tr = gms / mms; mr = gkb / mkb
  printf "runs: %d each, medians\n", runs
  printf "minimal window: %8.1f ms  %8d kB\n", mms, mkb
  printf "title screen:   %8.1f ms  %8d kB\n", gms, gkb
  printf "time ratio:   %.2f (limit 1.50)\n", tr
  printf "memory ratio: %.2f (limit 1.60)\n", mr
  printf "team selection to match: %.1f ms (limit 100)\n", cms
  exit (tr <= 1.5 && mr <= 1.6 && cms < 100) ? 0 : 1
}'
