#!/usr/bin/env bash
# Cross-builds the toolkit-free layers, the runner (morv100gRun.exe) and the
# GoogleTest suite for 64-bit Windows with Debian's mingw-w64 (posix threads,
# libgcc, libstdc++ and winpthread linked in) into build/windows, then runs
# the suite, every end-to-end case included, under Wine with no display.
#   --package  then also makes build/windows/morv100g-VERSION-windows-x86_64.zip:
#              the runner with the examples, the README and the licence.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

package=no
case "${1:-}" in
  "") ;;
  --package) package=yes ;;
  *) echo "usage: tools/windows.sh [--package]" >&2; exit 2 ;;
esac
ensure_packages "${HAM_WINDOWS_PACKAGES[@]}"

build=build/windows
jobs=$(nproc 2>/dev/null || echo 2)
# -O2 as the Linux test build; GCC 12 warns falsely (-Wrestrict) inside
# libstdc++'s strings at -O3.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DHAM_BUILD_GUI=OFF -DHAM_WERROR=ON \
  -DHAM_GTEST_SOURCE_DIR=/usr/src/googletest -DHAM_HOST_DRIVE=Z: >/dev/null
cmake --build "$build" -j "$jobs" --target morv100gRun ham_tests

# A Wine of the build folder's own, quiet, without a display, that installs
# no .NET or HTML engine.
export WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine "$build/tests/ham_tests.exe" --gtest_brief=1
# Every Windows process of the suite must be gone by now; one that is not
# would keep the wait below from ending, so it is named and the run fails.
if ! timeout 60 wineserver -w; then
  echo "tools/windows.sh: Wine's processes still run a minute after the suite:" >&2
  ps -eo pid,args | grep -E '[.]exe' >&2 || true
  wineserver -k
  exit 1
fi

if [ "$package" = yes ]; then
  version=$(wine "$build/src/app/morv100gRun.exe" --version | cut -d' ' -f2)
  name="morv100g-$version-windows-x86_64"
  stage="$build/$name"
  rm -rf "$stage" "$build/$name.zip"
  mkdir -p "$stage"
  cp "$build/src/app/morv100gRun.exe" README.md LICENSE "$stage/"
  cp -r examples "$stage/examples"
  find "$stage" -name .gitignore -delete
  (cd "$build" && zip -qrX "$name.zip" "$name")
  rm -rf "$stage"
  echo "$build/$name.zip"
fi
