#!/usr/bin/env bash
# The manual pages render without a single warning and have their sections; quill_ex(1) names the
# version that `quill_ex --version` prints and every QUILLONS_PRINTER form; quillons(1) names the
# version of `quillons --version` and describes every command that `quillons --help` lists.
# Usage: man_pages_test.sh QUILL_EX QUILLONS PAGE...
set -euo pipefail
QUILL_EX=$1
QUILLONS=$2
shift 2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v groff > /dev/null || fail "groff is not installed (scripts/install-deps.sh installs groff-base)"

for page in "$@"; do
  name=$(basename "$page")
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$name: $warnings"
  text=$(groff -man -Tutf8 -P-cbou "$page" 2> /dev/null)
  sections=(NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO")
  [ "$name" = quill_ex.1 ] && sections+=(OPTIONS "COLOUR ARGUMENTS" KEYS ENVIRONMENT FILES)
  for section in "${sections[@]}"; do
    grep -qx "$section" <<< "$text" || fail "$name has no $section section"
  done
done

page=$(printf '%s\n' "$@" | grep '/quill_ex\.1$') || fail "quill_ex.1 was not given"
text=$(groff -man -Tutf8 -P-cbou "$page" 2> /dev/null)
version=$("$QUILL_EX" --version)
footer=$(sed -n 's/^\.TH [^"]*"[^"]*" "\([^"]*\)".*/\1/p' "$page")
[ "$footer" = "$version" ] || fail "quill_ex.1 says '$footer', the program '$version'"
for word in file:PATH device:PATH command:CMD pdf:PATH README.DOC LPT1.TXT QUILLONS_PRINTER --help -h --version; do
  grep -qF -- "$word" <<< "$text" || fail "quill_ex.1 does not mention $word"
done

# Each command has a tag of its own in COMMANDS (".B sweep", ".BR cables \", \" connectors") and a
# line in SYNOPSIS.
page=$(printf '%s\n' "$@" | grep '/quillons\.1$') || fail "quillons.1 was not given"
version=$("$QUILLONS" --version)
footer=$(sed -n 's/^\.TH [^"]*"[^"]*" "\([^"]*\)".*/\1/p' "$page")
[ "$footer" = "$version" ] || fail "quillons.1 says '$footer', the program '$version'"
commands=$("$QUILLONS" --help | awk '/^Subcommands:/ { listing = 1; next } listing && /^  [^ ]/ { print $1 }')
[ -n "$commands" ] || fail "quillons --help lists no command"
tags=$(awk '/^\.SH / { inside = ($2 == "COMMANDS") } inside && tagged { print } { tagged = inside && /^\.TP/ }' "$page" |
  sed -e 's/^\.[A-Z]* //' -e 's/"[^"]*"/ /g' -e 's/\\//g' | tr ' ' '\n')
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$page" | sed -e 's/\\//g')
for command in $commands; do
  grep -qx -- "$command" <<< "$tags" || fail "quillons.1 has no COMMANDS entry for $command"
  grep -qE -- "^\.B (quillons )?$command( |\$)" <<< "$synopsis" || fail "quillons.1 has no SYNOPSIS line for $command"
done
echo "man pages: $# rendered without warnings"
