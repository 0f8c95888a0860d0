#!/usr/bin/env bash
# quillons loads cairo only to render a PNG or a PDF: the program itself needs no graphics
# library, an SVG plot is the core's own drawing and needs no module at all, the plot module
# beside the program renders the others, a missing, foreign or stale module is one line and
# status 1, and the installed layout (bin/quillons, lib/quillons/quillons-plot.so) plots as the
# build does.
set -euo pipefail
BIN=$(readlink -f "$1")
STALE=$(readlink -f "$2")
BUILD=$(dirname "$BIN")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
PLOT=(plot --from 100 --to 6000 --length 50 --cables 1-3 --output -)

if readelf -d "$BIN" | grep NEEDED | grep -Eiq 'cairo|pixman|freetype|fontconfig|png|X11|xcb'; then
  fail "the program itself needs a graphics library: $(readelf -d "$BIN" | grep NEEDED | tr -s ' ')"
fi
[ -f "$BUILD/lib/quillons/quillons-plot.so" ] || fail "no plot module beside the program"
"$BIN" "${PLOT[@]}" > "$WORK/build.svg" || fail "plot from the build"
grep -q '</svg>' "$WORK/build.svg" || fail "not a whole SVG"
"$BIN" "${PLOT[@]}" --format png > "$WORK/build.png" || fail "PNG plot from the build"
[ "$(head -c 8 "$WORK/build.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "not a PNG"

# expect_refusal FOLDER REASON: the program copied there renders no PNG or PDF, says why in one
# line, status 1; it still writes an SVG plot, the build's very bytes, and tables.
expect_refusal() {
  local format status
  for format in png pdf; do
    status=0
    "$1/quillons" "${PLOT[@]}" --format "$format" > "$WORK/out" 2> "$WORK/err" || status=$?
    [ "$status" -eq 1 ] || fail "status $status for a $format without a usable module in $1"
    [ ! -s "$WORK/out" ] || fail "stdout for a $format without a usable module"
    [ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "not one line: $(cat "$WORK/err")"
    grep -q "^quillons: cannot draw the plot: .*$2" "$WORK/err" || fail "message: $(cat "$WORK/err")"
  done
  "$1/quillons" "${PLOT[@]}" > "$WORK/alone.svg" 2> "$WORK/err" || fail "SVG without a module: $(cat "$WORK/err")"
  cmp -s "$WORK/alone.svg" "$WORK/build.svg" || fail "the SVG without a module differs"
  "$1/quillons" cables > /dev/null || fail "a table without the module"
}
mkdir -p "$WORK/alone"
cp "$BIN" "$WORK/alone/quillons"
expect_refusal "$WORK/alone" "no quillons-plot.so at $WORK/alone/lib/quillons/quillons-plot.so"
mkdir -p "$WORK/alone/lib/quillons"
echo "not a module" > "$WORK/alone/lib/quillons/quillons-plot.so"
expect_refusal "$WORK/alone" "quillons-plot.so"
cp "$(ldconfig -p | awk '/libz\.so\.1 / { print $NF; exit }')" "$WORK/alone/lib/quillons/quillons-plot.so"
expect_refusal "$WORK/alone" "is not the plot module of this quillons"
# Both entry points, but the interface number of another build.
cp "$STALE" "$WORK/alone/lib/quillons/quillons-plot.so"
expect_refusal "$WORK/alone" "is not the plot module of this quillons"

# make install's layout, in a prefix of its own.
cmake --install "$BUILD" --prefix "$WORK/prefix" > /dev/null || fail "install"
[ -f "$WORK/prefix/lib/quillons/quillons-plot.so" ] || fail "the module is not installed"
(cd / && env -i PATH="$PATH" LSAN_OPTIONS="${LSAN_OPTIONS:-}" "$WORK/prefix/bin/quillons" "${PLOT[@]}") \
  > "$WORK/installed.svg" || fail "plot from the installed program"
cmp -s "$WORK/build.svg" "$WORK/installed.svg" || fail "the installed program draws another plot"
"$WORK/prefix/bin/quillons" plot --from 1 --to 20G --length 100 --output "$WORK/loss.png" \
  | grep -q "^wrote $WORK/loss.png with " || fail "installed program to a PNG file"
[ "$(head -c 8 "$WORK/loss.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "not a PNG"
"$WORK/prefix/bin/quillons" plot --from 1 --to 20G --length 100 --output "$WORK/loss.pdf" > /dev/null ||
  fail "installed program to a PDF file"
pdfinfo "$WORK/loss.pdf" | grep -q '^Title: *Attenuation of TAVRIN cables, 100 ft long$' ||
  fail "the PDF has no Title: $(pdfinfo "$WORK/loss.pdf")"
echo "quillons plot module: ok"
