#!/usr/bin/env bash
# quillons speed and memory, on the release build:
# - a sweep of 1,000,000 frequencies over all 25 cables in CSV to /dev/null on one core (goal:
#   under 0.45 s) and with --jobs 8 on eight cores (goal: under 0.15 s), the best of 3 runs each;
# - the peak memory of that sweep in each format with the default --jobs (goal: under 50 MB);
# - one table from process start to exit beside a program that links only the C++ library and fmt
#   and prints a table of the same size (goal: within 1.5 times), medians of interleaved runs.
set -euo pipefail
BIN=$(readlink -f "${1:-build/quillons}")
[ -x "$BIN" ] || { echo "no program at $BIN" >&2; exit 1; }
DIR=$(dirname "$BIN")
PEAK=$(readlink -f "${2:-$DIR/peak_memory}")
TIMER=$(readlink -f "${3:-$DIR/start_to_exit}")
BASELINE=$(readlink -f "${4:-$DIR/baseline_table}")
for tool in "$PEAK" "$TIMER" "$BASELINE"; do [ -x "$tool" ] || { echo "no $tool" >&2; exit 1; }; done

cores=$(nproc)
echo "this machine: $cores cores"
SWEEP=(sweep --from 0.5 --to 20000 --points 1000000 --length 100)

# The best of 3 runs, in microseconds.
best_of_3() {
  local best="" start end us
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    us=$(((end - start) / 1000))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best"
}

one=$(best_of_3 taskset -c 0 "$BIN" "${SWEEP[@]}")
awk -v us="$one" 'BEGIN { printf "sweep, 1000000 frequencies x 25 cables, CSV, one core: %.3f s (goal: under 0.45 s)\n", us / 1e6 }'
if [ "$cores" -ge 8 ]; then
  eight=$(best_of_3 taskset -c 0-7 "$BIN" "${SWEEP[@]}" --jobs 8)
  awk -v us="$eight" -v one="$one" 'BEGIN { printf "sweep, the same, --jobs 8 on eight cores: %.3f s (goal: under 0.15 s), %.1f times one core\n", us / 1e6, one / us }'
else
  all=$(best_of_3 "$BIN" "${SWEEP[@]}")
  awk -v us="$all" -v one="$one" -v cores="$cores" 'BEGIN { printf "sweep, the same, on all %d cores: %.3f s, %.1f times one core (fewer than eight cores: the goal of 0.15 s on eight is not measured)\n", cores, us / 1e6, one / us }'
fi

for format in csv json ndjson; do
  megabytes=$("$PEAK" "$BIN" "${SWEEP[@]}" --format $format)
  echo "sweep, 1000000 frequencies x 25 cables, $format, --jobs $cores: peak memory $megabytes MB (goal: under 50 MB)"
done

runs=500
read -r baseline table < <("$TIMER" $runs -- "$BASELINE" -- "$BIN" insertion-loss --frequency 2400 --length 50 --connectors N,N | paste -sd' ')
awk -v b="$baseline" -v t="$table" -v runs=$runs 'BEGIN { printf "one table, start to exit: %.2f ms, %.2f times a program of the C++ library and fmt printing as much (%.2f ms; medians of %d runs each, taken in turns; goal: within 1.5 times)\n", t / 1000, t / b, b / 1000, runs }'

# Hostile files: each refused (or, the largest allowed catalogue, read) within a second and in a
# few megabytes, however large or deep it is.
HOSTILE=$(mktemp -d)
trap 'rm -rf "$HOSTILE"' EXIT
truncate -s 2G "$HOSTILE/sparse.json"
{ printf '{"cables": [{"name": '; head -c 100000 /dev/zero | tr '\0' '['; head -c 100000 /dev/zero | tr '\0' ']'; printf '}]}'; } > "$HOSTILE/deep.json"
cables_file() {
  local count=$1 i
  printf '{"cables": ['
  for ((i = 1; i <= count; i++)); do
    [ "$i" -eq 1 ] || printf ','
    printf '{"name": "C%d", "maxFrequencyMhz": 6000, "vswrGroup": 4, "attenuation": [{"mhz": 30, "dbPer100ft": 1}, {"mhz": 6000, "dbPer100ft": 9}]}\n' "$i"
  done
  printf ']}'
}
cables_file 100000 > "$HOSTILE/100000.json"
largest=$("$BIN" --help | tr '\n' ' ' | sed -n 's/.*holds at most \([0-9]*\) cables.*/\1/p')
cables_file "$largest" > "$HOSTILE/largest.json"
for file in /dev/zero "$HOSTILE/sparse.json" "$HOSTILE/deep.json" "$HOSTILE/100000.json" "$HOSTILE/largest.json"; do
  expected=2
  [ "$file" != "$HOSTILE/largest.json" ] || expected=0
  start=$(date +%s%N)
  "$BIN" insertion-loss --frequency 900 --length 50 --connectors N,N --catalogue "$file" > /dev/null 2>&1 || true
  end=$(date +%s%N)
  megabytes=$("$PEAK" --status "$expected" "$BIN" insertion-loss --frequency 900 --length 50 \
    --connectors N,N --catalogue "$file" 2> /dev/null || echo "?")
  awk -v us=$(((end - start) / 1000)) -v mb="$megabytes" -v file="$(basename "$file")" -v status=$expected \
    'BEGIN { printf "--catalogue %s (status %d): %.3f s, peak memory %s MB (goal: under 1 s and 100 MB)\n", file, status, us / 1e6, mb }'
done
