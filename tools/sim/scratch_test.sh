#!/usr/bin/env bash
# The simulator's championship route plays in a scratch copy of the game
# folder's Files below TMPDIR. The copy must be gone when the run ends:
# normally, on Ctrl-C (SIGINT) and on SIGTERM or SIGHUP, and the run must
# end with the signal's status as before.
#
#   tools/sim/scratch_test.sh SIM GAME_DIR
set -euo pipefail
# Job control, so a run started in the background still takes SIGINT as a
# run in a terminal does.
set -m

sim=$(realpath "$1")
game=$(realpath "$2")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kickdeck-simtest-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
left() { find "$scratch" -mindepth 1 -maxdepth 1 -name 'kickdeck-sim-*'; }

(cd "$game" && "$sim" --championship valochamp --runs 3 --seed 1 >/dev/null) || fail "a short run failed"
[ -z "$(left)" ] || fail "a finished run left $(left)"

for signal in INT TERM HUP; do
  (cd "$game" && exec "$sim" --championship valochampfull --runs 100000000 --seed 1 >/dev/null) &
  pid=$!
  # Until the copy is made and the championships are under way.
  for _ in $(seq 200); do
    [ -n "$(find "$scratch" -name TransferFile.kdk 2>/dev/null)" ] && break
    sleep 0.05
  done
  [ -n "$(left)" ] || fail "the run made no scratch copy in TMPDIR"
  kill -"$signal" "$pid"
  rc=0
  wait "$pid" || rc=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$rc" -eq "$expected" ] || fail "SIG$signal ended the run with status $rc, not $expected"
  [ -z "$(left)" ] || fail "SIG$signal left $(left)"
done
echo "the scratch copy goes at every end: all good"
