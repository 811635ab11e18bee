#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (no benchmarks) and runs every test there, the windows offscreen.
# Any memory error, leak or undefined behaviour fails its test. Extra arguments go to ctest.
# Usage: scripts/sanitize.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-asan
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVI_SANITIZE=ON -DTAVI_BENCHMARKS=OFF
fi
cmake --build $build -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir $build --output-on-failure -j "$(nproc)" "$@"
