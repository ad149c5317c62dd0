#!/usr/bin/env bash
# The x11 back end shows the progress window as a real X window on a (virtual) X server.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1 dist=$2
source "$(dirname "$0")/lib/x11.bash"
need_x11_test_tools xdotool
export DISPLAY=$NARVIL_TEST_DISPLAY

work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
cp -a "$dist"/. "$work"/ 2>/dev/null || true
cp "$program" "$work/narvil"
cd "$work"
./narvil > "$work/out.log" 2>&1 &
pid=$!

for _ in $(seq 200); do
  if id=$(xdotool search --onlyvisible --name "^Составление списка$" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
    geometry=$(xdotool getwindowgeometry "$id")
    echo "progress window $id: $geometry"
    exit 0
  fi
  kill -0 $pid 2>/dev/null || { echo "program ended early:"; cat "$work/out.log"; exit 1; }
  sleep 0.05
done
echo "the progress window did not appear"; cat "$work/out.log"
exit 1
