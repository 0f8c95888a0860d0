#!/usr/bin/env bash
# The real quillons binary as a script uses it: output on stdout and status 0, or one line on
# stderr, nothing on stdout and status 2.
set -euo pipefail
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$BIN" insertion-loss --frequency 2400 --length 50 --connectors N,N --format csv > "$WORK/out" 2> "$WORK/err"
grep -q $'^2400,50,ft,1,SQ10P-50,ok,,9.64,4.82,4.92,32.21,0.02,0.08,1.15,1.15\r$' "$WORK/out" || fail "typical request in CSV"
[ ! -s "$WORK/err" ] || fail "stderr on success"

set +e
"$BIN" attenuation --frequency 25000 --length 50 > "$WORK/out" 2> "$WORK/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "status $status for an out-of-range frequency"
[ ! -s "$WORK/out" ] || fail "stdout on a refusal"
[ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "not one line on stderr"
grep -q 'SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz' "$WORK/err" || fail "message"

# A reader that stops early ends the sweep, as it ends any filter.
{ "$BIN" sweep --from 1 --to 20000 --points 100000 --log --length 100 || true; } | head -3 > "$WORK/out"
[ "$(wc -l < "$WORK/out")" -eq 3 ] || fail "sweep into a closed pipe"
"$BIN" --version | grep -qx "quillons $QUILLONS_VERSION" || fail "version"

# Refusals say how to write the value; no number that is not a number reaches the output.
refused() {  # expected message, then the arguments
  local message=$1 status
  shift
  set +e
  "$BIN" "$@" > "$WORK/out" 2> "$WORK/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "status $status for $*"
  [ ! -s "$WORK/out" ] || fail "stdout on a refusal of $*"
  [ "$(cat "$WORK/err")" = "quillons: $message" ] || fail "message for $*: $(cat "$WORK/err")"
}
refused 'write the unit right after the number, without a blank: --length 50ft' \
  attenuation --frequency 2400 --length 50 ft
refused 'unreadable step "inf" for --step (write 10, 10MHz or 0.01GHz, as for --from)' \
  sweep --from 100 --to 200 --step inf --length 5
refused 'a length must be at most 300000 ft, where every total keeps all its digits (not 100000000000000000)' \
  attenuation --frequency 2400 --length 100000000000000000

# The commands --help lists, one a line; quillons alone, with options alone and with a word that is
# no command lists the same ones, in the same order.
commands=$("$BIN" --help | awk '/^Subcommands:/ { listing = 1; next } listing && /^  [^ ]/ { print $1 }')
grep -qx link <<< "$commands" || fail "--help does not list link: $commands"
[ "$(wc -l <<< "$commands")" -ge 8 ] || fail "--help lists too few commands: $commands"
one_a_line() { sed -e 's/ or /, /' -e 's/, /\n/g'; }
refused_listing() {  # the message before the list, after it, then the arguments
  local before=$1 after=$2 listed
  shift 2
  set +e
  "$BIN" "$@" > "$WORK/out" 2> "$WORK/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "status $status for '$*'"
  [ ! -s "$WORK/out" ] || fail "stdout on a refusal of '$*'"
  listed=$(sed -n "s/^quillons: $before\(.*\)$after\$/\1/p" "$WORK/err" | one_a_line)
  [ "$listed" = "$commands" ] || fail "'$*' lists: $(cat "$WORK/err")"
}
refused_listing 'give a command: ' ' (quillons --help tells what each does)'
refused_listing 'give a command: ' ' (quillons --help tells what each does)' --format csv
refused_listing 'unknown command "frob" (' ')' frob
"$BIN" budget --frequency 100 --min-efficiency 0 | grep -q '^   SQ10-50     no limit within 300000 ft or 91500 m$' ||
  fail "budget without a limit"
"$BIN" plot --from 1 --to 20000 --length 100 --output "$WORK/all.svg" > /dev/null
# styles FILE CLASS: the colour and dash pattern of each element of the class, one a line.
styles() {
  grep -o "class=\"$2\"[^>]*" "$1" | sed 's/.*\( stroke="[^"]*"\)\( stroke-width="[^"]*"\)\?\( stroke-dasharray="[^"]*"\)\?.*/\1\3/'
}
[ "$(styles "$WORK/all.svg" line | sort -u | wc -l)" -eq 25 ] || fail "25 lines in 25 styles"
[ "$(styles "$WORK/all.svg" sample)" = "$(styles "$WORK/all.svg" line)" ] ||
  fail "each line with its legend sample"
echo "quillons: ok"
