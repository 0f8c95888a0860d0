#!/usr/bin/env bash
# Where the time of `make test` goes: each step is run through here and its time kept, and the
# table at the end shows the steps and, from ctest's label summary, each group of tests.
#   suite_time.sh step TIMES NAME COMMAND...   runs the command; NAME and its seconds go to TIMES
#   suite_time.sh part TIMES NAME COMMAND...   the same for a part of a step, run beside the others
#   suite_time.sh tests TIMES LOG COMMAND...   the same for ctest, whose output LOG also keeps
#   suite_time.sh seed COSTS TEST_DIR          gives a build folder without ctest's costs the stored ones
#   suite_time.sh costs TEST_DIR COSTS         stores the costs of the last run in TEST_DIR
#   suite_time.sh table TIMES LOG              prints the table
# A failing step's status is the script's, so make stops there as it would without the timing.
set -uo pipefail

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

mode=$1 times=$2
shift 2
# ctest keeps each test's average time in Testing/Temporary/CTestCostData.txt ("name runs seconds"
# lines, then "---" and the tests that failed last) and starts the costliest first.
cost_data=Testing/Temporary/CTestCostData.txt

case $mode in
  step | part)
    name=$1
    shift
    start=$(now)
    "$@"
    status=$?
    printf '%s\t%s\t%s\n' "$name" "$(seconds "$start" "$(now)")" "$mode" >>"$times"
    exit $status
    ;;
  seed)
    costs=$times test_dir=$1
    [[ -f $test_dir/$cost_data ]] && exit 0
    mkdir -p "$(dirname "$test_dir/$cost_data")" && cp "$costs" "$test_dir/$cost_data"
    exit
    ;;
  costs)
    test_dir=$times costs=$1
    sed '/^---$/,$d' "$test_dir/$cost_data" | awk '{ printf "%s 1 %.2f\n", $1, $3 }' | LC_ALL=C sort >"$costs"
    exit
    ;;
  tests)
    log=$1
    shift
    start=$(now)
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    printf '%s\t%s\n' "tests (ctest)" "$(seconds "$start" "$(now)")" >>"$times"
    exit "$status"
    ;;
  table)
    log=$1
    echo
    echo "Where the time went (seconds; a group of tests in processor-seconds, which run side by side):"
    # A step's parts end before it does, so they come before it in TIMES and after it in the table.
    awk -F'\t' '$3 == "part" { parts = parts sprintf("    %-34s %8s\n", $1, $2); next }
                { printf "  %-36s %8s\n%s", $1, $2, parts; parts = ""; total += $2 }
                END { printf "  %-36s %8.1f\n", "make test, all steps", total }' "$times"
    # ctest's lines: "unit    = 123.45 sec*proc (880 tests)"
    [[ -f $log ]] && sed -n '/^Label Time Summary:/,/^$/p' "$log" |
      awk '$2 == "=" { printf "  %-36s %8.1f  (%s %s\n", "group " $1, $3, substr($5, 2), $6 }'
    exit 0
    ;;
  *)
    echo "suite_time.sh: unknown mode '$mode' (step, tests or table)" >&2
    exit 2
    ;;
esac
