#!/usr/bin/env bash
# The real quillons binary as a script uses it: output on stdout and status 0, or one line on
# stderr, nothing on stdout and status 2.
set -euo pipefail
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$BIN" insertion-loss --frequency 2400 --length 50 --connectors N,N --format csv > "$WORK/out" 2> "$WORK/err"
grep -q $'^2400,50,ft,1,SQ10P-50,ok,,9.64,4.82,4.92,32.21\r$' "$WORK/out" || fail "typical request in CSV"
[ ! -s "$WORK/err" ] || fail "stderr on success"

set +e
"$BIN" attenuation --frequency 25000 --length 50 > "$WORK/out" 2> "$WORK/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "status $status for an out-of-range frequency"
[ ! -s "$WORK/out" ] || fail "stdout on a refusal"
[ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "not one line on stderr"
grep -q 'SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz' "$WORK/err" || fail "message"

# A reader that stops early ends the sweep, as it ends any filter.
{ "$BIN" sweep --from 1 --to 20000 --points 100000 --log --length 100 || true; } | head -3 > "$WORK/out"
[ "$(wc -l < "$WORK/out")" -eq 3 ] || fail "sweep into a closed pipe"
"$BIN" --version | grep -qx 'quillons 2.10' || fail "version"
echo "quillons: ok"
