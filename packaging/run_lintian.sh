#!/usr/bin/env bash
# Runs lintian on the packages in FOLDER: any error or warning fails (the override of
# tavi-data is taken into account). Exits 77, a skipped test, without lintian.
# Usage: run_lintian.sh FOLDER
set -euo pipefail
command -v lintian > /dev/null || { echo "lintian is not installed"; exit 77; }
lintian --fail-on error,warning --info --display-experimental "$1"/*.deb
