#!/usr/bin/env bash
# Builds the program folder and runs Нарвиль from it. On a display it opens the real program;
# without one it runs a short headless tour and saves screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NARVIL_BUILD:-$root/build}

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNARVIL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target narvil narvil_dist
dist="$build/dist"
cd "$dist"   # the program expects its own folder as the current folder

if [ -n "${DISPLAY:-}" ]; then
  exec ./narvil "$@"
fi

shots="$build/screenshots"
mkdir -p "$shots"
echo "No display: running a headless tour; screenshots go to $shots"
./narvil --headless --script - <<SCRIPT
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
ls -1 "$shots"/*.png
