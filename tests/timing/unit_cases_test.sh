#!/usr/bin/env bash
# The unit tests' ctest cases, one for a whole suite or one for a single test, together run every
# test of the binary once: none lost to a name the discovery misread, none run twice.
#   unit_cases_test.sh BUILD_DIR TEST_BINARY
set -euo pipefail
build=$1 binary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The full names in the binary's list, without the notes of parameterised tests.
"$binary" --gtest_list_tests | awk '
  /^[^ ]/ { sub(/ *#.*/, ""); suite = $1; next }
  { sub(/^ +/, ""); sub(/ *#.*/, ""); print suite $1 }' >"$work/names"
(cd "$build" && ctest --show-only=json-v1 -L unit) >"$work/cases.json"

# gtest's filters are globs ('*' and '?') joined by ':'; the cases here use no negative part.
/usr/bin/python3 - "$work/names" "$work/cases.json" <<'PY'
import collections, fnmatch, json, sys
names = open(sys.argv[1]).read().split()
filters = [argument.split("=", 1)[1]
           for test in json.load(open(sys.argv[2]))["tests"]
           for argument in test["command"] if argument.startswith("--gtest_filter=")]
if not filters:
    sys.exit("FAIL: no unit case runs the test binary")
runs = collections.Counter(name for name in names
                           for case in filters
                           if any(fnmatch.fnmatchcase(name, glob) for glob in case.split(":")))
missing = [name for name in names if runs[name] == 0]
twice = [name for name in names if runs[name] > 1]
if missing:
    sys.exit(f"FAIL: run by no case: {' '.join(missing[:3])}")
if twice:
    sys.exit(f"FAIL: run by more than one case: {' '.join(twice[:3])}")
print(f"unit cases: {len(filters)} ctest cases run the {len(names)} tests, each once")
PY
