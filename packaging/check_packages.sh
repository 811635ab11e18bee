#!/usr/bin/env bash
# Builds the Debian packages with cpack into OUTPUT_FOLDER and checks them: tavi for
# this architecture with the programs, tavi-data for all with the year data, each
# with exactly its component's files, tavi depending on tavi-data of the same
# version, and no package named twice in a relation field.
# Usage: check_packages.sh BUILD_FOLDER OUTPUT_FOLDER APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
output=$2
id=$3
source_folder=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$output"
mkdir -p "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" > "$output/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$output/cpack.log")"

arch=$(dpkg --print-architecture)
version=$(sed -n '1s/^tavi (\([^)]*\)).*/\1/p' "$source_folder/debian/changelog")
declare -A files=([program]="$output/tavi_${version}_$arch.deb" [data]="$output/tavi-data_${version}_all.deb")
[[ $(find "$output" -maxdepth 1 -name '*.deb' | sort) == $(printf '%s\n' "${files[@]}" | sort) ]] ||
  fail "cpack made $(find "$output" -maxdepth 1 -name '*.deb' -printf '%f '), not ${files[*]}"

for component in program data; do
  deb=${files[$component]}
  "$source_folder/expected_files.sh" $component "$id" | sed 's|^|usr/|' > "$output/expected-$component"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort > "$output/packaged-$component"
  diff -u "$output/expected-$component" "$output/packaged-$component" || fail "$deb holds other files"
  for field in Depends Recommends Suggests; do
    names=$(dpkg-deb --field "$deb" "$field" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -v '^$' || true)
    duplicates=$(sort <<<"$names" | uniq -d)
    [[ -z $duplicates ]] || fail "$deb names $duplicates twice in $field"
  done
done

program=${files[program]}
data=${files[data]}
[[ $(dpkg-deb --field "$data" Architecture) == all ]] || fail "tavi-data is not for all architectures"
[[ $(dpkg-deb --field "$program" Architecture) == "$arch" ]] || fail "tavi is not for $arch"
depends=$(dpkg-deb --field "$program" Depends)
grep -qx " *tavi-data (= $version)" <<<"$(tr ',' '\n' <<<"$depends")" ||
  fail "tavi does not depend on tavi-data (= $version): $depends"
grep -q 'libqt6svg6' <<<"$depends" || fail "tavi does not depend on the SVG plugins"
[[ -z $(dpkg-deb --field "$data" Depends) ]] || fail "tavi-data depends on $(dpkg-deb --field "$data" Depends)"
echo "packages: $(basename "$program") ($(wc -l < "$output/packaged-program") files)," \
  "$(basename "$data") ($(wc -l < "$output/packaged-data") files)"
