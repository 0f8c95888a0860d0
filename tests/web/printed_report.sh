#!/usr/bin/env bash
# Prints one job's report from quill_ex in a real terminal, through the file printer port, so that
# the browser tests can hold the page's report against the printer's bytes.
# printed_report.sh QUILL_EX OUT MENU_KEY FREQUENCY [CONNECTOR1 CONNECTOR2] LENGTH
source "$(dirname "$0")/../e2e/lib.sh"
out=$(readlink -f "$2")
menu=$3 frequency=$4
shift 4
send_text() { tmux -L "$SERVER" send-keys -t main -l "$1"; }

start_shell 80 25
type_line "QUILLONS_PRINTER='file:$out' '$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter
wait_for 'Press Choice'
press "$menu"
wait_for 'ENTER FREQUENCY BETWEEN'
send_text "$frequency"
[[ $frequency == *[Gg] ]] || press Enter  # a G ends the field by itself
if [ "$menu" = 2 ]; then
  wait_for 'ENTER 1-7 FOR CONNECTOR #1:'
  press "$1"
  wait_for 'ENTER 1-7 FOR CONNECTOR #2:'
  press "$2"
  shift 2
fi
wait_for 'ENTER CABLE LENGTH:'
send_text "$1"
[[ $1 == *[Mm] ]] || press Enter  # and so does an M
wait_for 'Do another \(Y/N\) - \(P\)rint table'
press p
deadline=$((SECONDS + 20))
until [ -f "$out" ] && grep -q $'\f' "$out"; do
  [ $SECONDS -lt $deadline ] || fail "no report was printed"
  sleep 0.05
done
wait_for 'Do another \(Y/N\) - \(P\)rint table'
press n
wait_for 'Press Choice'
press q
wait_for '^exit=0$'
