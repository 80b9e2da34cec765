#!/usr/bin/env bash
# Builds the Debian package morv100g_VERSION_amd64.deb from a Release build
# in build/package, checks it with lintian (errors fail), unpacks it into a
# temporary root and runs the unpacked runner on every example script: its
# output, exit status and files must equal those of the build folder's runner,
# byte for byte. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_PACKAGE_PACKAGES[@]}"

build=build/package
jobs=$(nproc 2>/dev/null || echo 2)
# Debian's hardening flags, all of them (bind now and position-independent
# programs besides the default fortify, stack protector and read-only
# relocations), as a package built by dpkg-buildpackage gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
compile_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
link_flags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_GUI=ON -DHAM_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DPython3_EXECUTABLE=/usr/bin/python3 -DCMAKE_CXX_FLAGS="$compile_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link_flags" -DCMAKE_SHARED_LINKER_FLAGS="$link_flags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$link_flags" >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/morv100g_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/morv100g_*_amd64.deb)

# --fail-on error: warnings are shown, errors fail; no hardening note may
# remain (lintian names them hardening-no-...).
lintian --fail-on error --tag-display-limit 0 --display-info "$deb" | tee "$build/lintian.txt"
if grep -q 'hardening-no-' "$build/lintian.txt"; then
  echo "the package's programs lack hardening flags" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
# Every link of the installed README, manual source and pages names a file
# (and heading) that the package holds beside it.
doc="$scratch/root/usr/share/doc/morv100g"
if ! /usr/bin/python3 tools/check_links.py "$doc"; then
  echo "the installed documents link to files or headings the package does not hold" >&2
  exit 1
fi
run_examples() {  # RUNNER FOLDER: every example script, each in a fresh copy of examples/
  local runner=$1 out=$2
  mkdir -p "$out"
  for script in teach-and-predict.txt edit-the-table.txt save-and-load.txt letters/letters.txt; do
    local case_dir="$out/${script//\//-}"
    cp -r examples "$case_dir"
    local status=0
    (cd "$case_dir/$(dirname "$script")" && "$runner" "$(basename "$script")" >.stdout 2>.stderr) || status=$?
    echo "$status" >"$case_dir/.status"
  done
}
run_examples "$PWD/$build/src/app/morv100gRun" "$scratch/build"
run_examples "$scratch/root/usr/bin/morv100gRun" "$scratch/unpacked"
diff -r "$scratch/build" "$scratch/unpacked"
# The Python module, when the package holds it, imports from there.
if compgen -G "$scratch/root/usr/lib/python3/dist-packages/hampa*.so" >/dev/null; then
  PYTHONPATH="$scratch/root/usr/lib/python3/dist-packages" /usr/bin/python3 -c "import hampa"
fi
echo "$deb"
