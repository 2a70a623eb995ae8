# Shared by the start-up benchmarks: sourced with $build and $runs set.
#
#   startup_require PROGRAM... -- TARGETS   stop unless every program is built
#   startup_compare MINIMAL PROGRAM         warm both, then alternate $runs
#                                           runs of each; sets m_ms m_kb
#                                           (minimal) and p_ms p_kb (program),
#                                           the medians of paint time and
#                                           resident memory

startup_require() {
  local programs=()
  while [ "$1" != "--" ]; do programs+=("$1"); shift; done
  shift
  local program
  for program in "${programs[@]}"; do
    if [ ! -x "$program" ]; then
      echo "Error: $program is missing; build the targets $*" >&2
      exit 2
    fi
  done
  if [ ! -d "$build/game/Files" ]; then
    echo "Error: $build/game is not a game folder; build the target gamefolder" >&2
    exit 2
  fi
}

# One run in the build's game folder of a program (with any arguments, or
# through env): prints "milliseconds kilobytes".
startup_measure() {
  local out
  out=$(cd "$build/game" && KICKDECK_STARTUP_PROBE=$(date +%s%N) "$@" 2>/dev/null)
  local ms=${out#*startup_ms=}
  ms=${ms%% *}
  local kb=${out#*rss_kb=}
  echo "$ms $kb"
}

startup_median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

startup_compare() {
  local minimal=$1 program=$2 ms kb i
  # Warm the file cache and the font cache first.
  startup_measure "$minimal" >/dev/null
  startup_measure "$program" >/dev/null
  local min_ms=() min_kb=() prog_ms=() prog_kb=()
  for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(startup_measure "$minimal"); min_ms+=("$ms"); min_kb+=("$kb")
    read -r ms kb < <(startup_measure "$program"); prog_ms+=("$ms"); prog_kb+=("$kb")
  done
  m_ms=$(printf '%s\n' "${min_ms[@]}" | startup_median)
  m_kb=$(printf '%s\n' "${min_kb[@]}" | startup_median)
  p_ms=$(printf '%s\n' "${prog_ms[@]}" | startup_median)
  p_kb=$(printf '%s\n' "${prog_kb[@]}" | startup_median)
}
