#!/usr/bin/env bash
# Installs the component "program" into a temporary folder (prefix /usr), makes the
# tree read-only and runs the installed programs there for fresh users: the settings
# and the store appear in the per-user folder, the year data come from the installed
# share folder, and the installed tree stays as it was.
# Usage: check_staged_install.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
source_folder=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tavi-staged-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr --component program >/dev/null
usr=$stage/usr

# Exactly these files, nothing else.
{
  printf '%s\n' bin/tavi bin/tavi-cli bin/tavi-report share/tavi/Tavi.ini share/doc/tavi/LICENSE-NOTE.md \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg"
  for size in 48 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  for ((year = 1800; year <= 2099; year++)); do echo "share/tavi/Data/D$year.BA"; done
} | sort > "$work/expected-files"
(cd "$usr" && find . -type f -printf '%P\n' | sort) > "$work/installed-files"
diff -u "$work/expected-files" "$work/installed-files" || fail "the installed files differ from the expected ones"
[[ $(find "$stage" -mindepth 1 -maxdepth 1) == "$usr" ]] || fail "files installed outside the prefix"

for size in 48 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  read -r -a header < <(od -An -tu1 -N24 -w24 "$png")
  [[ "${header[*]:1:3}" == "80 78 71" ]] || fail "$png is no PNG"
  width=$((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]))
  height=$((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]))
  [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x$height"
done
cmp "$source_folder/$id.desktop" "$usr/share/applications/$id.desktop"
cmp "$build/packaging/$id.metainfo.xml" "$usr/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=tavi" "$usr/share/applications/$id.desktop" || fail "the desktop entry does not start tavi"
for kind in 'NEEDED.*libtavi' 'RPATH' 'RUNPATH'; do
  ! readelf -d "$usr/bin/tavi" "$usr/bin/tavi-cli" | grep -q "$kind" || fail "the programs carry $kind"
done

snapshot() { (cd "$stage" && find . -printf '%p %y %s %m %T@\n' | sort); }
chmod -R a-w "$stage"
snapshot > "$work/before"

# A fresh user whose home is far longer than the 49 bytes a settings value keeps.
fresh_user() {
  home=$work/$1
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  user_env=(env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8)
}

# --version and --help need no display.
fresh_user home-of-version
version=$("${user_env[@]}" "$usr/bin/tavi" --version)
[[ $version =~ ^tavi\ [0-9]+\.[0-9]+ ]] || fail "tavi --version: $version"
[[ $("${user_env[@]}" "$usr/bin/tavi-cli" --version) == "tavi-cli ${version#tavi }" ]] || fail "versions differ"
"${user_env[@]}" LANG=ja_JP.UTF-8 "$usr/bin/tavi" --help | grep -q "使い方" || fail "tavi --help is not Japanese under ja_JP"
"${user_env[@]}" "$usr/bin/tavi-cli" --help | grep -q "Usage" || fail "tavi-cli --help"

# The windows: a fresh user's first start prepares the per-user folder and gets past
# start-up (alive after the splash, nothing on standard error).
fresh_user home-of-a-user-who-starts-the-windows-program-first
user_folder=$home/.local/share/tavi
status=0
"${user_env[@]}" QT_QPA_PLATFORM=offscreen timeout 8 "$usr/bin/tavi" > "$work/gui.out" 2> "$work/gui.err" || status=$?
[[ $status == 124 ]] || fail "tavi ended with status $status: $(cat "$work/gui.err")"
[[ ! -s "$work/gui.err" ]] || fail "tavi wrote to standard error: $(cat "$work/gui.err")"
cmp "$usr/share/tavi/Tavi.ini" "$user_folder/Tavi.ini"
[[ -s "$user_folder/Tavi.db" ]] || fail "tavi made no store in $user_folder"
[[ $(stat -c %a "$user_folder") == 700 ]] || fail "the per-user folder is not private"
[[ $(stat -c %a "$user_folder/Tavi.ini") == 644 ]] || fail "the user's Tavi.ini is not the user's to edit"

# The command-line tool for a user with XDG_DATA_HOME set.
fresh_user home-of-a-user-of-the-command-line-tool
data_home=$home/a-data-home-folder-with-a-long-name-too
user_env+=(XDG_DATA_HOME="$data_home")
user_folder=$data_home/tavi
person() {  # era year month day sex
  printf '{"surname":"山田","givenName":"%s","era":"%s","year":"%s","month":%s,"day":%s,"hour":"15","minute":"31",' \
    "$([[ $5 == 1 ]] && echo 太郎 || echo 花子)" "$1" "$2" "$3" "$4"
  printf '"birthplace":"埼玉県","sex":%s,"bloodType":2,"eldestChild":2,"workSuccess":3,"looks":4}' "$5"
}
pair="{\"person1\":$(person 昭和 37 3 20 1),\"person2\":$(person 西暦 1965 7 7 2),\"experienced1\":1}"
echo "$pair" | "${user_env[@]}" "$usr/bin/tavi-cli" reading > "$work/reading.json" ||
  fail "the reading failed: $(cat "$work/reading.json")"

# The same reading in the build tree, on the generated files the package was made from.
reference=$work/reference
mkdir -p "$reference"
cp "$usr/share/tavi/Tavi.ini" "$reference/"
ln -s "$build/packaging/Data" "$reference/Data"
echo "$pair" | "$build/program/tavi-cli" reading --program-folder "$reference" > "$work/reference.json"
cmp "$work/reference.json" "$work/reading.json" || fail "the installed reading differs from the build's"
grep -q '"seiNumber": "[0-9]' "$work/reading.json" || fail "no chart in the reading"

echo "$(person 平成 2 12 24 2)" | "${user_env[@]}" "$usr/bin/tavi-cli" store add KA > "$work/add.out"
[[ $(cat "$work/add.out") == "added KA 1" ]] || fail "store add: $(cat "$work/add.out")"
"${user_env[@]}" "$usr/bin/tavi-cli" store list KA --json > "$work/list.json"
grep -q '"A70AD": "山田' "$work/list.json" || fail "store list: $(cat "$work/list.json")"
grep -q '"A2P": "1990"' "$work/list.json" || fail "store list: $(cat "$work/list.json")"
[[ -s "$user_folder/Tavi.db" && -f "$user_folder/Tavi.ini" ]] || fail "no store in $user_folder"
[[ ! -e "$home/.local/share/tavi" ]] || fail "XDG_DATA_HOME was not followed"

# --program-folder still names the one folder of everything.
own=$work/own-folder
mkdir -p "$own"
printf '[General]\r\nManual=0\r\nDataFile=\\Own.db\r\n' > "$own/Tavi.ini"
"${user_env[@]}" "$usr/bin/tavi-cli" store init --program-folder "$own" > /dev/null
[[ -s "$own/Own.db" ]] || fail "--program-folder was not followed"

snapshot > "$work/after"
diff -u "$work/before" "$work/after" || fail "the installed tree changed"
echo "staged install: $(wc -l < "$work/installed-files") files, the programs ran for fresh users"
