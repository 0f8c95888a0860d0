#!/usr/bin/env bash
# A terminal that cannot show the screen is refused before anything is drawn: one line on
# standard error naming TERM and what is needed, exit status 2, the terminal as it was.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
for term in dumb nonexistent-term; do
  type_line "clear; echo before-$term; stty -a > before.txt; TERM=$term '$BIN' 2> err.txt; echo exit=\$?; stty -a > after.txt; echo done-$term"
  wait_for "^done-$term\$"
  expect_row 1 "before-$term"  # nothing cleared or drawn
  expect_row 2 "exit=2"
  [ "$(wc -l < "$WORK/err.txt")" -eq 1 ] || fail "TERM=$term: not one line on standard error"
  grep -q "^quill_ex: TERM=$term .*QUILL_EX needs a terminal that can place the cursor" "$WORK/err.txt" ||
    fail "TERM=$term: message is '$(cat "$WORK/err.txt")'"
  if LC_ALL=C grep -q $'\e' "$WORK/err.txt"; then fail "TERM=$term: escape sequence in the message"; fi
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "TERM=$term: terminal settings changed"
done

# The message reaches the terminal itself when standard error is not redirected.
type_line "clear; TERM=dumb '$BIN'; echo message-exit=\$?"
wait_for '^message-exit=2$'  # a marker of its own: the loop's "exit=2" may still be on the screen
expect_row 1 "quill_ex: TERM=dumb cannot place the cursor; QUILL_EX needs a terminal that can"
echo "refused terminal: ok"
