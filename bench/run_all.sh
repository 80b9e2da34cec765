#!/usr/bin/env bash
# Builds a Release build from clean and runs every benchmark. One table holds
# the whole training runs through the headless runner, each against plain
# writing of the same bytes, run (a) through the desktop window, and the
# kernels by their fast and their reference path; the log pane's own figures
# follow it, then training from Python (when the module hampa was built).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_BUILD_PACKAGES[@]}" libbenchmark-dev

build=build/bench-run
rm -rf "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_BENCH=ON -DHAM_BUILD_TESTS=OFF \
  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
mkdir -p "$build/work"

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
"$build/bench/whole_run_bench" "$build/src/app/morv100gRun" "$build/work"
if [[ -x "$build/bench/gui_run_bench" ]]; then
  "$build/bench/gui_run_bench" "$build/src/app/morv100gRun" "$build/work" 2>/dev/null
fi
if [[ -x "$build/src/qt/morv100gDemo" ]]; then
  "$build/bench/window_script_bench" "$build/src/app/morv100gRun" "$build/src/qt/morv100gDemo" "$build/work"
fi
# The kernels: each fast path beside its reference path (ratio fast over
# reference); the integer kernels and the whole step have one path.
"$build/bench/kernels_bench" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null | awk -F, '
  NR == 1 { next }
  { name = $1; gsub(/"/, "", name); time = $3; unit = $5 }
  name ~ /\/reference\// { key = name; sub(/\/reference/, "", key); reference[key] = time; next }
  name ~ /\/fast\// {
    key = name; sub(/\/fast/, "", key)
    printf "| kernel | %s, fast path | %.0f %s | reference %.0f %s | %.2f | | | |\n", key, time, unit, reference[key], unit, time / reference[key]
    next
  }
  { printf "| kernel | %s | %.0f %s | | | | | |\n", name, time, unit }'
echo
echo "## Log pane, ten and fifty million 64-character lines, then scrolling"
"$build/bench/log_pane_bench"
if [[ -x "$build/bench/log_view_bench" ]]; then
  "$build/bench/log_view_bench"
fi
echo
echo "## Analyses"
"$build/bench/analysis_bench" "$build/work/analysis"
# Training from Python against a plain NumPy script, when the module was built.
if compgen -G "$build/python/hampa*.so" >/dev/null && /usr/bin/python3 -c "import numpy" 2>/dev/null; then
  echo
  echo "## From Python"
  PYTHONPATH="$build/python" /usr/bin/python3 bench/python_train_bench.py
fi
# What the module's position-independent code would cost the programs: the
# runner as built above (the layers built twice, the programs' copy without
# position-independent code) against a runner of position-independent layers.
pic=build/bench-pic-run
rm -rf "$pic"
cmake -S . -B "$pic" -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DHAM_BUILD_PYTHON=OFF \
  -DHAM_BUILD_GUI=OFF -DHAM_BUILD_TESTS=OFF >/dev/null
cmake --build "$pic" -j "$(nproc 2>/dev/null || echo 2)" --target morv100gRun >/dev/null
echo
echo "## The runner beside position-independent layers (ratios: this build over that one)"
/usr/bin/python3 bench/paired_runner.py "$build/src/app/morv100gRun" "$pic/src/app/morv100gRun" \
  "layers as the programs get them vs position-independent"
