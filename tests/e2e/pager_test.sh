#!/usr/bin/env bash
# The outside pager is the terminal's foreground job: Ctrl+Z stops only the pager, which the
# program continues; Ctrl+\ never ends the program; however the pager ends, the program is back in
# its own raw mode; an ending signal while the pager is stopped, or while it ignores SIGTERM, ends
# the program with the terminal as it was and no pager left behind.
source "$(dirname "$0")/lib.sh"
cp "$(dirname "$0")/../../README.DOC" "$WORK/README.DOC"

pane_tty() { tmux -L "$SERVER" display-message -p -t main '#{pane_tty}'; }
# The three local modes that make raw or cooked input, as `stty -a` names them.
modes() { stty -a -F "$(pane_tty)" | tr ' ;' '\n\n' | grep -Ex -- '-?(icanon|isig|echo)' | sort | xargs; }
raw_modes="-echo -icanon -isig"
state_of() { awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null; }

# to_pager TEXT: from the instructions page through the notice into the pager, until it shows TEXT.
to_pager() {
  press m
  wait_for 'Press RETURN to continue'
  press Enter
  wait_for "$1"
}

# Fake pagers first on the PATH: each shows a line, then waits for a line typed or ends as named.
mkdir "$WORK/fake"
fake_pager() {
  printf '#!/bin/sh\n%s\necho "FAKE PAGER $*"\n%s\n' "$1" "$2" > "$WORK/fake/less"
  chmod +x "$WORK/fake/less"
}

start_shell 80 25
type_line "'$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter
wait_for 'Press Choice'
press r
wait_for '\(Q\)uit  -  \(M\)ore'
[ "$(modes)" = "$raw_modes" ] || fail "the instructions page is not in raw mode: $(modes)"

# Ctrl+Z in less stops less alone; the program continues it, and q then leaves it.
to_pager 'LATEST INFORMATION FOR THE USER'
pager=$(foreground_pid)
press C-z
deadline=$((SECONDS + E2E_DEADLINE)) settled=0
while [ $settled -lt 2 ]; do
  wait_idle
  if [ "$(state_of "$pager")" = S ]; then settled=$((settled + 1)); else settled=0; fi
  [ $SECONDS -lt $deadline ] || fail "the pager was left stopped after Ctrl+Z"
  sleep 0.05
done
press q
wait_for '\(Q\)uit  -  \(M\)ore'
expect_row 24 "                               (Q)uit  -  (M)ore"
wait_idle
[ "$(modes)" = "$raw_modes" ] || fail "after Ctrl+Z and q in the pager the terminal is $(modes)"
[ -d "/proc/$pager" ] && fail "the pager is still there after q"

# Ctrl+\ in less does not end the program; neither does Ctrl+Z twice, then Ctrl+C ends less.
to_pager 'LATEST INFORMATION FOR THE USER'
press 'C-\'
wait_idle
press C-z
wait_idle
press C-z
wait_idle
press C-c
wait_for '\(Q\)uit  -  \(M\)ore'
wait_idle
[ "$(modes)" = "$raw_modes" ] || fail "after Ctrl+\\ in the pager the terminal is $(modes)"
press q
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'

# A pager that Ctrl+\ kills, and one that leaves the terminal cooked and fails: the instructions
# come back in raw mode, and keys typed meanwhile are no signals to the program.
fake_pager "" 'read -r line'
type_line "clear; PATH='$WORK/fake':\$PATH '$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter 1
wait_for '\(Q\)uit  -  \(M\)ore'
to_pager '^FAKE PAGER -e -K README\.DOC$'
press 'C-\'
wait_for '\(Q\)uit  -  \(M\)ore'
wait_idle
[ "$(modes)" = "$raw_modes" ] || fail "after the pager was killed the terminal is $(modes)"
fake_pager "stty sane" 'exit 3'
to_pager '\(Q\)uit  -  \(M\)ore'
wait_idle
[ "$(modes)" = "$raw_modes" ] || fail "after a pager that left it cooked the terminal is $(modes)"
press C-c C-z 'C-\'
wait_idle
screen | grep -qF '(Q)uit  -  (M)ore' || fail "a key after the pager acted as a signal"
press q
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'

# SIGTERM while the pager is stopped, and while it ignores SIGTERM: the program ends at once, the
# terminal settings as they were, and the pager gone. The program is held while the pager is
# stopped, so that it cannot continue the pager before the signal comes.
cat > "$WORK/run.sh" <<SCRIPT
stty -a > before.txt
"\$@" '$BIN'
echo exit=\$?
stty -a > after.txt
SCRIPT
program_in_script() { pgrep -P "$(program_pid)" | head -n 1; }
fake_pager "trap '' TERM" 'read -r line'
for pager_kind in stopped deaf; do
  case $pager_kind in
    stopped) type_line "clear; bash run.sh env; echo done" ;;
    deaf) type_line "clear; bash run.sh env PATH='$WORK/fake':\$PATH; echo done" ;;
  esac
  wait_for 'Press ENTER to continue'
  press Enter 1
  wait_for '\(Q\)uit  -  \(M\)ore'
  case $pager_kind in
    stopped) to_pager 'LATEST INFORMATION FOR THE USER' ;;
    deaf) to_pager '^FAKE PAGER' ;;
  esac
  wait_idle
  pager=$(foreground_pid)
  program=$(program_in_script)
  if [ $pager_kind = stopped ]; then
    kill -STOP "$program"
    kill -STOP "$pager"
    until [ "$(state_of "$pager")" = T ]; do sleep 0.05; done
  fi
  kill -TERM "$program"
  [ $pager_kind = stopped ] && kill -CONT "$program"
  wait_for '^done$'
  # The line a fake pager wrote may still stand behind it.
  screen | grep -Eq '^exit=143([^0-9]|$)' || fail "SIGTERM with the pager $pager_kind: the exit status is not 143"
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "SIGTERM with the pager $pager_kind: terminal settings changed"
  deadline=$((SECONDS + E2E_DEADLINE))
  while [ -d "/proc/$pager" ]; do
    [ $SECONDS -lt $deadline ] || fail "the $pager_kind pager was left behind"
    sleep 0.05
  done
done
echo "pager: ok"
