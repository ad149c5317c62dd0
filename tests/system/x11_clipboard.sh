#!/usr/bin/env bash
# On an X server Ctrl+C puts the looked-up name and its meaning on the CLIPBOARD selection as UTF-8,
# and another program (xclip) reads it back with the Cyrillic intact. Runs on a private Xvfb display.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
[ -n "${NARVIL_TEST_DISPLAY:-}" ] || { echo "no test display (run through scripts/test.sh)"; exit 77; }
for tool in Xvfb xdotool xclip 7zz; do
  command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
done
ls "$dist"/*.oop >/dev/null 2>&1 || { echo "skip: no program folder"; exit 77; }
data=$(cd "$dist/../../data" && pwd)

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill $p 2>/dev/null; wait $p 2>/dev/null; done; rm -rf "$work"' EXIT
number=$(( 300 + RANDOM % 100 ))
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"

cp -a "$dist"/. "$work"/ 2>/dev/null || true
cp "$program" "$work/narvil"
cd "$work"
./narvil > "$work/out.log" 2>&1 &
pid=$!
pids=($pid "${pids[@]}")
fail() { echo "FAIL: $*"; cat "$work/out.log"; exit 1; }

main=
for _ in $(seq 200); do
  main=$(xdotool search --onlyvisible --name "^Нарвиль 1.0$" 2>/dev/null | head -n 1)
  [ -n "$main" ] && break
  kill -0 $pid 2>/dev/null || fail "program ended early"
  sleep 0.05
done
[ -n "$main" ] || fail "the main window did not appear"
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
