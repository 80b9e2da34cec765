#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/fuzz) and runs each for a bounded time,
# with a fixed seed, over a copy of its seed corpus fuzz/corpus/TARGET.
# A crash, a sanitizer report, a failed check, an unexpected exception or
# exit, or a hang fails the script; the input that did it is kept in
# build/fuzz/findings. HAM_FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_FUZZ_PACKAGES[@]}"

seconds=${HAM_FUZZ_SECONDS:-20}
jobs=$(nproc 2>/dev/null || echo 2)
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAM_WERROR=ON \
  -DHAM_SANITIZE=ON -DHAM_BUILD_FUZZ=ON -DHAM_BUILD_GUI=OFF -DHAM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target ham_fuzz

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
rm -rf "$build/corpus-run" "$build/findings"
mkdir -p "$build/findings"
failed=0
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  work="$build/corpus-run/$target"
  log="$build/fuzz_$target.log"
  mkdir -p "$work"
  cp "$corpus"* "$work/"
  if "$build/fuzz/fuzz_$target" -seed=1 -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$build/findings/$target-" "$work" >"$log" 2>&1; then
    echo "fuzz_$target: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), nothing found"
  else
    echo "fuzz_$target FOUND A FAULT (input in $build/findings, whole log in $log):"
    grep -v '^#\|^INFO:\|^"' "$log" | tail -n 40
    failed=1
  fi
done
exit "$failed"
