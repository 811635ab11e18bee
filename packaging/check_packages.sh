#!/usr/bin/env bash
# Builds the Debian packages from the tree as a fresh clone holds it, the way Debian
# does (dpkg-buildpackage -us -uc, tests left to the build they ran in: nocheck), and
# checks them: tavi for this architecture with the programs, tavi-data for all with the
# year data, each with exactly its files; the relations; the copyright and changelog;
# lintian on the .changes (source and binaries); a second build of the same tree gives
# byte-identical packages; and, as root, autopkgtest on the built packages.
# Exits 77 (skipped) without dpkg-buildpackage or debhelper.
# Usage: check_packages.sh SOURCE_FOLDER OUTPUT_FOLDER APP_ID
set -euo pipefail
source=$(cd "$1" && pwd)
output=$2
id=$3
packaging=$source/packaging
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v dpkg-buildpackage > /dev/null && command -v dh > /dev/null ||
  { echo "dpkg-buildpackage or debhelper is not installed"; exit 77; }

rm -rf "$output"
mkdir -p "$output"
output=$(cd "$output" && pwd)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

# The tree as git has it (what a fresh clone holds), taken once for both builds.
snapshot=$output/tree.tar
(cd "$source" && git ls-files -z --cached --others --exclude-standard) |
  (cd "$source" && tar --null --ignore-failed-read -T - -cf - 2> /dev/null) > "$snapshot"

# Builds the tree in one fixed place, and keeps what it made in $1.
build() {
  local tree=$output/tree/tavi
  rm -rf "$output/tree"
  mkdir -p "$tree" "$output/$1"
  tar -xf "$snapshot" -C "$tree"
  (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc $2) \
    > "$output/$1/build.log" 2>&1 || fail "dpkg-buildpackage failed: $(tail -n 30 "$output/$1/build.log")"
  find "$output/tree" -maxdepth 1 -type f -exec mv -t "$output/$1" {} +
  rm -rf "$output/tree"
}
build first ""
build second -b

first=$output/first
declare -A debs=([program]="$first/tavi_${version}_$arch.deb" [data]="$first/tavi-data_${version}_all.deb")
for package in "${debs[@]}"; do
  [[ -f $package ]] || fail "no $(basename "$package"): $(ls "$first")"
  cmp "$package" "$output/second/$(basename "$package")" ||
    fail "two builds of the same tree gave different $(basename "$package")"
done

for component in program data; do
  deb=${debs[$component]}
  "$packaging/expected_files.sh" $component "$id" --package | sed 's|^|usr/|' > "$output/expected-$component"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort > "$output/packaged-$component"
  diff -u "$output/expected-$component" "$output/packaged-$component" || fail "$deb holds other files"
  for field in Depends Recommends Suggests; do
    names=$(dpkg-deb --field "$deb" "$field" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -v '^$' || true)
    duplicates=$(sort <<<"$names" | uniq -d)
    [[ -z $duplicates ]] || fail "$deb names $duplicates twice in $field"
  done
  doc=$output/doc-$component
  mkdir -p "$doc"
  dpkg-deb -x "$deb" "$doc"
  copyright=$(find "$doc/usr/share/doc" -name copyright)
  head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not machine-readable"
  grep -qx 'License: Expat' "$copyright" || fail "$copyright: the program is not under the Expat licence"
  grep -q 'Swiss Ephemeris' "$copyright" || fail "$copyright does not state the year data's terms"
  [[ $(zcat "$(find "$doc/usr/share/doc" -name changelog.gz)" | sed -n 1p) == "tavi ($version) "* ]] ||
    fail "the changelog of $deb does not begin with $version"
done

program=${debs[program]}
data=${debs[data]}
[[ $(dpkg-deb --field "$data" Architecture) == all ]] || fail "tavi-data is not for all architectures"
[[ $(dpkg-deb --field "$data" Multi-Arch) == foreign ]] || fail "tavi-data is not Multi-Arch: foreign"
[[ $(dpkg-deb --field "$program" Architecture) == "$arch" ]] || fail "tavi is not for $arch"
depends=$(dpkg-deb --field "$program" Depends)
grep -qx " *tavi-data (= $version)" <<<"$(tr ',' '\n' <<<"$depends")" ||
  fail "tavi does not depend on tavi-data (= $version): $depends"
grep -q 'libqt6svg6' <<<"$depends" || fail "tavi does not depend on the SVG plugins"
grep -q 'libpq5' <<<"$depends" || fail "tavi does not depend on libpq"
grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb --field "$program" Recommends)" ||
  fail "tavi does not recommend Qt's translations"
[[ -z $(dpkg-deb --field "$data" Depends) ]] || fail "tavi-data depends on $(dpkg-deb --field "$data" Depends)"
echo "packages: $(basename "$program") ($(wc -l < "$output/packaged-program") files)," \
  "$(basename "$data") ($(wc -l < "$output/packaged-data") files), built twice alike"

# lintian on the source and the binaries. The first upload of a package closes its ITP
# bug; this one has none before a sponsor files it (README, "Install").
changes=$first/tavi_${version}_$arch.changes
if command -v lintian > /dev/null; then
  lintian --fail-on error,warning --info --suppress-tags initial-upload-closes-no-bugs "$changes" ||
    fail "lintian found errors or warnings"
else
  echo "lintian is not installed: not run"
fi

# autopkgtest installs the packages into this system: only as root (CI).
if [[ $(id -u) -eq 0 ]] && command -v autopkgtest > /dev/null; then
  autopkgtest --output-dir "$output/autopkgtest" "$changes" -- null > "$output/autopkgtest.log" 2>&1 ||
    fail "autopkgtest: $(tail -n 40 "$output/autopkgtest.log")"
  echo "autopkgtest: $(grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)' "$output/autopkgtest.log" | tr -s ' ' | paste -sd';')"
else
  echo "autopkgtest: not run (it installs the packages: root only)"
fi
