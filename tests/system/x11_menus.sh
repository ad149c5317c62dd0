#!/usr/bin/env bash
# The x11 back end's menus under a window manager: "Файл" opens its popup as a window of its own,
# and a click on the desktop closes it again (the pointer grab brings the click to the menu).
# Runs on a private Xvfb display with openbox, so that it never meets another test's window manager.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
[ -n "${NARVIL_TEST_DISPLAY:-}" ] || { echo "no test display (run through scripts/test.sh)"; exit 77; }
for tool in Xvfb xdotool openbox; do
  command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
done

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill $p 2>/dev/null; wait $p 2>/dev/null; done; rm -rf "$work"' EXIT
number=$(( 200 + RANDOM % 100 ))
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pids=($wm $xvfb)
# Runs a command until it succeeds, for at most $1 seconds; fails when it never did.
poll() {
  local deadline=$(( $(date +%s) + $1 )); shift
  until "$@"; do [ "$(date +%s)" -le "$deadline" ] || return 1; sleep 0.05; done
}
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
poll 10 managed || { echo "FAIL: openbox did not start"; exit 1; }

cp -a "$dist"/. "$work"/ 2>/dev/null || true
cp "$program" "$work/narvil"
cd "$work"
./narvil > "$work/out.log" 2>&1 &
pid=$!
pids=($pid $wm $xvfb)
fail() { echo "FAIL: $*"; cat "$work/out.log"; exit 1; }

shown() { xdotool search --onlyvisible --class narvil 2>/dev/null | wc -l; }

main=
for _ in $(seq 200); do
  main=$(xdotool search --onlyvisible --name "^Нарвиль 1.0$" 2>/dev/null | head -n 1)
  [ -n "$main" ] && break
  kill -0 $pid 2>/dev/null || fail "program ended early"
  sleep 0.05
done
[ -n "$main" ] || fail "the main window did not appear"
# Once the progress window has gone, the main window is the program's only one.
alone() { [ "$(shown)" -eq 1 ]; }
poll 10 alone || fail "the progress window stayed"
eval "$(xdotool getwindowgeometry --shell "$main")"
before=$(shown)
opened_more() { [ "$(shown)" -gt "$before" ]; }
back() { [ "$(shown)" -eq "$before" ]; }

# "Файл" is the first item of the bar under the caption; the caption's height belongs to the frame,
# so the points down the window's left edge are tried until a popup appears.
opened=
for dy in $(seq 18 3 60); do
  xdotool mousemove $(( X + 16 )) $(( Y + dy )) click 1
  if poll 2 opened_more; then opened=$dy; break; fi
done
[ -n "$opened" ] || fail "no popup opened from the menu bar"
echo "popup opened by a click at +16,+$opened"

xdotool mousemove 1000 740 click 1
poll 5 back || fail "the popup stayed open after a click on the desktop"
kill -0 $pid 2>/dev/null || fail "the program ended"
echo "popup closed by a click on the desktop"
