#!/usr/bin/env bash
# Checks the bash completion of tavi-cli against the program's command table: it offers
# every command, subcommand and option the table names, and exactly the initials the
# store takes.
# Usage: check_bash_completion.sh TAVI_CLI COMPLETION_SCRIPT TAVI_CLI_COMMANDS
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

listing=$("$3")
[[ -n $listing ]] || fail "the command table is empty"
commands=$(complete_words '')
grep -qx -- --help <<<"$commands" && grep -qx -- --version <<<"$commands" || fail "--help or --version is not offered"

# Each line of the table names a command (and subcommand), its operands and its options:
# every word of the command is offered after the words before it, and every option after
# the command and a sample of each operand.
while read -r -a words; do
  typed=()
  for word in "${words[@]}"; do
    case $word in
      --*)
        grep -qx -- "$word" <<<"$(complete_words "${typed[@]}" '')" || fail "$word is not offered after ${typed[*]}"
        ;;
      INITIAL) typed+=(KA) ;;
      NUM) typed+=(1) ;;
      TEXT) typed+=(加藤) ;;
      FILE) typed+=(F) ;;
      [A-Z]*) fail "no sample of the operand $word" ;;
      *)
        grep -qx -- "$word" <<<"$(complete_words "${typed[@]}" '')" || fail "$word is not offered after ${typed[*]}"
        typed+=("$word")
        ;;
    esac
  done
done <<<"$listing"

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
