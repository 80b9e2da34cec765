#!/usr/bin/env bash
# Builds a Release build from clean and runs every benchmark: the kernels and
# the presentation step, the log pane (its line store and the pane on
# screen), and whole training runs through the headless runner compared with
# plain writing of the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_BUILD_PACKAGES[@]}" libbenchmark-dev

build=build/bench-run
rm -rf "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_BENCH=ON -DHAM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "## Kernels by their reference and fast paths, and the presentation step (run mode 4, every report written)"
"$build/bench/kernels_bench" --benchmark_min_time=0.2
echo
echo "## Log pane, ten and fifty million 64-character lines, then scrolling"
"$build/bench/log_pane_bench"
if [[ -x "$build/bench/log_view_bench" ]]; then
  "$build/bench/log_view_bench"
fi
echo
echo "## Whole runs through morv100gRun"
mkdir -p "$build/work"
"$build/bench/whole_run_bench" "$build/src/app/morv100gRun" "$build/work"
echo
echo "## Analyses"
"$build/bench/analysis_bench" "$build/work/analysis"
