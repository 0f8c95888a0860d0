#!/usr/bin/env bash
# The core built with em++ runs the typical request in node exactly as the native build does:
# the same results screen, the same report bytes, the same farewell.
set -euo pipefail
native=$1
wasm=$2
[ -f "$wasm" ] || { echo "FAIL: $wasm is missing (make test builds it with em++)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" >"$work/native"
NODE_PATH=/usr/share/nodejs node "$wasm" >"$work/wasm"
cmp "$work/native" "$work/wasm" || {
  echo "FAIL: the WebAssembly core printed other bytes than the native one" >&2
  diff "$work/native" "$work/wasm" >&2 || true
  exit 1
}
grep -q '   SQ10P-50          9.64              4.82           4.92          32.21' "$work/native" ||
  { echo "FAIL: the typical request's first row is not on the results screen" >&2; exit 1; }
echo "wasm core: the same $(wc -c <"$work/native") bytes natively and in node"
