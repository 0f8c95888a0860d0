#!/usr/bin/env bash
# The terminal under stress on every screen: resized while typing, while showing results and while
# the pager runs; shrunk below 80 x 25 and back; SIGTERM and SIGHUP leave the terminal as it was;
# without a terminal the program refuses instead of hanging.
source "$(dirname "$0")/lib.sh"
cp "$(dirname "$0")/../../README.DOC" "$WORK/README.DOC"

# go_to SCREEN: from a fresh start, the keys to reach a screen, waiting for what it shows.
go_to() {
  wait_for 'Press ENTER to continue'
  [ "$1" = title ] && return
  press Enter
  wait_for 'Press Choice'
  case "$1" in
    menu) ;;
    instructions) press r; wait_for '\(Q\)uit  -  \(M\)ore' ;;
    notice) press r m; wait_for 'Press RETURN to continue' ;;
    pager) press r m; wait_for 'Press RETURN to continue'; press Enter; wait_for 'LATEST INFORMATION' ;;
    entry) press 2; wait_for 'ENTER FREQUENCY BETWEEN' ;;
    alert) press 2; wait_for 'ENTER FREQUENCY BETWEEN'; press 9 9 9 9 9 Enter; wait_for 'MUST BE WITHIN' ;;
    results) press 3 1 0 0 Enter 5 0 Enter; wait_for '\(H\)igh temperature' ;;
    printer) press 3 1 0 0 Enter 5 0 Enter; wait_for '\(H\)igh temperature'; press p; wait_for 'PRINTER ERROR DETECTED' ;;
  esac
}

marker() {
  case "$1" in
    title) echo 'Press ENTER to continue' ;;
    menu) echo 'Press Choice' ;;
    instructions) echo '\(Q\)uit  -  \(M\)ore' ;;
    notice) echo 'Press RETURN to continue' ;;
    entry) echo 'ENTER FREQUENCY BETWEEN' ;;
    alert) echo 'MUST BE WITHIN' ;;
    results) echo '\(H\)igh temperature' ;;
    printer) echo 'PRINTER ERROR DETECTED' ;;
  esac
}

start_shell 80 25
run="QUILLONS_PRINTER=file:/dev/full '$BIN'"

# Shrunk below 80 x 25 on every screen of the program, and back: the same screen returns.
for screen_name in title menu instructions notice entry alert results printer; do
  type_line "clear; $run; echo exit=\$?"
  go_to "$screen_name"
  resize 79 24
  wait_for 'needs a terminal of at least 80 x 25; this one is 79 x 24'
  resize 80 25
  wait_for "$(marker "$screen_name")"
  pid=$(program_pid)
  kill -TERM "$pid"
  wait_for '^exit=143$'
done

# Resized while a field is being typed: the field keeps what was typed.
type_line "clear; $run; echo exit=\$?"
go_to entry
press 2 4
resize 100 30
wait_for 'ENTER FREQUENCY BETWEEN'
press 0 0 Enter
wait_for 'FREQUENCY: +2400 MHz'
resize 80 25
press 1 1 5 0 Enter
wait_for 'Do another \(Y/N\) - \(P\)rint table'
# Resized on the results: the same rows, now in the middle of the larger window.
resize 90 27
wait_for '^ {5}   SQ10P-50          9.64              4.82           4.92          32.21'
resize 80 25
press n
wait_for 'Press Choice'
# Resized while the pager shows README.DOC: the instructions come back whole afterwards.
press r m Enter
wait_for 'LATEST INFORMATION'
resize 84 28
# less has taken the new size once it shows the 27th line of the file, below its first page.
wait_for "^$(sed -n 27p "$WORK/README.DOC" | sed 's/[][\\.*^$()+?{}|]/\\&/g')"
press q
wait_for '\(Q\)uit  -  \(M\)ore'
screen | grep -q '  QUILLONS is a program designed to calculate the attenuation or insertion' ||
  fail "the instructions did not come back after the pager"
resize 80 25
press q q
wait_for '^exit=0$'

# SIGTERM and SIGHUP on every screen, the pager among them, give back the terminal as it was.
for signal in TERM HUP; do
  for screen_name in title menu instructions notice pager entry alert results printer; do
    type_line "clear; stty -a > before.txt; $run; echo exit=\$?; stty -a > after.txt; echo done"
    go_to "$screen_name"
    kill -s "$signal" "$(program_pid)"
    wait_for '^done$'
    # The first line holds the window size, which tmux may still be settling from the resizes.
    diff <(tail -n +2 "$WORK/before.txt") <(tail -n +2 "$WORK/after.txt") >&2 ||
      fail "SIG$signal on the $screen_name screen changed the terminal"
    screen | grep -Eq '^exit=(129|143)$' || fail "SIG$signal on the $screen_name screen: exit status"
    for pager in $(pgrep -x less || true); do
      [ "$(readlink "/proc/$pager/cwd")" != "$WORK" ] || fail "the pager outlived the program"
    done
  done
done

# Without a terminal the program says so and stops.
set +e
"$BIN" < /dev/null > "$WORK/out" 2> "$WORK/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "status $status without a terminal"
grep -q 'must be a terminal' "$WORK/err" || fail "no message without a terminal"
echo "resilience: ok"
