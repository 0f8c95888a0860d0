#!/usr/bin/env bash
# The manual pages render without a single warning and have their sections; quill_ex(1) names the
# version that `quill_ex --version` prints and every QUILLONS_PRINTER form.
# Usage: man_pages_test.sh QUILL_EX PAGE...
set -euo pipefail
QUILL_EX=$1
shift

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
echo "man pages: $# rendered without warnings"
