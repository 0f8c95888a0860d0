#!/usr/bin/env bash
# Runs each fuzzer for the given seconds each, from the committed seeds, and reports what they did.
# A failing input is left in BUILD/artifacts; copy it to fuzz/regressions/<target>/ once it is fixed,
# so that every test run replays it. The file fuzzers take inputs up to one byte past the size
# limit of a catalogue or link file, with a dictionary of the format's words.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/artifacts"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
# largestFileBytes, as src/base/input_limits.h gives it ("4u << 20"), and one byte more.
read -r mebibytes shift < <(sed -n 's/.*largestFileBytes = \([0-9]*\)u << \([0-9]*\);.*/\1 \2/p' \
  "$root/src/base/input_limits.h")
[ -n "${shift:-}" ] || { echo "run-fuzzers.sh: no largestFileBytes in input_limits.h" >&2; exit 1; }
file_max_len=$(( (mebibytes << shift) + 1 ))

status=0
for target in program inputs keys catalogue link; do
  options=(-max_len=4096)
  case $target in
    catalogue | link) options=(-max_len=$file_max_len -dict="$root/fuzz/dictionaries/$target.dict") ;;
  esac
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  log="$build/fuzz-$target.log"
  echo "fuzzing $target for $seconds s"
  if ! "$build/quillons_${target}_fuzzer" -max_total_time="$seconds" "${options[@]}" -timeout=20 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$target" \
      > "$log" 2>&1; then
    status=1
    echo "  FAILED: see $log and $build/artifacts/" >&2
    grep -E 'ERROR|fuzz check failed|SUMMARY' "$log" | head -5 >&2 || true
  fi
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  echo "  executions: ${runs:-?}, corpus: $(ls "$corpus" | wc -l) inputs"
done
exit $status
