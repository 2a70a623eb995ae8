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
source "$root/bench/startup_common.sh"
editor="$build/src/editor/ui/kickdeckedit"
minimal="$build/bench/kickdeckedit_startup_minimal"
startup_require "$editor" "$minimal" -- kickdeckedit and kickdeckedit_startup_minimal

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

# The editor only reads until Submit, so the delivered game folder is safe
# to start it in.
startup_compare "$minimal" "$editor"

awk -v mms="$m_ms" -v mkb="$m_kb" -v ems="$p_ms" -v ekb="$p_kb" -v runs="$runs" 'BEGIN {
  tr = ems / mms; mr = ekb / mkb
  printf "runs: %d each, medians\n", runs
  printf "minimal window, one line: %8.1f ms  %8d kB\n", mms, mkb
  printf "team editor:              %8.1f ms  %8d kB\n", ems, ekb
  printf "time ratio:   %.2f (limit 1.20)\n", tr
  printf "memory ratio: %.2f\n", mr
  exit (tr <= 1.2) ? 0 : 1
}'
