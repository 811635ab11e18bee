#!/usr/bin/env bash
# Prepares the program folder beside the executables: the settings file, the
# year data folder and the empty pair store. Existing files are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build/program
mkdir -p "$folder/Data"
if [[ ! -f "$folder/Tavi.ini" ]]; then
  # The settings file is Shift-JIS with Windows line ends, as the program reads it.
  printf '[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\nNenFile=\r\n' > "$folder/Tavi.ini"
fi
if [[ ! -f "$folder/Tavi.db" ]]; then
  # The store the settings above point at: 45 empty tables.
  "$folder/tavi-cli" store init --program-folder "$folder"
fi
