#!/usr/bin/env bash
# The files of one component (one package) below the prefix, sorted, one per line; a
# package adds its documentation (copyright, changelog) and lintian overrides with
# --package. Usage: expected_files.sh program|data APP_ID [--package]
set -euo pipefail
id=$2
case $1 in
  program)
    printf '%s\n' bin/tavi bin/tavi-cli libexec/tavi/tavi-report \
      "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
      "share/icons/hicolor/scalable/apps/$id.svg" \
      share/man/man1/tavi.1.gz share/man/man1/tavi-cli.1.gz share/man/man1/tavi-report.1.gz \
      share/man/ja/man1/tavi.1.gz share/man/ja/man1/tavi-cli.1.gz share/man/ja/man1/tavi-report.1.gz \
      share/bash-completion/completions/tavi-cli
    for size in 48 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    ;;
  data)
    printf '%s\n' share/tavi/Tavi.ini
    for ((year = 1800; year <= 2099; year++)); do echo "share/tavi/Data/D$year.BA"; done
    ;;
  *) echo "unknown component $1" >&2; exit 1 ;;
esac | { cat; [[ ${3-} != --package ]] || case $1 in
  program) printf '%s\n' share/doc/tavi/copyright share/doc/tavi/changelog.gz ;;
  data) printf '%s\n' share/doc/tavi-data/copyright share/doc/tavi-data/changelog.gz share/lintian/overrides/tavi-data ;;
  esac; } | sort
