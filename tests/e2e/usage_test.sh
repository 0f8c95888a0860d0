#!/usr/bin/env bash
# `quill_ex /?` leaves the usage screen above the shell prompt and exits with status 0; --help and
# -h print the same screen and --version one line, none of them needing a terminal.
source "$(dirname "$0")/lib.sh"
USAGE="$(dirname "$0")/usage.golden"

start_shell 80 25
type_line "'$BIN' /?; echo exit=\$?"
wait_for '^exit=0$'

expect_row 1 "Enter foreground & background colors with the following format:"
expect_row 3 "QUILL_EX SF SB BF BB               where SF = Normal screen foreground (text)"
expect_row 9 "(ie: QUILL_EX 15 01 14 05)"
expect_row 13 "Black .................. 00      Dark gray .............. 08"
expect_row 20 "White .................. 07      Bright white ........... 15"
expect_row 22 "If any parameters are left out, default settings will be used."
expect_row 23 "exit=0"
expect_row 24 'e2e$'
diff "$USAGE" <(screen | sed -n '1,22p' | sed 's/ *$//') >&2 || fail "/? differs from the usage screen"

# run_without_terminal ARGUMENT...: standard input and output are not a terminal, TERM names none.
run_without_terminal() {
  set +e
  TERM=dumb "$BIN" "$@" < /dev/null > "$WORK/out" 2> "$WORK/err"
  status=$?
  set -e
}

for asked in --help -h /?; do
  run_without_terminal "$asked"
  [ "$status" -eq 0 ] || fail "$asked: exit status $status"
  diff "$USAGE" "$WORK/out" >&2 || fail "$asked: not the usage screen"
  [ ! -s "$WORK/err" ] || fail "$asked wrote to standard error: $(cat "$WORK/err")"
done
run_without_terminal 15 01 --help
diff "$USAGE" "$WORK/out" >&2 || fail "--help after colour numbers: not the usage screen"

run_without_terminal --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
[ "$(wc -l < "$WORK/out")" -eq 1 ] || fail "--version printed $(wc -l < "$WORK/out") lines"
grep -Eq '^quill_ex [0-9]+\.[0-9]+(\.[0-9]+)?$' "$WORK/out" || fail "--version printed: $(cat "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "--version wrote to standard error: $(cat "$WORK/err")"

# Neither asks anything of the printer setting.
QUILLONS_PRINTER=lpt1 "$BIN" --version > "$WORK/out" || fail "--version refused for a printer setting"
QUILLONS_PRINTER=lpt1 "$BIN" --help > "$WORK/out" || fail "--help refused for a printer setting"
diff "$USAGE" "$WORK/out" >&2 || fail "--help with a bad printer setting: not the usage screen"

# A standard output that cannot be written is a failure, said on standard error.
for asked in --help --version; do
  set +e
  "$BIN" "$asked" > /dev/full 2> "$WORK/err"
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "$asked > /dev/full: exit status $status"
  grep -q 'quill_ex: standard output: No space left on device' "$WORK/err" || fail "$asked > /dev/full: $(cat "$WORK/err")"
done
echo "usage screen: ok"
