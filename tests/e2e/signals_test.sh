#!/usr/bin/env bash
# SIGTERM and SIGHUP give back the terminal exactly as it was before the program started.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
for signal in TERM HUP INT; do
  type_line "stty -a > before.txt; '$BIN'; echo exit=\$?; stty -a > after.txt; echo done-$signal"
  wait_for 'Press ENTER to continue'
  pid=$(program_pid)
  [ -n "$pid" ] || fail "program not found"
  kill -s "$signal" "$pid"
  wait_for "^done-$signal\$"
  screen | grep -Eq '^exit=(129|130|143)$' || fail "SIG$signal: unexpected exit status"
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "SIG$signal: terminal settings changed"
  type_line clear
done
echo "signals: ok"
