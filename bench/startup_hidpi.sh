#!/usr/bin/env bash
# Start-up of the game to its title screen on a high-resolution screen
# (QT_SCALE_FACTOR=2, where every picture is its 2x copy) against the same
# game at 1x, as medians over several alternating runs in one X session.
# Fails when the title at 2x needs more than 1.3 x the time of the title at
# 1x; prints the memory of both as well.
#
#   bench/startup_hidpi.sh [BUILD_DIR] [RUNS]     (defaults: build, 15)
#
# Without a display it runs itself again under xvfb-run, on a screen large
# enough for the window at 2x.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
source "$root/bench/startup_common.sh"
game="$build/src/app/kickdeck"
startup_require "$game" -- kickdeck

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec xvfb-run -a -s "-screen 0 2560x1600x24" "$0" "$build" "$runs"
fi

startup_measure env QT_SCALE_FACTOR=1 "$game" >/dev/null
startup_measure env QT_SCALE_FACTOR=2 "$game" >/dev/null
plain_ms=() plain_kb=() sharp_ms=() sharp_kb=()
for ((i = 0; i < runs; i++)); do
  read -r ms kb < <(startup_measure env QT_SCALE_FACTOR=1 "$game"); plain_ms+=("$ms"); plain_kb+=("$kb")
  read -r ms kb < <(startup_measure env QT_SCALE_FACTOR=2 "$game"); sharp_ms+=("$ms"); sharp_kb+=("$kb")
done
p_ms=$(printf '%s\n' "${plain_ms[@]}" | startup_median)
p_kb=$(printf '%s\n' "${plain_kb[@]}" | startup_median)
s_ms=$(printf '%s\n' "${sharp_ms[@]}" | startup_median)
s_kb=$(printf '%s\n' "${sharp_kb[@]}" | startup_median)

awk -v pms="$p_ms" -v pkb="$p_kb" -v sms="$s_ms" -v skb="$s_kb" -v runs="$runs" 'BEGIN {
  tr = sms / pms
  printf "runs: %d each, medians\n", runs
  printf "title screen at 1x: %8.1f ms  %8d kB\n", pms, pkb
  printf "title screen at 2x: %8.1f ms  %8d kB\n", sms, skb
  printf "time ratio:   %.2f (limit 1.30)\n", tr
  exit (tr <= 1.3) ? 0 : 1
}'
