#!/usr/bin/env bash
# Prepares the program folder beside the executables: the settings file and the
# year data folder. Existing files are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build/program
mkdir -p "$folder/Data"
if [[ ! -f "$folder/Tavi.ini" ]]; then
  # The settings file is Shift-JIS with Windows line ends, as the program reads it.
  printf '[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\nNenFile=\r\n' > "$folder/Tavi.ini"
fi
