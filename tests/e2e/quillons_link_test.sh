#!/usr/bin/env bash
# The real quillons binary with the user's own cables and with links: a link's JSON read back with
# --file, a bad catalogue refused whole, and the user's cables marked in a plot.
set -euo pipefail
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$WORK"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

cat > shelf.json <<'JSON'
{"cables": [
  {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 900, "dbPer100ft": 3.9},
                   {"mhz": 6000, "dbPer100ft": 11.1}]}]}
JSON

# A link of a jumper, a long run and a user cable; its JSON reads back as the same link.
LINK=(link --frequency 2.4G --segment 1:3ft:N,N --segment RA20P-50:30m:N,DIN
  --segment WRN-400:2m:N,SMA --loss "0.4:lightning arrester" --power 50dBm --catalogue shelf.json)
"$BIN" "${LINK[@]}" --format json > link.json 2> err
[ ! -s err ] || fail "stderr for a link: $(cat err)"
"$BIN" link --file link.json --catalogue shelf.json --format json > again.json
cmp -s link.json again.json || fail "the link's JSON does not read back as the same link"
"$BIN" "${LINK[@]}" > text
"$BIN" link --file link.json --catalogue shelf.json > again.txt
cmp -s text again.txt || fail "the text of the file's link differs"
grep -q '^   3 WRN-400\*' text || fail "the user cable is not marked in the link: $(cat text)"
grep -q 'WITH THE MISMATCH AT 2 JUNCTIONS' text || fail "no junction range"
# The segment's numbers are the insertion-loss table's for the same assembly.
row=$("$BIN" insertion-loss --frequency 2.4G --length 30m --connectors N,DIN --format csv |
  grep ',9,RA20P-50,' | tr -d '\r' | cut -d, -f8-11)
segment=$("$BIN" "${LINK[@]}" --format csv | grep '^2400,segment,2,' | cut -d, -f13-16)
[ "$row" = "$segment" ] || fail "segment 2 is $segment, the table says $row"

# A segment the calculator would refuse: one line, nothing on stdout, status 2.
status=0
"$BIN" link --frequency 2400 --segment 1:5:N,N --segment 13:5:N,N > out 2> err || status=$?
[ "$status" -eq 2 ] || fail "status $status for a refused segment"
[ ! -s out ] || fail "stdout on a refused segment"
[ "$(cat err)" = "quillons: segment 2 (RA45P-50): FREQUENCY TOO HIGH: the cable is rated to 2300 MHz" ] ||
  fail "refusal: $(cat err)"

# A bad catalogue: every problem, nothing computed, status 2.
cat > bad.json <<'JSON'
{"cables": [{"name": "SQ10-50", "maxFrequencyMhz": 100,
  "attenuation": [{"mhz": 100, "dbPer100ft": 1}, {"mhz": 50, "dbPer100ft": -1}]}]}
JSON
status=0
"$BIN" attenuation --frequency 100 --length 5 --catalogue bad.json > out 2> err || status=$?
[ "$status" -eq 2 ] || fail "status $status for a bad catalogue"
[ ! -s out ] || fail "stdout for a bad catalogue"
[ "$(wc -l < err)" -eq 3 ] || fail "not a line for each of the 3 problems: $(cat err)"
grep -q '^quillons: bad.json: cable 1 "SQ10-50", attenuation point 2 mhz: ' err || fail "$(cat err)"

# The user's cable in a plot is named as one.
"$BIN" plot --from 100 --to 6000 --length 50 --cables 1,26 --catalogue shelf.json --output p.pdf > out
[ "$(cat out)" = "wrote p.pdf with 2 lines" ] || fail "plot: $(cat out)"
pdftotext p.pdf - | grep -q 'WRN-400 (user)' || fail "the plot does not mark the user's cable"
"$BIN" cables --catalogue shelf.json --format json | grep -q '"source": "user"' ||
  fail "cables --format json does not mark the user's cable"
echo "quillons link: ok"
