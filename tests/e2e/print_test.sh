#!/usr/bin/env bash
# P at the results prompt: the report goes to QUILLONS_PRINTER and the same screen comes back; a
# full disk shows the printer-error box and ENTER brings the results back; the printing box is on
# the terminal while a slow device takes the report; a FIFO nobody reads and a spooler that ends
# early are printer errors, never a frozen program; a bad setting is refused, its control
# characters shown escaped.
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
wait_for_screen "$before" "the results did not come back as they were"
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
wait_for_screen "$before" "the results did not come back after the printer error"
press n q
wait_for '^exit=0$'

# A printer that has stopped taking bytes: its FIFO is full, held open by this script, until the
# printing box is seen; then it takes the report.
mkfifo "$WORK/lp0"
exec 3<>"$WORK/lp0"
dd if=/dev/zero of=/dev/fd/3 bs=4096 oflag=nonblock 2>/dev/null || true
type_line "clear; QUILLONS_PRINTER='device:$WORK/lp0' '$BIN'; echo exit=\$?"
typical_request
press p
wait_for 'Printing to LPT1 \.\.\.'
cat <&3 >"$WORK/printed" 2>/dev/null &
drain=$!
wait_for_screen "$before" "the results did not come back after the slow device"
deadline=$((SECONDS + 10))
until grep -q $'\f' "$WORK/printed"; do
  [ $SECONDS -lt $deadline ] || fail "the slow device did not get the report"
  sleep 0.05
done
tr -d '\000' <"$WORK/printed" | grep -q '   SQ10P-50          9.64' || fail "the slow device lacks the first cable"
kill "$drain"
exec 3>&-
press n q
wait_for '^exit=0$'

mkfifo "$WORK/unread"
type_line "clear; QUILLONS_PRINTER='file:$WORK/unread' '$BIN'; echo exit=\$?"
typical_request
press p
wait_for 'PRINTER ERROR DETECTED'
press Enter
wait_for 'Do another \(Y/N\) - \(P\)rint table'
press n q
wait_for '^exit=0$'

type_line "clear; QUILLONS_PRINTER='command:head -c 100 > \"$WORK/spooled\"' '$BIN'; echo exit=\$?"
typical_request
press p
wait_for 'PRINTER ERROR DETECTED'
[ "$(wc -c <"$WORK/spooled")" -eq 100 ] || fail "the spooler did not read its 100 bytes"
press Enter
wait_for 'Do another \(Y/N\) - \(P\)rint table'
press n q
wait_for '^exit=0$'

type_line "clear; QUILLONS_PRINTER=\$'lpt1\\e[2J\\e]2;title\\a' '$BIN'; echo escaped-exit=\$?"
wait_for '^escaped-exit=2$'
screen | grep -qF 'QUILLONS_PRINTER is "lpt1\x1b[2J\x1b]2;title\x07"' ||
  fail "the refused setting was not shown with its control characters escaped"

type_line "clear; QUILLONS_PRINTER=lpt1 '$BIN'; echo exit=\$?"
wait_for '^exit=2$'
tmux -L "$SERVER" capture-pane -t main -p -J | grep -q 'it must be file:PATH, device:PATH, command:CMD or pdf:PATH' ||
  fail "no message for a bad setting"
echo "print: ok"
