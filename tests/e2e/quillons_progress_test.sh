#!/usr/bin/env bash
# A long sweep in a terminal shows its progress on stderr, on one line rewritten in place and gone
# when the sweep ends (here by Ctrl+C); stdout, a file, holds the very bytes the same sweep writes
# with stderr redirected, and a redirected stderr stays empty.
source "$(dirname "$0")/lib.sh"

# Long enough for any machine: the test ends it once it has seen the progress change.
SWEEP=(sweep --from 0.5 --to 20000 --points 100000000 --length 5 --cable 1 --format correction --jobs 1)
PROGRESS='^quillons: [0-9]+ of 100000000 rows \([0-9]+%\), [0-9.]+[kM]? rows/s, [0-9].* left'

start_shell 100 30
type_line "'$BIN' ${SWEEP[*]} > out.txt"
wait_for "$PROGRESS"
first=$(screen | grep -E "$PROGRESS")
[ "$(grep -c . <<< "$first")" -eq 1 ] || fail "not one progress line"
deadline=$((SECONDS + E2E_DEADLINE))
while [ "$(screen | grep -E "$PROGRESS")" = "$first" ]; do
  [ $SECONDS -lt $deadline ] || fail "the progress line does not change"
  sleep 0.05
done
[ "$(screen | grep -cE "$PROGRESS")" -eq 1 ] || fail "the progress is not rewritten in place"
grep -q 'quillons' "$WORK/out.txt" && fail "the progress reached stdout"

press C-c
deadline=$((SECONDS + E2E_DEADLINE))
while [ "$(screen | grep -c '^e2e\$')" -lt 2 ]; do
  [ $SECONDS -lt $deadline ] || fail "the shell does not come back after Ctrl+C"
  sleep 0.05
done
! screen | grep -q 'rows/s' || fail "the progress line stays on the terminal"

size=$(stat -c %s "$WORK/out.txt")
[ "$size" -gt 0 ] || fail "the sweep wrote nothing"
"$BIN" "${SWEEP[@]}" 2> "$WORK/err.txt" | head -c "$size" > "$WORK/expected.txt"
cmp -s "$WORK/out.txt" "$WORK/expected.txt" || fail "stdout differs with a terminal on stderr"
[ ! -s "$WORK/err.txt" ] || fail "stderr not empty when redirected: $(head -c 200 "$WORK/err.txt")"
echo "quillons progress: ok"
