#!/usr/bin/env bash
# Builds the Debian package of Нарвиль (a release build in build-package/) and prints its path.
# Install it with: sudo apt install ./build-package/narvil_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NARVIL_PACKAGE_BUILD:-$root/build-package}

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNARVIL_TESTS=OFF -DNARVIL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/narvil_*.deb
