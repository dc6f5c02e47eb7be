#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG source; the results are
# committed, so a build needs no SVG renderer. Run after editing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../../data/desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" versana.svg -o "${size}x${size}/versana.png"
done
