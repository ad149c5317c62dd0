#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a short fixed time on a copy of
# its seed corpus. Any crash, leak, undefined behaviour, broken property or slow input fails the
# run; the input that caused it is kept in the target's run folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NARVIL_FUZZ_BUILD:-$root/build-fuzz}
seconds=${NARVIL_FUZZ_SECONDS:-20}

bash "$root/scripts/setup.sh" fuzz
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNARVIL_FUZZ=ON -DNARVIL_TESTS=OFF -DNARVIL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target narvil_fuzz

export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
bash "$root/fuzz/corpus/make_large_seeds.sh"
runs="$build/fuzz-runs"
rm -rf "$runs"
failed=()
for source in "$root"/fuzz/*.cpp; do
  target=$(basename "$source" .cpp)
  work="$runs/$target"
  mkdir -p "$work/corpus"
  cp "$root/fuzz/corpus/$target"/* "$work/corpus/"
  # The program's own window descriptions seed the description readers.
  case $target in form_*) cp "$root"/src/app/*.dfm "$work/corpus/" ;; esac
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") runs, no finding"
  else
    echo "$target: FINDING (log: $work/log)"
    tail -n 40 "$work/log"
    failed+=("$target")
  fi
done
((${#failed[@]} == 0)) || { echo "findings in: ${failed[*]}"; exit 1; }
