#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS on a fresh copy
# of its corpus in the tree, fuzz/corpus/<target>/, made in build-fuzz/corpus/<target>/.
# Exits non-zero when any target met a crash, a leak, a timeout or a sanitizer report;
# the input is saved in build-fuzz/artifacts/<target>/ and the report in
# build-fuzz/logs/<target>.log.
# After a run without findings, what it reached is merged back into the tree: libFuzzer's
# -merge=1 adds to fuzz/corpus/<target>/ only those inputs of the working copy that cover
# code the corpus there does not (none longer than -max_len), so each run starts where
# the earlier ones stopped; commit the new files to keep them. The merge's output is in
# build-fuzz/logs/<target>.merge.log. A failed run merges nothing.
# Usage: scripts/fuzz.sh [SECONDS (default 60)] [TARGET...]
# Replay an input: build-fuzz/fuzz/fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(year_data settings text reading csv_import store_check store_rows store_add report_model placements store_schema store_address)

scripts/install-deps.sh clang-14 libclang-rt-14-dev llvm-14

build=build-fuzz
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTAVI_FUZZ=ON
fi
cmake --build $build -j "$(nproc)"

# Symbolized stacks; undefined behaviour already stops the program (-fno-sanitize-recover).
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

max_len=16384
failed=()
for target in "${targets[@]}"; do
  program=$build/fuzz/fuzz_$target
  [[ -x $program ]] || { echo "No fuzz target '$target'" >&2; exit 1; }
  kept=fuzz/corpus/$target
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  log=$build/logs/$target.log
  rm -rf "$corpus"
  mkdir -p "$kept" "$corpus" "$artifacts" "$(dirname "$log")"
  cp -r "$kept"/. "$corpus"/
  status=0
  "$program" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
    -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  if ((status == 0)) && ! grep -qE '^==[0-9]+== ?ERROR|runtime error:|^SUMMARY:' "$log"; then
    before=$(find "$kept" -type f | wc -l)
    merge_log=$build/logs/$target.merge.log
    if "$program" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=$max_len "$kept" "$corpus" >"$merge_log" 2>&1; then
      added=$(($(find "$kept" -type f | wc -l) - before))
      echo "$target: $(grep -E '^#[0-9]+' "$log" | tail -n 1); $added new input(s) kept in $kept"
    else
      echo "$target: FAILED merging into $kept, report in $merge_log:"
      tail -n 20 "$merge_log"
      failed+=("$target")
    fi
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
