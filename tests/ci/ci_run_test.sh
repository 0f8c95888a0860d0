#!/usr/bin/env bash
# .ci/run runs the release build and the suite in the fresh root and falls back to this machine's
# `make build test` only when the fresh-debian tool cannot make its root (status 2), saying so; a
# failing test in the fresh root fails CI. Both the tool and make are stand-ins here that record
# how they were called.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir "$work/bin"
cat > "$work/bin/make" <<'EOF'
#!/bin/sh
echo "make $*" >> "$CALLS"
case "$*" in "build test") exit "$MAKE_TEST_STATUS" ;; esac
EOF
cat > "$work/fresh-debian" <<'EOF'
#!/bin/sh
echo "fresh-debian $*" >> "$CALLS"
exit "$FRESH_STATUS"
EOF
chmod +x "$work/bin/make" "$work/fresh-debian"

# The tool's status, make test's status; then CI's status, the calls in order, and what CI says.
cases=(
  "0|0|0|fresh-debian build test;make fuzz FUZZ_SECONDS=60|"
  "2|0|0|fresh-debian build test;make build test;make fuzz FUZZ_SECONDS=60|cannot make its root here, so the build and the tests run on this machine with make build test"
  "2|1|1|fresh-debian build test;make build test|cannot make its root here"
  "1|0|1|fresh-debian build test|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r tool_status make_status expected_status expected_calls expected_saying <<< "$entry"
  export CALLS="$work/calls" FRESH_STATUS=$tool_status MAKE_TEST_STATUS=$make_status
  : > "$CALLS"
  status=0
  said=$(PATH="$work/bin:$PATH" QUILLONS_FRESH_DEBIAN="$work/fresh-debian" "$root/.ci/run" 2>&1) || status=$?
  where="the tool exiting $tool_status, make test $make_status"
  [ "$status" = "$expected_status" ] || fail "$where: CI exits $status, not $expected_status"
  calls=$(paste -sd';' "$CALLS")
  [ "$calls" = "$expected_calls" ] || fail "$where: CI called '$calls', not '$expected_calls'"
  if [ -n "$expected_saying" ]; then
    [ "$(grep -c '^ci: ' <<< "$said")" = 1 ] && grep -qF "$expected_saying" <<< "$said" ||
      fail "$where: CI said '$said'"
  else
    ! grep -q '^ci: ' <<< "$said" || fail "$where: CI said '$said'"
  fi
done
echo "ci run: ${#cases[@]} cases"
