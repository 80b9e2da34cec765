#!/usr/bin/env bash
# Builds the programs and starts the desktop program in examples/.
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_BUILD_PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)"
cd examples
if [ -x ../build/release/src/qt/morv100gDemo ]; then
  exec ../build/release/src/qt/morv100gDemo
fi
exec ../build/release/src/app/morv100gRun "${1:-teach-and-predict.txt}"
