#!/usr/bin/env bash
# The real quillons binary when its output cannot be written: a full disk, a folder, a read-only
# folder, a file-size limit each give one line on stderr and status 1, never a "wrote" line, and
# leave an existing file as it was; a reader that quits early ends it quietly with status 0.
set -euo pipefail
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$WORK"
# The sanitizer's list of the suppressed font-library leaks would be a second line on stderr.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

SWEEP=(sweep --from 1 --to 20000 --points 1000 --length 100)
PLOT=(plot --from 1 --to 20000 --length 100)

# expect_failure REASON COMMAND...: status 1, nothing on stdout, one line on stderr with REASON.
expect_failure() {
  local reason=$1 status=0
  shift
  "$@" > out 2> err || status=$?
  [ "$status" -eq 1 ] || fail "status $status, not 1, for: $*"
  [ "$(wc -l < err)" -eq 1 ] || fail "not one line on stderr for: $*: $(cat err)"
  grep -q "^quillons: cannot write .*: $reason\$" err || fail "message for: $*: $(cat err)"
}

for command in "cables" "cables --format json" "${SWEEP[*]}" "${SWEEP[*]} --format json" \
  "${SWEEP[*]} --format ndjson" "${PLOT[*]} --output -" "--help"; do
  status=0
  # shellcheck disable=SC2086
  "$BIN" $command > /dev/full 2> err || status=$?
  [ "$status" -eq 1 ] || fail "status $status into a full disk: $command"
  [ "$(cat err)" = "quillons: cannot write standard output: No space left on device" ] ||
    fail "message into a full disk for $command: $(cat err)"
done

# A reader that quits early: quiet, status 0, and the sweep stops rather than run to its end.
for format in csv json ndjson; do
  "$BIN" sweep --from 1 --to 20000 --points 100000000 --length 100 --format $format 2> err | head -1 > out
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "status ${PIPESTATUS[0]} into a closed pipe ($format)"
  [ ! -s err ] || fail "stderr into a closed pipe ($format): $(cat err)"
  [ "$(wc -l < out)" -eq 1 ] || fail "head did not get its line ($format)"
done

# A folder where the file should go.
mkdir folder.svg
expect_failure "Is a directory" "$BIN" "${PLOT[@]}" --output folder.svg
[ -d folder.svg ] || fail "the folder is gone"

# A folder the user may not write to (as an ordinary user when the tests run as root).
mkdir read-only && chmod 555 read-only && chmod 755 "$WORK"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
expect_failure "Permission denied" "${as_user[@]}" "$BIN" "${PLOT[@]}" --output read-only/loss.svg
[ -z "$(ls -A read-only)" ] || fail "something was left in the read-only folder"

# A file-size limit in the middle of the file: the last plot stays, and no temporary file.
echo "the last plot" > loss.pdf
expect_failure "File too large" bash -c 'ulimit -f 4; exec "$@"' - "$BIN" "${PLOT[@]}" --output loss.pdf
[ "$(cat loss.pdf)" = "the last plot" ] || fail "the old plot was changed"
[ "$(ls -A | grep -c loss)" -eq 1 ] || fail "a temporary file was left: $(ls -A)"
status=0
bash -c 'ulimit -f 4; exec "$@"' - "$BIN" "${SWEEP[@]}" > big.csv 2> err || status=$?
[ "$status" -eq 1 ] || fail "status $status for a sweep beyond the file-size limit"
grep -qx "quillons: cannot write standard output: File too large" err || fail "message: $(cat err)"

# The plot on standard output, and a complete file replacing the old one.
"$BIN" "${PLOT[@]}" --output - > plot.svg 2> err
[ ! -s err ] || fail "stderr for --output -"
xmllint --noout plot.svg || fail "--output - is not a well-formed SVG"
"$BIN" "${PLOT[@]}" --output - --format png | head -c 8 | od -An -c | grep -q 'P   N   G' ||
  fail "--output - --format png is not a PNG"
"$BIN" "${PLOT[@]}" --output loss.pdf > out
[ "$(cat out)" = "wrote loss.pdf with 25 lines" ] || fail "wrote line: $(cat out)"
head -c 5 loss.pdf | grep -q '%PDF-' || fail "loss.pdf was not replaced by the plot"
echo "quillons output: ok"
