#!/usr/bin/env bash
# Prepares the program folder beside the executables: the settings file, the
# year data files and the empty pair store. An existing settings file or store is
# never overwritten; the year data files are (re)generated when one is missing or
# differs from what was generated (a truncated file, say) or when the generator
# itself changed.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build/program
mkdir -p "$folder/Data"
if [[ ! -f "$folder/Tavi.ini" ]]; then
  # The settings file the installation carries too (Shift-JIS, Windows line ends).
  cp packaging/Tavi.ini "$folder/Tavi.ini"
fi

# The stamp holds the generator's hash, then the hashes of the 300 files it wrote.
generator=build/tools/tavi-yeardata
stamp=.yeardata-stamp
year_files() { for ((year = 1800; year <= 2099; year++)); do echo "D$year.BA"; done; }
generator_line() { echo "generator $(sha256sum < "$generator" | cut -d' ' -f1)"; }

year_data_current() {
  local data="$folder/Data"
  [[ -f "$data/$stamp" ]] || return 1
  [[ "$(head -n 1 "$data/$stamp")" == "$(generator_line)" ]] || return 1
  [[ "$(tail -n +2 "$data/$stamp" | wc -l)" -eq 300 ]] || return 1
  (cd "$data" && tail -n +2 "$stamp" | sha256sum --quiet --status --check - 2>/dev/null)
}

if [[ ! -x "$generator" ]]; then
  echo "The year data generator $generator is missing: run scripts/build.sh first." >&2
  exit 1
fi
if ! year_data_current; then
  rm -f "$folder/Data/$stamp"
  "$generator" "$folder/Data"
  {
    generator_line
    (cd "$folder/Data" && year_files | xargs sha256sum)
  } > "$folder/Data/$stamp.tmp"
  mv "$folder/Data/$stamp.tmp" "$folder/Data/$stamp"
fi

if [[ ! -f "$folder/Tavi.db" ]]; then
  # The store the settings above point at: 45 empty tables.
  "$folder/tavi-cli" store init --program-folder "$folder"
fi
