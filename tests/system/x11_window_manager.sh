#!/usr/bin/env bash
# The main window under a window manager (openbox) on an X server of its own: it publishes one size
# that the manager keeps, also after a move; the manager's Alt-drag moves it without leaving the menu
# bar in menu mode; and a click on the main window while About is open gives About the keyboard.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
source "$(dirname "$0")/lib/x11.bash"
need_x11_test_tools Xvfb openbox xdotool xprop

start_program_under_openbox

fail() { echo "FAIL: $1"; cat out.log; exit 1; }
# Runs a check until it holds, for up to 5 seconds.
within() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.05; done
  return 1
}
geometry() { xdotool getwindowgeometry "$1" | tr -s ' ' | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p;s/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' | tr '\n' ' '; }
hints() { xprop -id "$1" WM_NORMAL_HINTS; }
named() { xdotool search --onlyvisible --name "^$1$" 2>/dev/null | head -n 1; }
active() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
is_active() { [ "$(( $(active) ))" -eq "$1" ]; }
at() { read -r x y width height <<< "$(geometry "$main")"; [ "$x" -eq "$1" ] && [ "$y" -eq "$2" ]; }

main=
within eval 'main=$(named "Нарвиль 1.0"); [ -n "$main" ]' || fail "the main window did not appear"
within eval 'read -r _ _ width height <<< "$(geometry "$main")"; [ "${width:-0}" -gt 500 ]' || fail "no name list"
echo "main window ${width}x$height"

# One size, published and kept.
hints "$main" | grep -q "minimum size: $width by $height" || fail "no least size of $width x $height: $(hints "$main")"
hints "$main" | grep -q "maximum size: $width by $height" || fail "no largest size of $width x $height: $(hints "$main")"
xdotool windowsize "$main" 700 600
xdotool windowmove "$main" 200 150
within at 200 150 || fail "the window did not move"
read -r _ _ w h <<< "$(geometry "$main")"
[ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] || fail "the window manager resized the window to ${w}x$h"
within eval 'hints "$main" | grep -q "location: 200, 150"' || fail "the place in the hints is stale: $(hints "$main")"
echo "one size kept; the hints follow the move"

# The manager's Alt-drag moves the window; the Alt it needed is no tap of Alt for the menu bar, so
# the next key goes to the window (Alt and Down would open the menu; Down alone moves in the list).
xdotool mousemove 300 300 sleep 0.1 keydown alt sleep 0.1 mousedown 1 sleep 0.1 mousemove 320 320 sleep 0.1 \
  mousemove 340 330 sleep 0.1 mouseup 1 sleep 0.1 keyup alt
within at 240 180 || fail "the Alt-drag did not move the window: $(geometry "$main")"
sleep 0.3
before=$(xdotool search --onlyvisible --class narvil | wc -l)
xdotool key Down
sleep 0.5
[ "$(xdotool search --onlyvisible --class narvil | wc -l)" -eq "$before" ] || fail "the Alt-drag left the menu bar in menu mode"
echo "the Alt-drag left no menu mode"

# About from the menu bar, the desktop clicked, then the disabled main window: About takes the
# keyboard, and Return closes it.
for key in alt Right Down Down Return; do xdotool key "$key"; sleep 0.2; done
about=
within eval 'about=$(named "О программе"); [ -n "$about" ]' || fail "About did not open"
within is_active "$about" || fail "About is not active"
# About may still be settling (its appearance just ended, the manager focusing it): click the
# desktop again until the manager has taken the focus away.
desktop_focused() { xdotool mousemove 1000 750 click 1; sleep 0.2; is_active 0; }
poll 10 desktop_focused || fail "the desktop click left a window active: $(active)"
xdotool mousemove 300 350 click 1
within is_active "$about" || fail "a click on the main window did not give About the focus: $(active)"
xdotool key Return
within eval '[ -z "$(named "О программе")" ]' || fail "Return did not reach About"
kill -0 $pid 2>/dev/null || fail "the program ended"
echo "About took the keyboard back"
