#!/usr/bin/env bash
# Builds, then pictures every window of the program under Xvfb (96 dpi) for review.
# Usage: scripts/screenshots.sh [output folder, default build/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
scripts/build.sh >/dev/null
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" env QT_QPA_PLATFORM=xcb build/tests/tavi_screenshot_tour "$out"
