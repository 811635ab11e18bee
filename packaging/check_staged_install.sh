#!/usr/bin/env bash
# Installs the components "program" and "data" (the packages tavi and tavi-data) into
# temporary folders (prefix /usr, stripped as in the packages) and checks their file
# lists, the hardening of the programs and the manual pages. Then, with both in one read-only tree, runs the installed programs there
# for fresh users: the settings and the store appear in the per-user folder, the year
# data come from the installed share folder, and the installed tree stays as it was.
# Usage: check_staged_install.sh BUILD_FOLDER APP_ID TAVI_CLI_COMMANDS
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
commands_listing=$3  # tavi-cli's command table, one command a line
source_folder=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tavi-staged-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Each component alone holds exactly its files, nothing else.
for component in program data; do
  DESTDIR=$work/$component cmake --install "$build" --prefix /usr --component $component --strip >/dev/null
  [[ $(find "$work/$component" -mindepth 1 -maxdepth 1) == "$work/$component/usr" ]] ||
    fail "$component: files installed outside the prefix"
  "$source_folder/expected_files.sh" $component "$id" > "$work/expected-$component"
  (cd "$work/$component/usr" && find . -type f -printf '%P\n' | sort) > "$work/installed-$component"
  diff -u "$work/expected-$component" "$work/installed-$component" ||
    fail "the installed files of $component differ from the expected ones"
done
stage=$work/program
usr=$stage/usr
cp -al "$work/data/usr/." "$usr/"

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

# The programs: no private libraries or search paths; hardened as Debian builds
# (position-independent, relocations read-only and bound at start-up, stack
# protector, fortified calls) and stripped of symbols and compiler notes.
for program in "$usr/bin/tavi" "$usr/bin/tavi-cli"; do
  dynamic=$(readelf -d "$program")
  for kind in 'NEEDED.*libtavi' 'RPATH' 'RUNPATH'; do
    ! grep -q "$kind" <<<"$dynamic" || fail "$program carries $kind"
  done
  grep -q 'Type:.*DYN' <<<"$(readelf -h "$program")" || fail "$program is no position-independent executable"
  grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$program does not bind at start-up"
  grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "$program has no read-only relocations"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
  sections=$(readelf -SW "$program")
  for section in .comment .symtab .debug_info; do
    ! grep -qF " $section " <<<"$sections" || fail "$program keeps $section"
  done
done
# tavi has no call whose buffer size the compiler knows; tavi-cli's show the fortification.
grep -qE '__[a-z_]+_chk\b' <<<"$symbols" || fail "tavi-cli has no fortified calls"

# The manual pages render without a warning, carry the version, and tavi-cli's tell
# every command, subcommand and option of its command table.
version=$(LC_ALL=C.UTF-8 "$usr/bin/tavi" --version)
listing=$("$commands_listing")
[[ -n $listing ]] || fail "the command table is empty"
for page in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/ja/man1/*.1.gz; do
  rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2> "$work/man.err") || fail "man $page failed"
  [[ ! -s "$work/man.err" ]] || fail "man $page: $(cat "$work/man.err")"
  # The English pages render whole on a terminal without Japanese, too (romaji there).
  if [[ $page != */ja/* ]]; then
    MANWIDTH=80 LANG=C LC_ALL=C man --warnings -l "$page" > /dev/null 2> "$work/man.err" || fail "man $page failed"
    [[ ! -s "$work/man.err" ]] || fail "man $page under LANG=C: $(cat "$work/man.err")"
  fi
  grep -q "^\.TH .* \"$version\"" <<<"$(zcat "$page")" || fail "$page is not of $version"
  [[ $page == */tavi-cli.1.gz ]] || continue
  while read -r -a words; do
    command=(tavi-cli)
    for word in "${words[@]}"; do [[ $word == [a-z]* ]] && command+=("$word"); done
    told=${command[*]}
    # A justified line may space the words wider.
    grep -qE -- "${told// / +}" <<<"$rendered" || fail "$page does not tell the command $told"
  done <<<"$listing"
  for option in $(grep -o -- '--[a-z-]*' <<<"$listing" | sort -u); do
    grep -q -- "$option" <<<"$rendered" || fail "$page does not tell $option"
  done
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

# The report, by the helper in libexec/tavi, on the installed year data.
echo "$pair" | "${user_env[@]}" "$usr/bin/tavi-cli" report --pdf "$work/report.pdf" 2> "$work/report.err" ||
  fail "the report failed: $(cat "$work/report.err")"
[[ ! -s "$work/report.err" ]] || fail "the report wrote to standard error: $(cat "$work/report.err")"
[[ $(head -c 5 "$work/report.pdf") == %PDF- ]] || fail "the report is no PDF"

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
echo "staged install: $(cat "$work"/installed-* | wc -l) files, the programs ran for fresh users"
