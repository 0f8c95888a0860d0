#!/usr/bin/env bash
# Runs a Google Benchmark program with its arguments. Debian's libbenchmark is built without
# NDEBUG, so every run would begin with "***WARNING*** Library was built as DEBUG"; that applies to
# the library's own timing loop, not to the code measured (see the measurement notes in README.md),
# so the one line is left out. Everything else, and the exit status, is the program's.
set -uo pipefail
{ "$@" 2>&1 1>&3 3>&- | grep --line-buffered -v -F 'Library was built as DEBUG' >&2; } 3>&1
exit "${PIPESTATUS[0]}"
