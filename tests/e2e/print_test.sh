#!/usr/bin/env bash
# P at the results prompt: the report goes to QUILLONS_PRINTER and the same screen comes back; a
# full disk shows the printer-error box and ENTER brings the results back; a bad setting is refused.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
type_line "QUILLONS_PRINTER='file:$WORK/report.txt' '$BIN'; echo exit=\$?"
typical_request
before=$(screen)
press p
deadline=$((SECONDS + E2E_DEADLINE))
until [ -f "$WORK/report.txt" ] && grep -q $'\f' "$WORK/report.txt"; do
  [ $SECONDS -lt $deadline ] || fail "no report was written"
  sleep 0.05
done
wait_for 'Do another \(Y/N\) - \(P\)rint table'
[ "$(screen)" = "$before" ] || fail "the results did not come back as they were"
grep -q '   SQ10P-50          9.64              4.82           4.92          32.21'$'\r' "$WORK/report.txt" ||
  fail "the report lacks the first cable"
[ "$(tail -c 1 "$WORK/report.txt")" = $'\f' ] || fail "the report does not end with a form feed"
press n q
wait_for '^exit=0$'

type_line "clear; QUILLONS_PRINTER=file:/dev/full '$BIN'; echo exit=\$?"
typical_request
press p
wait_for 'PRINTER ERROR DETECTED'
wait_for 'PRESS ENTER TO TRY AGAIN\.'
press x Escape
wait_idle  # only ENTER closes the box
screen | grep -q 'PRINTER ERROR DETECTED' || fail "a key other than ENTER closed the box"
press Enter
wait_for 'Do another \(Y/N\) - \(P\)rint table'
[ "$(screen)" = "$before" ] || fail "the results did not come back after the printer error"
press n q
wait_for '^exit=0$'

type_line "clear; QUILLONS_PRINTER=lpt1 '$BIN'; echo exit=\$?"
wait_for '^exit=2$'
tmux -L "$SERVER" capture-pane -t main -p -J | grep -q 'it must be file:PATH, device:PATH, command:CMD or pdf:PATH' ||
  fail "no message for a bad setting"
echo "print: ok"
