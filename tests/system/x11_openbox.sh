#!/usr/bin/env bash
# The x11 back end under a window manager (openbox) on an X server of its own: the main window is
# left undecorated and is in the task bar under the application's title (its icon name), a move made by another
# program is followed so that dragging the caption still moves the window, and the close button
# ends the program with code 0. Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
source "$(dirname "$0")/lib/x11.bash"
need_x11_test_tools Xvfb openbox xdotool xprop

start_program_under_openbox

fail() { echo "$1"; cat out.log; exit 1; }
# "Position: X,Y (screen: 0)" and "Geometry: WxH" of a window.
geometry() { xdotool getwindowgeometry "$1" | tr -s ' ' | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p;s/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' | tr '\n' ' '; }

# The main window (505 × 360 inside its frame) once the name list is built.
id=""
for _ in $(seq 200); do
  for candidate in $(xdotool search --onlyvisible --name "^Нарвиль 1.0$" 2>/dev/null); do
    read -r _ _ width _ <<< "$(geometry "$candidate")"
    [ "${width:-0}" -gt 500 ] && id=$candidate
  done
  [ -n "$id" ] && break
  kill -0 $pid 2>/dev/null || fail "program ended early"
  sleep 0.05
done
[ -n "$id" ] || fail "the main window did not appear"

undecorated() { xprop -id "$id" _NET_FRAME_EXTENTS | grep -q "= 0, 0, 0, 0"; }
poll 5 undecorated || fail "the window manager decorated the main window: $(xprop -id "$id" _NET_FRAME_EXTENTS)"
echo "$(xprop -id "$id" _NET_FRAME_EXTENTS)"
xprop -id "$id" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window is not in the task bar"
xprop -id "$id" _NET_WM_ICON_NAME | grep -q '"Нарвиль 1.0"' || fail "the task bar entry lacks the application title"
xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "the task bar entry lacks the program's icon"

at() { read -r x y width height <<< "$(geometry "$id")"; [ "$x" -eq "$1" ] && [ "$y" -eq "$2" ]; }
xdotool windowmove --sync "$id" 200 150
poll 5 at 200 150 || fail "the window is not where it was moved: $x,$y"
echo "after windowmove: $x,$y ${width}x$height"
# The move repaints the translucent window over the screen read anew behind it; the drag below
# comes as one burst, so it waits until that repaint is done.
sleep 0.5

# A caption drag by 50, 60 moves the window by as much: the program knows where it really is.
xdotool mousemove 260 162 mousedown 1 mousemove 280 182 mousemove 300 202 mousemove 310 222 mouseup 1
poll 5 at 250 210 || fail "dragging the caption did not move the window: $x,$y"
echo "after the caption drag: $x,$y"

# The close button: right-aligned in the caption bar, 2 pixels in from the frame.
frame=4 caption=19
side=$((caption - 4))
xdotool mousemove $((x + width - frame - 2 - side / 2 - 1)) $((y + frame + 2 + side / 2)) click 1
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
kill -0 $pid 2>/dev/null && fail "the close button did not end the program"
wait $pid
code=$?
[ $code -eq 0 ] || fail "the program ended with code $code"
echo "closed with code 0"
