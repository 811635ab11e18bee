#!/usr/bin/env bash
# Installs the Debian packages the project needs, and any named on the command line,
# only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n
  libsqlite3-dev sqlite3 libpq-dev postgresql nlohmann-json3-dev
  libcairo2-dev libpango1.0-dev librsvg2-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth x11-utils openbox poppler-utils
  libswe-dev swe-standard-data
  desktop-file-utils appstream librsvg2-bin dpkg-dev fakeroot
  lintian man-db debhelper autopkgtest
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q </dev/null
  "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}" </dev/null
fi
