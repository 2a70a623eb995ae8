#!/usr/bin/env bash
# Start-up of the team editor to its painted window, lists filled, against a
# minimal Qt window showing one line of text (same build): time until the
# first window has painted and resident memory at that moment, as medians
# over several alternating runs in one X session. Fails when the editor
# needs more than 1.2 x the minimal window's time.
#
#   bench/editor_startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 15)
#
# Without a display it runs itself again under xvfb-run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
editor="$build/src/editor/ui/kickdeckedit"
minimal="$build/bench/kickdeckedit_startup_minimal"

for program in "$editor" "$minimal"; do
  if [ ! -x "$program" ]; then
    echo "Error: $program is missing; build the targets kickdeckedit and kickdeckedit_startup_minimal" >&2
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

# One run: prints "milliseconds kilobytes". The editor only reads until
# Submit, so the delivered game folder is safe to start it in.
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
measure "$editor" >/dev/null

min_ms=() min_kb=() ed_ms=() ed_kb=()
for ((i = 0; i < runs; i++)); do
  read -r ms kb < <(measure "$minimal"); min_ms+=("$ms"); min_kb+=("$kb")
  read -r ms kb < <(measure "$editor"); ed_ms+=("$ms"); ed_kb+=("$kb")
done

m_ms=$(printf '%s\n' "${min_ms[@]}" | median)
m_kb=$(printf '%s\n' "${min_kb[@]}" | median)
e_ms=$(printf '%s\n' "${ed_ms[@]}" | median)
e_kb=$(printf '%s\n' "${ed_kb[@]}" | median)

awk -v mms="$m_ms" -v mkb="$m_kb" -v ems="$e_ms" -v ekb="$e_kb" -v runs="$runs" 'BEGIN {
  tr = ems / mms; mr = ekb / mkb
  printf "runs: %d each, medians\n", runs
  printf "minimal window, one line: %8.1f ms  %8d kB\n", mms, mkb
  printf "team editor:              %8.1f ms  %8d kB\n", ems, ekb
  printf "time ratio:   %.2f (limit 1.20)\n", tr
  printf "memory ratio: %.2f\n", mr
  exit (tr <= 1.2) ? 0 : 1
}'
