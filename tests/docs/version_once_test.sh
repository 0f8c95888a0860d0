#!/usr/bin/env bash
# The version is written once, in the root's project(): no screen, report, help, manual page or
# test of the sources writes it again (they take it from base/version.h, the configured manual
# pages or the tests' environment).
# Usage: version_once_test.sh VERSION
set -euo pipefail
cd "$(dirname "$0")/../.."
version=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
number=${version//./\\.}
grep -qE "^project\(quillons VERSION $number " CMakeLists.txt || fail "CMakeLists.txt's project() is not at $version"
# A terminal's reply may carry any title; the program's own words name it as these do.
if grep -rnE "(Version|quill_ex|quillons) $number([^0-9]|$)|\"$number\"" \
  src tests fuzz bench scripts cmake Makefile CMakeLists.txt >&2; then
  fail "the version $version is written again above; take it from its one home"
fi
echo "version: $version written once, in CMakeLists.txt"
