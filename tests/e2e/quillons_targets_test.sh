#!/usr/bin/env bash
# The real quillons binary writing a plot where a hostile or careless user points it: a FIFO gets
# the plot and stays a FIFO, a device that refuses the bytes stays a device and the failure is one
# line with status 1, a symbolic link stays a link and its target gets the plot, and a plot sent
# to standard output through /dev/stdout or a link to /proc/self/fd/1 is the plot alone.
set -euo pipefail
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
reader=""
trap '[ -z "$reader" ] || kill "$reader" 2> /dev/null || true; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$WORK"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

PLOT=(plot --from 1 --to 20000 --length 100)
"$BIN" "${PLOT[@]}" --output - > expected.svg
xmllint --noout expected.svg || fail "the plot itself is not a well-formed SVG"

# A FIFO: its reader gets the whole plot, and it is still a FIFO afterwards.
mkfifo pipe.svg
cat pipe.svg > from-pipe.svg &
reader=$!
"$BIN" "${PLOT[@]}" --output pipe.svg > out 2> err || fail "status $? into a FIFO: $(cat err)"
wait "$reader"
reader=""
cmp -s from-pipe.svg expected.svg || fail "the FIFO's reader did not get the plot"
[ -p pipe.svg ] || fail "the FIFO was replaced"
[ "$(cat out)" = "wrote pipe.svg with 25 lines" ] || fail "wrote line for the FIFO: $(cat out)"

# A symbolic link to a regular file: the link stays, its target gets the plot.
echo "the old plot" > real.svg
ln -s real.svg link.svg
"$BIN" "${PLOT[@]}" --output link.svg > out
[ -L link.svg ] || fail "the symbolic link was replaced"
cmp -s real.svg expected.svg || fail "the link's target did not get the plot"
[ -z "$(find . -name '.*.svg.*')" ] || fail "a temporary file was left: $(ls -A)"

# Standard output named as a file: the plot alone reaches the pipe and the file, with no line
# after it, and the link to the descriptor stays a link.
ln -s /proc/self/fd/1 descriptor.svg
for target in /dev/stdout descriptor.svg; do
  "$BIN" "${PLOT[@]}" --output "$target" --format svg 2> err | cat > piped.svg
  [ ! -s err ] || fail "stderr for $target: $(cat err)"
  cmp -s piped.svg expected.svg || fail "the pipe did not get the plot alone through $target"
  "$BIN" "${PLOT[@]}" --output "$target" --format svg > redirected.svg
  cmp -s redirected.svg expected.svg || fail "the file did not get the plot alone through $target"
done
[ -L descriptor.svg ] || fail "the link to the descriptor was replaced"
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# A device that takes no byte, made with /dev/full's numbers: it stays that device, and the
# failure is one line with status 1.
if [ "$(id -u)" -eq 0 ]; then
  mknod full.svg c 1 7
  status=0
  "$BIN" "${PLOT[@]}" --output full.svg > out 2> err || status=$?
  [ "$status" -eq 1 ] || fail "status $status into a full device"
  [ "$(cat err)" = "quillons: cannot write full.svg: No space left on device" ] ||
    fail "message into a full device: $(cat err)"
  [ ! -s out ] || fail "a wrote line for a device that refused the plot: $(cat out)"
  [ -c full.svg ] && [ "$(stat -c '%t %T' full.svg)" = "1 7" ] || fail "the device was replaced"
else
  echo "skipped: making a device node needs root, so the full device is not tried"
fi
echo "quillons targets: ok"
