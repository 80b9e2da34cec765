#!/usr/bin/env bash
# Builds and runs every test twice: a normal build and an AddressSanitizer +
# UndefinedBehaviorSanitizer build; then fuzzes the file readers for a short
# while (tools/fuzz.sh), builds and checks the Debian package
# (tools/package.sh), and builds the runner and the suite for Windows and runs
# them under Wine (tools/windows.sh). Installs missing Debian packages first.
# The Python module hampa is built and tested (its pytest suites and its
# fuzzing run, as ctest entries) in both builds, with Debian's Python; in the
# sanitizer build the tests preload the sanitizers' runtimes into the
# interpreter.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_TEST_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAM_WERROR=ON -DHAM_BUILD_GUI=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

run_suite build/test -DPython3_EXECUTABLE=/usr/bin/python3
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite build/test-sanitize -DHAM_SANITIZE=ON -DPython3_EXECUTABLE=/usr/bin/python3
bash tools/fuzz.sh
bash tools/package.sh
bash tools/windows.sh
