#!/usr/bin/env bash
# On an X server Ctrl+C puts the looked-up name and its meaning on the CLIPBOARD selection as UTF-8,
# and another program (xclip) reads it back with the Cyrillic intact. Runs on a private Xvfb display.
# Arguments: the program, the program folder, the source folder.
set -uo pipefail
program=$1 dist=$2 data=$3/data
source "$(dirname "$0")/lib/x11.bash"
need_x11_test_tools Xvfb xdotool xclip 7zz
ls "$dist"/*.oop >/dev/null 2>&1 || { echo "skip: no program folder"; exit 77; }

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill $p 2>/dev/null; wait $p 2>/dev/null; done; rm -rf "$work"' EXIT
number=$(( 300 + RANDOM % 100 ))
start_private_xvfb $number
pids=($xvfb)

cp -a "$dist"/. "$work"/ 2>/dev/null || true
cp "$program" "$work/narvil"
cd "$work"
./narvil > "$work/out.log" 2>&1 &
pid=$!
pids=($pid "${pids[@]}")
fail() { echo "FAIL: $*"; cat "$work/out.log"; exit 1; }

wait_for_main_window
sleep 1  # the appearance transition

# Any key in the name list picks its first name and looks it up; then the copy.
xdotool key Down
sleep 1
xdotool key ctrl+c
sleep 0.3
copied=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING) || fail "nothing to paste"
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS) || fail "no TARGETS"
echo "$targets" | grep -qx UTF8_STRING || fail "UTF8_STRING is not offered: $targets"

# The first name of the catalogue, and the first line of its entry file.
name=Аглая
entry=$(grep -l "^$name " "$data"/*/index.txt | head -n 1)
id=$(grep "^$name " "$entry" | cut -d' ' -f2)
first=$(head -n 1 "$(dirname "$entry")/$id.txt")
[ "$(echo "$copied" | sed -n 1p)" = "$name" ] || fail "first line is not \"$name\": $copied"
[ -z "$(echo "$copied" | sed -n 2p)" ] || fail "no empty second line: $copied"
[ "$(echo "$copied" | sed -n 3p)" = "$first" ] || fail "the meaning does not follow: $copied"
echo "copied: $name"
