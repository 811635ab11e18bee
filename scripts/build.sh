#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
# TAVI_WERROR=ON in the environment makes warnings errors (CI sets it);
# TAVI_PACKAGE_TESTS=ON adds the tests that build and check the Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
[[ -z "${TAVI_WERROR:-}" ]] || options+=("-DTAVI_WERROR=$TAVI_WERROR")
[[ -z "${TAVI_PACKAGE_TESTS:-}" ]] || options+=("-DTAVI_PACKAGE_TESTS=$TAVI_PACKAGE_TESTS")
if [[ ! -f build/build.ninja ]] || ((${#options[@]})); then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
fi
cmake --build build -j "$(nproc)"
