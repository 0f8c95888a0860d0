#!/usr/bin/env bash
# Every parameterised test is named after its case (CommandLines/ColourArguments.X/Empty_Defaults),
# never by its index, so that the list of tests reads as a list of behaviours.
set -euo pipefail

list=$("$1" --gtest_list_tests)
suite=""
unnamed=()
while IFS= read -r line; do
  if [[ "$line" != " "* ]]; then
    suite=${line%%#*}
    suite=${suite%% *}
    [[ "$suite" =~ /[0-9]+\.$ ]] && unnamed+=("$suite")
    continue
  fi
  name=${line#"${line%%[! ]*}"}
  name=${name%%#*}
  name=${name%% *}
  [[ "$name" =~ /[0-9]+$ ]] && unnamed+=("$suite$name")
done <<< "$list"

parameterised=$(grep -c '# GetParam() = ' <<< "$list" || true)
[ "$parameterised" -gt 0 ] || { echo "FAIL: no parameterised test found in the list" >&2; exit 1; }
if [ ${#unnamed[@]} -gt 0 ]; then
  printf 'FAIL: named by index instead of by case: %s\n' "${unnamed[@]}" >&2
  exit 1
fi
echo "case names: $parameterised parameterised cases, each named"
