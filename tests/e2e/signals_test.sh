#!/usr/bin/env bash
# Every signal that ends the program gives back the terminal exactly as it was before the program
# started; the signals a device raises (SIGPIPE, SIGXFSZ) end nothing.
source "$(dirname "$0")/lib.sh"

# An interactive shell puts back the terminal of a program that a signal killed, so the settings
# are compared by a script, which does not.
cat > "$WORK/run.sh" <<SCRIPT
stty -a > before.txt
'$BIN'
echo exit=\$?
stty -a > after.txt
SCRIPT
program_in_script() { pgrep -P "$(program_pid)" | head -n 1; }

start_shell 80 25
for signal in TERM HUP INT QUIT USR1 USR2 ALRM VTALRM PWR; do
  type_line "bash run.sh; echo done-$signal"
  wait_for 'Press ENTER to continue'
  pid=$(program_in_script)
  [ -n "$pid" ] || fail "program not found"
  kill -s "$signal" "$pid"
  wait_for "^done-$signal\$"
  expected=$((128 + $(kill -l "$signal")))
  screen | grep -q "^exit=$expected\$" || fail "SIG$signal: exit status is not $expected"
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "SIG$signal: terminal settings changed"
  type_line clear
done

# A fault gives back the terminal, then takes its course (a core dump, or the sanitizers' report).
for signal in SEGV ABRT; do
  type_line "bash run.sh 2> fault.txt; echo done-$signal"
  wait_for 'Press ENTER to continue'
  pid=$(program_in_script)
  [ -n "$pid" ] || fail "program not found"
  kill -s "$signal" "$pid"
  wait_for "^done-$signal\$"
  screen | grep -Eq '^exit=[1-9][0-9]*$' || fail "SIG$signal: the program did not fail"
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "SIG$signal: terminal settings changed"
  type_line clear
done

# SIGPIPE and SIGXFSZ are ignored: the program goes on and still reads its keys.
type_line "'$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
pid=$(program_pid)
kill -s PIPE "$pid"
kill -s XFSZ "$pid"
press Enter
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'
echo "signals: ok"
