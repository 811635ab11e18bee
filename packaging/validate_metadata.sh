#!/usr/bin/env bash
# Validates a desktop entry and an AppStream metainfo file; any complaint fails,
# warnings included. Usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
status=0
desktop=$(desktop-file-validate "$1" 2>&1) || status=1
if [[ -n "$desktop" ]]; then echo "$desktop"; status=1; fi
appstreamcli validate --no-net --explain "$2" || status=1
exit $status
