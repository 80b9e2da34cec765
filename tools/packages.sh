# Debian packages the project needs, and a function that installs the
# missing ones (apt-get update first). Sourced by the README's commands.
HAM_BUILD_PACKAGES=(g++ cmake make qt6-base-dev)
HAM_TEST_PACKAGES=("${HAM_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
  pybind11-dev python3-dev python3-numpy python3-pytest
  python3-distributed python3-matplotlib python3-nbconvert python3-ipykernel)
HAM_FUZZ_PACKAGES=(g++ cmake make clang-14 libclang-rt-14-dev)
HAM_SCREENSHOT_PACKAGES=(xvfb xauth openbox)
# The Debian package: cpack's dpkg-shlibdeps (dpkg-dev) and file, lintian,
# Python for the check of the installed documents' links.
HAM_PACKAGE_PACKAGES=("${HAM_BUILD_PACKAGES[@]}" dpkg-dev file lintian python3)
# The Windows build: mingw-w64 with posix threads, GoogleTest's sources,
# Wine to run the tests, zip for the release archive.
HAM_WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix googletest wine wine64 zip)

ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
