#!/usr/bin/env bash
# The x11 back end's menus under a window manager: "Файл" opens its popup as a window of its own,
# and a click on the desktop closes it again (the pointer grab brings the click to the menu).
# Runs on a private Xvfb display with openbox, so that it never meets another test's window manager.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
source "$(dirname "$0")/lib/x11.bash"
need_x11_test_tools Xvfb xdotool openbox

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill $p 2>/dev/null; wait $p 2>/dev/null; done; rm -rf "$work"' EXIT
number=$(( 200 + RANDOM % 100 ))
start_private_xvfb $number
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pids=($wm $xvfb)
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
poll 20 managed || { echo "FAIL: openbox did not start"; exit 1; }

cp -a "$dist"/. "$work"/ 2>/dev/null || true
cp "$program" "$work/narvil"
cd "$work"
./narvil > "$work/out.log" 2>&1 &
pid=$!
pids=($pid $wm $xvfb)
fail() { echo "FAIL: $*"; cat "$work/out.log"; exit 1; }

shown() { xdotool search --onlyvisible --class narvil 2>/dev/null | wc -l; }

wait_for_main_window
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
