#!/usr/bin/env bash
# quillons speed and memory: a sweep of 1,000,000 frequencies over all 25 cables in CSV to /dev/null
# (goal: under 1 s on one core), the peak memory of that sweep in each format (goal: under 50 MB,
# as the rows are written as they are computed), and one table from process start to exit (goal:
# under 5 ms).
set -euo pipefail
BIN=$(readlink -f "${1:-build/quillons}")
[ -x "$BIN" ] || { echo "no program at $BIN" >&2; exit 1; }
PEAK=$(readlink -f "${2:-$(dirname "$BIN")/peak_memory}")
[ -x "$PEAK" ] || { echo "no peak_memory at $PEAK" >&2; exit 1; }

seconds() { local start end; start=$(date +%s%N); "$@" > /dev/null; end=$(date +%s%N); echo $(((end - start) / 1000)); }

sweep=$(seconds taskset -c 0 "$BIN" sweep --from 0.5 --to 20000 --points 1000000 --length 100)
awk -v us="$sweep" 'BEGIN { printf "sweep, 1000000 frequencies x 25 cables, CSV: %.2f s\n", us / 1e6 }'

for format in csv json ndjson; do
  megabytes=$("$PEAK" "$BIN" sweep --from 0.5 --to 20000 --points 1000000 --length 100 --format $format)
  echo "sweep, 1000000 frequencies x 25 cables, $format: peak memory $megabytes MB"
done

runs=200
start=$(date +%s%N)
for _ in $(seq $runs); do "$BIN" insertion-loss --frequency 2400 --length 50 --connectors N,N > /dev/null; done
end=$(date +%s%N)
awk -v ns=$((end - start)) -v runs=$runs 'BEGIN { printf "one table, start to exit: %.1f ms (mean of %d)\n", ns / runs / 1e6, runs }'
