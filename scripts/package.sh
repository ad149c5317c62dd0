#!/usr/bin/env bash
# Builds the Debian package of Нарвиль from the release build folder that run.sh uses (build/) and
# prints its path. Install it with: sudo apt install ./build/narvil_1.0_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NARVIL_BUILD:-$root/build}

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNARVIL_TESTS=OFF -DNARVIL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/narvil_*.deb
