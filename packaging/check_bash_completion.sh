#!/usr/bin/env bash
# Checks the bash completion of tavi-cli against the program: it offers every command
# and option that "tavi-cli --help" names, and exactly the initials the store takes.
# Usage: check_bash_completion.sh TAVI_CLI COMPLETION_SCRIPT
set -euo pipefail
tavi_cli=$1
# shellcheck source=tavi-cli.bash-completion
source "$2"

work=$(mktemp -d "${TMPDIR:-/tmp}/tavi-completion-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# What the completion offers after the words given, the last being the one typed.
complete_words() {
  COMP_WORDS=(tavi-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _tavi_cli
  printf '%s\n' "${COMPREPLY[@]}"
}

help=$(LC_ALL=C.UTF-8 "$tavi_cli" --help)
commands=$(complete_words '')
for command in $(sed -n 's/^ *tavi-cli \([a-z][a-z]*\).*/\1/p' <<<"$help"); do
  grep -qx "$command" <<<"$commands" || fail "the command $command is not offered"
done
grep -qx -- --help <<<"$commands" && grep -qx -- --version <<<"$commands" || fail "--help or --version is not offered"

# The options of each command's usage lines, against what is offered after the command.
offered_after() {
  case $1 in
    store)
      for sub in init 'list KA' 'find 加藤' 'add KA' 'update KA 1' 'delete KA 1' 'backup F' 'restore F' 'export F KA' \
        'import F'; do
        complete_words store $sub ''
      done
      ;;
    *) complete_words "$1" '' ;;
  esac
}
while read -r command options; do
  offered=$(offered_after "$command")
  for option in $(grep -o -- '--[a-z-]*' <<<"$options"); do
    grep -qx -- "$option" <<<"$offered" || fail "$option is not offered after $command"
  done
done < <(sed -n 's/^ *tavi-cli \([a-z][a-z]*\)/\1/p' <<<"$help")

# Every initial offered is a table of the store, and the store has no other.
folder=$work/program
mkdir -p "$folder"
printf '[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\n' > "$folder/Tavi.ini"
"$tavi_cli" store init --program-folder "$folder" > /dev/null
mapfile -t initials < <(complete_words store list '')
((${#initials[@]} == 45)) || fail "${#initials[@]} initials offered, the store has 45 tables"
[[ $(printf '%s\n' "${initials[@]}" | sort -u | wc -l) == 45 ]] || fail "an initial is offered twice"
for initial in "${initials[@]}"; do
  "$tavi_cli" store list "$initial" --program-folder "$folder" > /dev/null 2> "$work/err" ||
    fail "the offered initial $initial is refused: $(cat "$work/err")"
done
[[ $(complete_words store delete K) == $'KA\nKI\nKU\nKE\nKO' ]] || fail "the initials are not completed from what is typed"
[[ $(complete_words store update KA 1 --initial W) == $'WA\nWO' ]] || fail "--initial does not complete an initial"
[[ $(complete_words --program-folder "$work/pro") == "$folder" ]] || fail "--program-folder does not complete a folder"
[[ $(complete_words store export "$work/pro" KI) == KI ]] || fail "export does not offer the initials after its FILE"
[[ $(complete_words store restore "$work/pro") == "$folder" ]] || fail "restore does not complete its FILE"
echo "bash completion: $(wc -l <<<"$commands") words at the start, ${#initials[@]} initials"
