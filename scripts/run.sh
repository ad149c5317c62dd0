#!/usr/bin/env bash
# Builds the program folder and runs Нарвиль from it. On a display it opens the real program;
# without one it runs a short headless tour, saves screenshots and prints a summary (--verbose: the
# whole dump). On a built tree it goes straight to the program: apt is not touched when nothing is
# missing, and the build folder is configured only once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NARVIL_BUILD:-$root/build}

bash "$root/scripts/setup.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNARVIL_TESTS=OFF -DNARVIL_BENCH=OFF >/dev/null
fi
# A build with nothing to do only says so for every target; those lines are left out.
cmake --build "$build" -j"$(nproc)" --target narvil narvil_dist narvil-theme | { grep -v 'Built target' || true; }
program="$build/dist/narvil"

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

verbose=0
[ "${1:-}" = "--verbose" ] && verbose=1
shots="$build/screenshots"
mkdir -p "$shots"
dump=$("$program" --headless --script - <<SCRIPT
wait 200
screenshot $shots/1-progress.png
wait 1500
screenshot $shots/2-main.png
click Form1.ZelListBox1 20 40
wait 100
screenshot $shots/3-lookup.png
click Form1.ZelMenuBar1 60 8
wait 100
screenshot $shots/3-menu.png
key Escape
key Escape
show Form3
wait 50
screenshot $shots/4-reading.png
hide Form3
show Form4
wait 50
screenshot $shots/5-about.png
hide Form4
show Form5
wait 50
screenshot $shots/6-support.png
hide Form5
dump
quit
SCRIPT
)
if ((verbose)); then echo "$dump"; fi
echo "No display: ran a headless tour instead. Screenshots:"
ls -1 "$shots"/*.png
# The summary comes from the dump: the names listed and the meaning shown for the clicked name.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
names=$(echo "$dump" | grep '^Form1.ZelListBox1 ' | field count)
picked=$(echo "$dump" | grep '^Form1.ZelListBox1 ' | field index)
lines=$(echo "$dump" | grep '^Form1.ZelListBox2 ' | field count)
echo "Listed ${names:-no} names; name $(( ${picked:--1} + 1 )) looked up: ${lines:-0} lines of meaning." \
     "Start it on a display to use it; --verbose prints the whole dump."
