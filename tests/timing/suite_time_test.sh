#!/usr/bin/env bash
# make test's timing: a step keeps its command's status, a step's parts are shown under it and not
# counted twice, and a build folder's own test costs win over the stored ones.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
timing="$here/suite_time.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
bash "$timing" step "$work/times" "a failing step" sh -c 'exit 3' || status=$?
[[ $status -eq 3 ]] || fail "a failing step ended with $status, not its command's 3"
grep -qP '^a failing step\t[0-9.]+\tstep$' "$work/times" || fail "the failing step was not timed: $(cat "$work/times")"

printf 'web\t10.0\tpart\nnative\t30.0\tpart\nbuilds\t31.0\tstep\ntests (ctest)\t20.0\n' >"$work/times"
table=$(bash "$timing" table "$work/times" "$work/no-log" | sed -n '3,$p' | awk '{ print $1, $NF }')
expected=$'builds 31.0\nweb 10.0\nnative 30.0\ntests 20.0\nmake 51.0'
[[ $table == "$expected" ]] || fail "the table reads"$'\n'"$table"$'\n'"instead of"$'\n'"$expected"

printf 'Slow.* 1 9.50\nQuick.* 1 0.20\n' >"$work/stored"
bash "$timing" seed "$work/stored" "$work/fresh"
cmp -s "$work/stored" "$work/fresh/Testing/Temporary/CTestCostData.txt" ||
  fail "a fresh build folder did not get the stored costs"
mkdir -p "$work/used/Testing/Temporary"
printf 'Slow.* 3 8.00\n---\nQuick.*\n' >"$work/used/Testing/Temporary/CTestCostData.txt"
bash "$timing" seed "$work/stored" "$work/used"
grep -q '^Slow.\* 3 8.00$' "$work/used/Testing/Temporary/CTestCostData.txt" ||
  fail "the stored costs replaced a build folder's own"

bash "$timing" costs "$work/used" "$work/kept"
[[ $(cat "$work/kept") == 'Slow.* 1 8.00' ]] || fail "the costs kept from a run read: $(cat "$work/kept")"
echo "suite timing: steps, parts, seeded and kept costs"
