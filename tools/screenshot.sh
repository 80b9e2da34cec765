#!/usr/bin/env bash
# Takes docs/screenshot.png (the main window after a short session),
# docs/noise.png (that session's noise tolerance window),
# docs/training-run.png (three seconds into a long run), docs/letters.png
# (the letters set trained, a pair edited in the Bitmap panel),
# docs/laptop.png (the same at 1280 x 720), docs/guide.png (the User
# Guide), docs/tooltip.png (the tool tip of Solve), docs/memory-save-dialog.png
# (Save Matrix's dialog after the letters' training, offering the memory file
# first), docs/memory-loaded.png (a new program that loaded the letters and
# their memory and predicted a B), docs/trace-letters.png (the recall trace
# of the trained letters' R) and docs/basins-letters.png (their basins up to
# 6 flipped elements beside the pair table's radius), under a virtual X
# server with a window manager, docs/bounded-run.png (a 2,000,000-presentation run with the
# log pane at its bound), and docs/sessions/ (a classic and a letters
# session before and after their run, at 1280 x 720 and at 1920 x 1080).
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${HAM_BUILD_PACKAGES[@]}" "${HAM_SCREENSHOT_PACKAGES[@]}"

# HAM_SCREENSHOT_BUILD names another build folder to take the tool from (one
# configured with the desktop program), so that a test build can serve.
build=${HAM_SCREENSHOT_BUILD:-build/release}
[[ -n ${HAM_SCREENSHOT_BUILD:-} ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target ham_screenshot
shot="$PWD/$build/src/qt/ham_screenshot"

# Runs a command on a virtual X server with a screen of SIZE (WxH) under the
# openbox window manager, so that every window stands in its frame as on a
# user's desktop.
on_screen() {  # SIZE COMMAND...
  local size=$1
  shift
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c \
    'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$@"; status=$?; kill "$wm"; exit "$status"' on_screen "$@"
}
mkdir -p docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/morv100gSetup.dat "$work/"
output="$PWD/docs/screenshot.png"
noise="$PWD/docs/noise.png"
(cd "$work" && on_screen 1600x900 "$shot" "$output" "$noise")
echo "wrote $output and $noise"
for scene in guide tooltip; do
  (cd "$work" && on_screen 1600x900 "$shot" "$OLDPWD/docs/$scene.png" "$scene")
  echo "wrote docs/$scene.png"
done

# The long run: MAX Presentations 4000000 in run mode 2 (far longer than the
# three seconds before the screenshot), in a folder of its own.
long=$(mktemp -d)
trap 'rm -rf "$work" "$long"' EXIT
printf '2\r\n4000000\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n' >"$long/morv100gSetup.dat"
output="$PWD/docs/training-run.png"
(cd "$long" && HOME="$long" on_screen 1600x900 "$shot" "$output" long-run)
echo "wrote $output"
cp examples/letters/* "$work/"
letters="$PWD/docs/letters.png"
(cd "$work" && on_screen 1600x900 "$shot" "$letters" letters.pairs)
echo "wrote $letters"
laptop="$PWD/docs/laptop.png"
(cd "$work" && on_screen 1280x720 "$shot" "$laptop" letters.pairs)
echo "wrote $laptop"

# Keeping a memory: the letters trained and saved through Save Matrix's
# dialog as l.hamm, then a new program in the same folder that loads the
# pairs and the memory through their dialogs and predicts with Predict B.
memory=$(mktemp -d)
trap 'rm -rf "$work" "$long" "$memory"' EXIT
cp examples/letters/* "$memory/"
(cd "$memory" && on_screen 1280x720 "$shot" \
  "$OLDPWD/docs/memory-save-dialog.png" save-memory l letters.pairs)
(cd "$memory" && on_screen 1280x720 "$shot" \
  "$memory/loaded.png" load-memory l.hamm letters.pairs)
cp "$memory/loaded-predicted.png" docs/memory-loaded.png
echo "wrote docs/memory-save-dialog.png and docs/memory-loaded.png"

# Why a recall succeeds or fails: the letters trained, the trace of pair 18
# (the R) unflipped, and the basins of every letter up to R = 6.
recall=$(mktemp -d)
trap 'rm -rf "$work" "$long" "$memory" "$recall"' EXIT
cp examples/letters/* "$recall/"
for scene in "trace-letters.png trace 18" "basins-letters.png basins 6"; do
  read -r name kind number <<<"$scene"
  (cd "$recall" && on_screen 1280x720 "$shot" \
    "$OLDPWD/docs/$name" "$kind" letters.pairs "$number")
  echo "wrote docs/$name"
done

# A run that cannot fill the disk: the letters and one conflicting pair (A
# again with another code), MAX 2,000,000 in run mode 2, the window captured
# at the run's end with the log pane's temporary file at its 2 GiB bound
# (about 100 s and 2.2 GB of results file); then the time the program takes
# to end after it.
bounded=$(mktemp -d)
trap 'rm -rf "$work" "$long" "$memory" "$recall" "$bounded"' EXIT
cp examples/letters/letters.pairs "$bounded/"
printf '00100/01010/10001/11111/10001/10001/10001 11111  # A again, another code\n' >>"$bounded/letters.pairs"
printf '2\r\n2000000\r\n35\r\n5\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n' >"$bounded/morv100gSetup.dat"
(cd "$bounded" && HOME="$bounded" on_screen 1280x720 \
  "$shot" "$OLDPWD/docs/bounded-run.png" bounded-run letters.pairs \
  | tee "$bounded/out.txt")
closing=$(sed -n 's/^closing at \([0-9]*\) ms$/\1/p' "$bounded/out.txt")
echo "wrote docs/bounded-run.png; the program ended $(( $(date +%s%3N) - closing )) ms after closing its window"

# A classic and a letters session before and after their run, each on a
# screen of its own size: the first hour at a laptop's and a desktop's.
sessions=$(mktemp -d)
trap 'rm -rf "$work" "$long" "$memory" "$recall" "$bounded" "$sessions"' EXIT
mkdir -p docs/sessions
for size in 1280x720 1920x1080; do
  for set in classic letters; do
    rm -rf "${sessions:?}"/*
    if [[ $set == classic ]]; then
      cp examples/morv100gSetup.dat "$sessions/"
    else
      cp examples/letters/* "$sessions/"
    fi
    pairs=$([[ $set == classic ]] && echo classic || echo letters.pairs)
    (cd "$sessions" && HOME="$sessions" on_screen ${size} \
      "$shot" "$OLDPWD/docs/sessions/$set-$size.png" session "$pairs")
    echo "wrote docs/sessions/$set-$size-before.png and -after.png"
  done
done
