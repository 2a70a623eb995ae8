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
source "$root/bench/startup_common.sh"
game="$build/src/app/kickdeck"
minimal="$build/src/app/kickdeck_startup_minimal"
continue_timing="$build/tests/app/kickdeck_continue_timing"
startup_require "$game" "$minimal" "$continue_timing" -- \
  kickdeck, kickdeck_startup_minimal and kickdeck_continue_timing

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

startup_compare "$minimal" "$game"

c_out=$("$continue_timing" "$build/game" "$runs" 2>/dev/null)
c_ms=${c_out#*continue_ms=}

awk -v mms="$m_ms" -v mkb="$m_kb" -v gms="$p_ms" -v gkb="$p_kb" -v cms="$c_ms" -v runs="$runs" 'BEGIN {
  tr = gms / mms; mr = gkb / mkb
  printf "runs: %d each, medians\n", runs
  printf "minimal window: %8.1f ms  %8d kB\n", mms, mkb
  printf "title screen:   %8.1f ms  %8d kB\n", gms, gkb
  printf "time ratio:   %.2f (limit 1.50)\n", tr
  printf "memory ratio: %.2f (limit 1.60)\n", mr
  printf "team selection to match: %.1f ms (limit 100)\n", cms
  exit (tr <= 1.5 && mr <= 1.6 && cms < 100) ? 0 : 1
}'
