#!/usr/bin/env bash
# quill_ex loads cairo only when a pdf: port prints: the program itself needs no graphics library,
# the PDF module beside it renders the report, a copy without the module shows the printer-error
# box and goes on, and the installed layout (bin/quill_ex, lib/quillons/quillons-pdf.so) prints.
source "$(dirname "$0")/lib.sh"
BUILD=$(dirname "$BIN")

if readelf -d "$BIN" | grep NEEDED | grep -Eiq 'cairo|pixman|freetype|fontconfig|png|X11|xcb'; then
  fail "quill_ex itself needs a graphics library: $(readelf -d "$BIN" | grep NEEDED | tr -s ' ')"
fi
[ -f "$BUILD/lib/quillons/quillons-pdf.so" ] || fail "no PDF module beside the program"
cmake --install "$BUILD" --prefix "$WORK/prefix" > /dev/null || fail "install"
[ -f "$WORK/prefix/lib/quillons/quillons-pdf.so" ] || fail "the PDF module is not installed"
mkdir -p "$WORK/alone"
cp "$BIN" "$WORK/alone/quill_ex"

start_shell 80 25
type_line "QUILLONS_PRINTER='pdf:$WORK/report.pdf' '$WORK/prefix/bin/quill_ex'; echo exit=\$?"
typical_request
before=$(screen)
press p
deadline=$((SECONDS + E2E_DEADLINE))
until [ -f "$WORK/report.pdf" ]; do
  [ $SECONDS -lt $deadline ] || fail "the installed program wrote no report.pdf"
  sleep 0.05
done
wait_for_screen "$before" "the results did not come back after printing"
[ "$(head -c 5 "$WORK/report.pdf")" = "%PDF-" ] || fail "report.pdf is not a PDF"
pdftotext "$WORK/report.pdf" - | grep -q 'SQ10P-50' || fail "the PDF lacks the first cable"
press n q
wait_for '^exit=0$'

type_line "clear; QUILLONS_PRINTER='pdf:$WORK/lost.pdf' '$WORK/alone/quill_ex'; echo exit=\$?"
typical_request
press p
wait_for 'PRINTER ERROR DETECTED'
press Enter
wait_for_screen "$before" "the results did not come back after the printer error"
[ ! -e "$WORK/lost.pdf" ] || fail "a report without the module"
press n q
wait_for '^exit=0$'
echo "pdf module: ok"
