#!/usr/bin/env bash
# Runs each fuzzer for the given seconds each, from the committed seeds, and reports what they did.
# A failing input is left in BUILD/artifacts; copy it to fuzz/regressions/<target>/ once it is fixed,
# so that every test run replays it.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/artifacts"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"

status=0
for target in program inputs keys; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  log="$build/fuzz-$target.log"
  echo "fuzzing $target for $seconds s"
  if ! "$build/quillons_${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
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
