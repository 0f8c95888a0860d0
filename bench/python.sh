#!/usr/bin/env bash
# The Python module's sweep beside the tool's: 1,000,000 frequencies over all 25 cables into numpy
# arrays, from the interpreter's start to its exit, beside `quillons sweep --format csv` to
# /dev/null for the same job on the same cores (goal: within 2 times), the best of 3 runs each.
#   bench/python.sh [QUILLONS] [PACKAGE_FOLDER] [PYTHON]
set -euo pipefail
BIN=$(readlink -f "${1:-build/quillons}")
PACKAGE=$(readlink -f "${2:-build/python}")
PYTHON=${3:-/usr/bin/python3}
[ -x "$BIN" ] || { echo "no program at $BIN" >&2; exit 1; }
[ -d "$PACKAGE/quillons" ] || { echo "no quillons package in $PACKAGE: make python" >&2; exit 1; }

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

tool=$(best_of_3 "$BIN" sweep --from 0.5 --to 20000 --points 1000000 --length 100 --format csv --quiet)
python=$(best_of_3 env PYTHONPATH="$PACKAGE" "$PYTHON" -c '
import numpy, quillons
result = quillons.sweep(numpy.linspace(0.5, 20000, 1_000_000), 100)
assert result["efficiency"].shape == (1_000_000, 25)')
awk -v tool="$tool" -v python="$python" 'BEGIN {
  printf "python sweep, 1000000 frequencies x 25 cables into arrays: %.3f s beside the tool'"'"'s CSV %.3f s: %.2f times (goal: within 2 times)\n", python / 1e6, tool / 1e6, python / tool }'
