#!/usr/bin/env bash
# quillons speed and memory, on the release build:
# - a sweep of 1,000,000 frequencies over all 25 cables in CSV to /dev/null, each figure a ratio
#   against its yardstick run in turns with it: on one pinned core against writing as many bytes
#   with head on that core (goal: within 2.5x), with --jobs 8 on eight pinned cores against the
#   same there (within 1.0x), and with the default --jobs while one of those cores is busy
#   against --jobs 1 (at most 1.0x); printed as a table;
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
echo "this machine: $cores cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
SWEEP=(sweep --from 0.5 --to 20000 --points 1000000 --length 100)
BYTES=$("$BIN" "${SWEEP[@]}" | wc -c)

# One run of a command with its output to /dev/null, in microseconds.
run_us() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# Runs A and its yardstick B in turns, 7 times each after one of each unmeasured, and prints the
# median time of A in seconds and the median, lowest and highest of the ratios A/B pair by pair:
# the ratio of two runs side by side holds while the machine's speed drifts.
RUNS=7
ratio_of() {
  local -n a=$1 b=$2
  local ratios=() times=() i ta tb
  run_us "${a[@]}" > /dev/null
  run_us "${b[@]}" > /dev/null
  for ((i = 0; i < RUNS; i++)); do
    ta=$(run_us "${a[@]}")
    tb=$(run_us "${b[@]}")
    times+=("$ta")
    ratios+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.3f", a / b }')")
  done
  local median_time
  median_time=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((RUNS / 2 + 1))p")
  printf '%s\n' "${ratios[@]}" | sort -n | awk -v t="$median_time" '
    { r[NR] = $1 } END { printf "%.3f %.2f %.2f %.2f\n", t / 1e6, r[int(NR / 2) + 1], r[1], r[NR] }'
}

ROWS=()
# figure, yardstick, goal, then the two commands' array names
figure() {
  local what=$1 yardstick=$2 goal=$3 seconds ratio low high
  read -r seconds ratio low high < <(ratio_of "$4" "$5")
  ROWS+=("$(printf '| %s | %s | %s | %.2fx (%.2f-%.2f) | %s s |' "$what" "$yardstick" "$goal" "$ratio" "$low" "$high" "$seconds")")
}

FLOOR=(head -c "$BYTES" /dev/zero)
one_core=(taskset -c 0 "$BIN" "${SWEEP[@]}" --jobs 1)
one_floor=(taskset -c 0 "${FLOOR[@]}")
figure "sweep, 1000000 x 25, CSV, one pinned core" "the byte floor on that core" "within 2.5x" one_core one_floor

if [ "$cores" -ge 8 ]; then
  set_cores=0-7 set_count=8 where="eight pinned cores"
else
  set_cores=0-$((cores - 1)) set_count=$cores where="all $cores cores (fewer than eight here)"
fi
many=(taskset -c "$set_cores" "$BIN" "${SWEEP[@]}" --jobs "$set_count")
many_floor=(taskset -c "$set_cores" "${FLOOR[@]}")
figure "the same, --jobs $set_count on $where" "the byte floor there" "within 1.0x" many many_floor

# One of those cores kept busy by other work for the whole measurement.
taskset -c $((set_count - 1)) sh -c 'while :; do :; done' &
BUSY=$!
trap 'kill "$BUSY" 2> /dev/null || true' EXIT
default_jobs=(taskset -c "$set_cores" "$BIN" "${SWEEP[@]}")
one_job=(taskset -c "$set_cores" "$BIN" "${SWEEP[@]}" --jobs 1)
figure "the same, default --jobs, one of the $set_count cores busy" "--jobs 1 in the same conditions" "at most 1.0x" default_jobs one_job
kill "$BUSY"
wait "$BUSY" 2> /dev/null || true
trap - EXIT

echo "| Sweep figure | Yardstick, in turns | Goal | Median ratio (lowest-highest of $RUNS) | Median time |"
echo "|---|---|---|---|---|"
printf '%s\n' "${ROWS[@]}"

for format in csv json ndjson; do
  megabytes=$("$PEAK" "$BIN" "${SWEEP[@]}" --format $format --jobs "$cores")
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
