#!/usr/bin/env bash
# Renders the program's icon (packaging/morv100g.svg) as the PNG sizes the
# package installs (packaging/icons/morv100g-SIZE.png, kept in the
# repository). Run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages librsvg2-bin
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" packaging/morv100g.svg --output "packaging/icons/morv100g-$size.png"
done
