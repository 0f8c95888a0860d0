#!/usr/bin/env bash
# cmake/link_cache.sh with a stand-in linker that writes its output from its inputs and counts its
# runs: the same link in another clone is taken from the cache, with the same files; a changed
# input, a changed input inside a response file or a changed option links again; a failed link is
# not kept; a cache folder that cannot be written only costs the link.
set -euo pipefail
launcher=$(cd "$(dirname "$0")/../../cmake" && pwd)/link_cache.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUILLONS_LINK_CACHE_DIR=$work/cache
runs=$work/runs
: > "$runs"

cat > "$work/linker" << 'EOF'
#!/usr/bin/env bash
# Writes <out> and, for a script, <out>.wasm: the inputs' text, a response file's files included.
echo run >> "$RUNS"
out= text=
while [ $# -gt 0 ]; do
  case $1 in
    -o) out=$2; shift ;;
    --fail) exit 3 ;;
    @*) for f in $(cat "${1#@}"); do text+=$(cat "$f"); done ;;
    *) [ -f "$1" ] && text+=$(cat "$1") || text+=" $1" ;;
  esac
  shift
done
printf '%s\n' "$text" > "$out"
[[ $out == *.js && $text != *SINGLE_FILE* ]] && printf 'wasm %s\n' "$text" > "${out%.js}.wasm"
exit 0
EOF
chmod +x "$work/linker"
export RUNS=$runs

# Two clones of the same sources, each with its build folder.
for clone in one two; do
  mkdir -p "$work/$clone/build"
  printf 'core\n' > "$work/$clone/build/core.o"
  printf 'page\n' > "$work/$clone/build/page.o"
  printf 'core.o\n' > "$work/$clone/build/objects.rsp"
  printf 'library\n' > "$work/$clone/library.js"
done

# Each link also names a file of its clone by its whole path, as a --js-library would.
link() {  # clone, then the linker's words
  local clone=$1
  shift
  (cd "$work/$clone/build" && bash "$launcher" "$work/$clone" "$work/linker" "$work/$clone/library.js" "$@")
}
count() { wc -l < "$runs" | tr -d ' '; }
fail() { echo "link_cache_test: $*" >&2; exit 1; }

link one -O3 page.o @objects.rsp -sX=1 -o module.js
[ "$(count)" = 1 ] || fail "the first link did not run"
link two -O3 page.o @objects.rsp -sX=1 -o module.js
[ "$(count)" = 1 ] || fail "another clone's same link ran again"
cmp -s "$work/one/build/module.js" "$work/two/build/module.js" || fail "the kept script differs"
cmp -s "$work/one/build/module.wasm" "$work/two/build/module.wasm" || fail "the kept WebAssembly differs"

# An output that a link before left is no input: the same link is kept.
link two -O3 page.o @objects.rsp -sX=1 -o module.js
[ "$(count)" = 1 ] || fail "the output of a link before changed the key"

printf 'page changed\n' > "$work/two/build/page.o"
link two -O3 page.o @objects.rsp -sX=1 -o module.js
[ "$(count)" = 2 ] || fail "a changed input did not link again"
grep -q 'page changed' "$work/two/build/module.js" || fail "the new link was not written"

printf 'core changed\n' > "$work/two/build/core.o"
link two -O3 page.o @objects.rsp -sX=1 -o module.js
[ "$(count)" = 3 ] || fail "a changed input named in a response file did not link again"

link two -O3 page.o @objects.rsp -sX=2 -o module.js
[ "$(count)" = 4 ] || fail "a changed option did not link again"

if link one -O3 page.o --fail -o broken.js 2> /dev/null; then fail "a failed link succeeded"; fi
if link one -O3 page.o --fail -o broken.js 2> /dev/null; then fail "a failed link was kept"; fi
[ "$(count)" = 6 ] || fail "a failed link was not run again"

# A link that writes no WebAssembly beside its script is kept all the same.
link one -O2 page.o -sSINGLE_FILE -o single.js
rm -f "$work/one/build/single.js"
link one -O2 page.o -sSINGLE_FILE -o single.js
[ "$(count)" = 7 ] || fail "a script without its WebAssembly was not kept"
[ -f "$work/one/build/single.js" ] && [ ! -e "$work/one/build/single.wasm" ] ||
  fail "the kept script without its WebAssembly came back otherwise"

# A cache that cannot be written: the link runs and succeeds all the same.
QUILLONS_LINK_CACHE_DIR=/dev/null/cache link one -O1 page.o -o plain.js
[ -f "$work/one/build/plain.js" ] || fail "the link without a cache wrote nothing"
echo "link_cache_test: ok"
