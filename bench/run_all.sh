#!/usr/bin/env bash
# Builds a Release tree from clean, runs the kernel benchmarks and the
# whole-run benchmark, and prints the figures with the machine they came from.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
work="$(mktemp -d "${TMPDIR:-/tmp}/ham-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

rm -rf "$build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_BENCH=ON -DHAM_BUILD_TESTS=OFF \
  -DHAM_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target morv100gRun ham_kernels_bench ham_whole_run_bench >/dev/null

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Kernels (log pane discarding, results file on /dev/null):"
"$build/bench/ham_kernels_bench" --benchmark_min_time=0.2
echo
echo "Whole runs through morv100gRun (stdout to a file), against a plain 64 KiB-chunk write of the same bytes:"
"$build/bench/ham_whole_run_bench" "$build/src/app/morv100gRun" "$work"
