#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed game as a
# player would who started it from the menu: checks the installed tree and
# its menu entries, starts the game offscreen from a folder that is not a
# game folder until its title screen paints, and checks that the player's
# own game folder is made, kept and topped up across starts.
#
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kickdeck-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
data=$prefix/share/kickdeck

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/common.sh installs it)"
done

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log" >&2
  fail "cmake --install"
}

# --- The installed tree -------------------------------------------------

png_size() { # prints "W H" from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

[ -x "$prefix/bin/kickdeck" ] || fail "bin/kickdeck is not installed"
[ -f "$data/Files/master.kdk" ] || fail "the delivered game folder has no Files/master.kdk"
[ -f "$data/Readme.htm" ] || fail "the delivered game folder has no Readme.htm"
for handoff in Temp.kdk Penalty.kdk TournamentTemp.kdk TransferFile.kdk TournamentMatchResult.kdk; do
  if find "$data" -iname "$handoff" | grep -q .; then fail "a hand-off file $handoff was delivered"; fi
done
if find "$data" -type f -perm /022 | grep -q .; then fail "delivered files are writable by others"; fi

entries=("$prefix"/share/applications/*.desktop)
[ -f "$prefix/share/applications/org.kickdeck.Kickdeck.desktop" ] || fail "no menu entry for the game"
programs=0
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -q '^Categories=Game;CardGame;SportsGame;$' "$entry" || fail "$entry: categories"
  program=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  id=$(basename "$entry" .desktop)
  [ -x "$prefix/bin/$program" ] || fail "$entry starts $program, which is not installed"
  [ -f "$prefix/share/man/man6/$program.6.gz" ] || fail "no manual page for $program"
  metainfo=$prefix/share/metainfo/$id.metainfo.xml
  [ -f "$metainfo" ] || fail "no metainfo for $id"
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" || {
    cat "$scratch/appstream.log" >&2
    fail "$metainfo does not validate"
  }
  for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}px icon $icon"
    [ "$(png_size "$png")" = "$size $size" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
  done
  programs=$((programs + 1))
done
# Every installed program has its entry.
[ "$programs" -eq "$(find "$prefix/bin" -type f | wc -l)" ] || fail "a program without a menu entry"

# --- The installed game, started outside a game folder ------------------

fingerprint() { (cd "$1" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s%N; find . -type f -print0 | sort -z | xargs -0 md5sum); }

mkdir -p "$scratch/elsewhere" "$scratch/home"
user=$scratch/xdg/kickdeck

# Starts the installed program $1 in $2 with the data home $3 and prints the
# probe's report: the window that painted first, then the exit status. The
# delivered copy must come out of every start untouched.
start_program() {
  local before rc=0
  before=$(fingerprint "$data")
  (cd "$2" && HOME=$scratch/home XDG_DATA_HOME=$3 QT_QPA_PLATFORM=offscreen \
    KICKDECK_STARTUP_PROBE=$(date +%s%N) timeout 60 "$prefix/bin/$1" 2>"$scratch/stderr.log") || rc=$?
  echo " rc=$rc"
  [ "$(fingerprint "$data")" = "$before" ] || fail "$1 wrote into its delivered copy"
}
start_game() { start_program kickdeck "$@"; }
expect_window() { # PROGRAM WINDOW DIR XDG
  local report
  report=$(start_program "$1" "$3" "$4")
  case $report in
    "window=$2 "*" rc=0") ;;
    *) cat "$scratch/stderr.log" >&2; fail "$1 did not show $2 (got: '$report')" ;;
  esac
}
expect_title() { expect_window kickdeck frmTitle "$@"; }

expect_title "$scratch/elsewhere" "$scratch/xdg"
[ -f "$user/Files/master.kdk" ] || fail "the player's game folder was not made"
# The player's folder holds the delivered one, a record of what it was
# given (one checksum a file) and a stamp of that delivery.
record=$user/.kickdeck-delivered
diff -r -x .kickdeck-delivered -x .kickdeck-delivered-stamp "$data" "$user" >/dev/null || fail "the player's game folder differs from the delivered one"
[ "$(wc -l <"$record")" -eq "$(find "$data" -type f | wc -l)" ] || fail "the record does not list every delivered file"
(cd "$user" && sha256sum --quiet -c "$record") || fail "the record's checksums are not the delivered files'"

# The player edits a team (the first record's name) and picks the other
# cardset; the next start keeps both.
team=$(cd "$user" && find Files -iname 'International1.kdk')
printf 'Edited Lions        ' | dd of="$user/$team" bs=1 seek=0 conv=notrunc status=none
printf '"Floodlight"\r\n' >"$user/Files/SkinCards.txt"
cp "$user/$team" "$scratch/edited.kdk"
expect_title "$scratch/elsewhere" "$scratch/xdg"
cmp -s "$user/$team" "$scratch/edited.kdk" || fail "the edited team was replaced on the second start"
grep -q Floodlight "$user/Files/SkinCards.txt" || fail "the chosen cardset was replaced"

# A newer version (an upgrade writes the delivered copy anew) changes the
# guide, a team file the player edited and the cardset file, and adds a
# team file: the guide the player never touched follows, the edit and the
# chosen cardset stay, the new file arrives.
printf 'newer' >>"$data/$team"
cp "$data/$team" "$data/Files/International9.kdk"
printf '\n<!-- fixed -->\n' >>"$data/Readme.htm"
printf '"Classic" \r\n' >"$data/Files/SkinCards.txt"
# A crash had left temporary files in Files, beside files that only look so.
printf 'half' >"$user/Files/Temp.kdk.tmp123456"
printf 'half' >"$user/Files/TransferFile.kdk.tmp42"
printf 'mine' >"$user/Files/Notes.tmp1234567"
printf 'mine' >"$user/Files/Temp.kdk.tmp"
expect_title "$scratch/elsewhere" "$scratch/xdg"
[ -f "$user/Files/International9.kdk" ] || fail "a newly delivered file was not added"
cmp -s "$user/$team" "$scratch/edited.kdk" || fail "the newer delivery replaced the player's edit"
cmp -s "$user/Readme.htm" "$data/Readme.htm" || fail "the guide the player never changed was not updated"
grep -q Floodlight "$user/Files/SkinCards.txt" || fail "the newer delivery replaced the chosen cardset"
[ ! -e "$user/Files/Temp.kdk.tmp123456" ] && [ ! -e "$user/Files/TransferFile.kdk.tmp42" ] ||
  fail "a crash's temporary files were left in Files"
[ -f "$user/Files/Notes.tmp1234567" ] && [ -f "$user/Files/Temp.kdk.tmp" ] ||
  fail "a file that only looks temporary was removed"
if grep -q kickdeck-delivered "$scratch/stderr.log"; then
  cat "$scratch/stderr.log" >&2
  fail "an upgrade with a whole record logged a complaint about it"
fi

# Without the record (a folder an earlier version made) nothing that differs
# is replaced, and one line in the log says why; the game starts as ever.
rm "$record"
printf '\n<!-- fixed again -->\n' >>"$data/Readme.htm"
cp "$user/Readme.htm" "$scratch/guide.htm"
expect_title "$scratch/elsewhere" "$scratch/xdg"
cmp -s "$user/Readme.htm" "$scratch/guide.htm" || fail "a file was replaced without a record"
[ "$(grep -c 'kickdeck-delivered" is missing' "$scratch/stderr.log")" -eq 1 ] ||
  { cat "$scratch/stderr.log" >&2; fail "a missing record was not logged in one line"; }
[ -s "$record" ] || fail "the record was not made again"

# The editor, started anywhere else, works on the same folder of the
# player's, so its edits show in the game.
if [ -x "$prefix/bin/kickdeckedit" ]; then
  rm "$user/Files/International9.kdk"
  expect_window kickdeckedit frmTeamEdit "$scratch/elsewhere" "$scratch/xdg"
  [ -f "$user/Files/International9.kdk" ] || fail "the editor did not use the player's game folder"
  cmp -s "$user/$team" "$scratch/edited.kdk" || fail "the editor replaced the player's edit"
fi

# Started inside a game folder the game plays there and makes nothing else.
expect_title "$build/game" "$scratch/xdg-unused"
[ ! -e "$scratch/xdg-unused" ] || fail "a game folder was made although the current one is a game folder"

# A data home that cannot hold a folder: the game ends with an error
# instead of showing its title.
printf 'not a folder' >"$scratch/blocked"
report=$(start_game "$scratch/elsewhere" "$scratch/blocked")
case $report in
  *window=frmTitle* | *" rc=0") fail "the game went on without a game folder (got: '$report')" ;;
esac

echo "installed tree, menu entries and the player's game folder: all good"
