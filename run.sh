#!/usr/bin/env bash
# Installs what is missing, builds, prepares the program folder and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
scripts/prepare-program-folder.sh
exec build/program/tavi "$@"
