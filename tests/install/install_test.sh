#!/usr/bin/env bash
# `make install` puts both programs, both manual pages and README.DOC where they belong, and the
# installed quill_ex finds its README.DOC and answers --version.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cmake --install "$1" --prefix "$PREFIX" > /dev/null
for file in bin/quill_ex bin/quillons share/man/man1/quill_ex.1 share/man/man1/quillons.1 \
  share/quillons/README.DOC; do
  [ -f "$PREFIX/$file" ] || fail "make install left no $file"
done
[ -x "$PREFIX/bin/quill_ex" ] && [ -x "$PREFIX/bin/quillons" ] || fail "the programs are not executable"
"$PREFIX/bin/quill_ex" --version | grep -Eq '^quill_ex [0-9.]+$' || fail "the installed quill_ex --version"
if command -v man > /dev/null; then
  [ "$(MANPATH="$PREFIX/share/man" man -w quill_ex)" = "$PREFIX/share/man/man1/quill_ex.1" ] ||
    fail "man does not find quill_ex(1) under the prefix"
fi
# The page, where make web has built it, comes with the files that make it installable beside it:
# its manifest, every icon the manifest names and the service worker the page registers.
web="$PREFIX/share/quillons"
if [ -f "$web/quillons.html" ]; then
  [ -f "$web/quillons-worker.js" ] || fail "make install left the page without its service worker"
  [ -f "$web/quillons.webmanifest" ] || fail "make install left the page without its manifest"
  icons=$(grep -o '"src": *"[^"]*"' "$web/quillons.webmanifest" | sed 's/.*"\([^"]*\)"$/\1/')
  [ -n "$icons" ] || fail "the installed manifest names no icon"
  for icon in $icons; do
    [ -f "$web/$icon" ] || fail "make install left no $icon, which the manifest names"
  done
fi
echo "install: ok"
