#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS on a copy of
# its seed corpus (build-fuzz/corpus/, which keeps what the runs add). Exits non-zero
# when any target met a crash, a leak, a timeout or a sanitizer report; the input is
# saved in build-fuzz/artifacts/<target>/ and the report in build-fuzz/logs/<target>.log.
# Usage: scripts/fuzz.sh [SECONDS (default 60)] [TARGET...]
# Replay an input: build-fuzz/fuzz/fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(year_data settings text reading csv_import store_check)

scripts/install-deps.sh clang-14 libclang-rt-14-dev llvm-14

build=build-fuzz
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTAVI_FUZZ=ON
fi
cmake --build $build -j "$(nproc)"

# Symbolized stacks; undefined behaviour already stops the program (-fno-sanitize-recover).
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=()
for target in "${targets[@]}"; do
  program=$build/fuzz/fuzz_$target
  [[ -x $program ]] || { echo "No fuzz target '$target'" >&2; exit 1; }
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  status=0
  "$program" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  if ((status == 0)) && ! grep -qE '^==[0-9]+== ?ERROR|runtime error:|^SUMMARY:' "$log"; then
    echo "$target: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
  else
    echo "$target: FAILED (exit $status), report in $log:"
    grep -vE '^(#[0-9]+|INFO:|stat::)' "$log" | head -n 80
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
