#!/usr/bin/env bash
# The layers test refuses each kind of include that breaks the house: one file planted at a time
# in a tree of its own, and the refusal must name that file and why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$here/layers_test.sh" >/dev/null 2>&1 || fail "src/ as it is was refused"

# file | its one line | what the refusal says
cases=(
  'calc/planted.cpp|#include "cli/commands.h"|calc/planted.cpp includes cli/, which calc/ may not use'
  'base/planted.h|#include "console/screen.h"|base/planted.h includes console/, which base/ may not use'
  'report/planted.cpp|#include "entry/job_entry.h"|report/planted.cpp includes entry/, which report/ may not use'
  'requests/planted.cpp|#include "cli/progress.h"|requests/planted.cpp includes cli/, which requests/ may not use'
  'requests/planted.h|#include "platform/terminal.h"|requests/planted.h includes platform/, which requests/ may not use'
  'web/planted.cpp|#include "cli/table_output.h"|web/planted.cpp includes cli/, which web/ may not use'
  'web/classic/planted.cpp|#include "platform/terminal.h"|web/classic/planted.cpp includes platform/, which web/ may not use'
  'terminal/planted.cpp|#include "web/page_model.h"|terminal/planted.cpp includes web/, which terminal/ may not use'
  'cli/planted.cpp|#include "terminal/wiring.h"|cli/planted.cpp includes terminal/, which cli/ may not use'
  'app/planted.cpp|#include "requests/inputs.h"|app/planted.cpp includes requests/, which app/ may not use'
  'requests/planted.cpp|#include <unistd.h>|requests/planted.cpp: the core includes no operating-system or device-library header'
  'calc/planted.cpp|#include <dlfcn.h>|calc/planted.cpp: the core includes no operating-system or device-library header'
  'gadget/planted.cpp|#include "base/errors.h"|gadget/ is no room of the house'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line said <<<"$entry"
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '%s\n' "$line" >"$work/tree/$file"
  if bash "$here/layers_test.sh" "$work/tree" >"$work/out" 2>&1; then
    fail "$file with '$line' was let through"
  fi
  grep -qF -- "$said" "$work/out" || fail "$file with '$line': expected '$said', got: $(cat "$work/out")"
done
echo "layers refusals: ${#cases[@]} planted includes refused, each by name"
