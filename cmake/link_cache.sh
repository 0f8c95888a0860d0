#!/usr/bin/env bash
# The em++ links' cache: CMake's linker launcher, link_cache.sh <source root> <link command...>.
# A link of the page's modules optimises the whole core (a minute of processor time for the
# three), and gives the same files for the same inputs; ccache keeps the objects, this keeps the
# links. The key is the command, with the source root written as "<root>" so that another clone
# of the same sources finds it, and the content of every file the command names, directly or in a
# response file. The files kept are the one after -o and, for a script, the .wasm beside it where
# the link wrote one.
# QUILLONS_LINK_CACHE_DIR chooses the folder; a folder that cannot be written only costs the link.
set -euo pipefail
root=$1
shift
dir=${QUILLONS_LINK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quillons-links}

# The output, and the command without it: a link before may have left it there.
out=
inputs=()
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = -o ]; then i=$((i + 1)) && out=${!i}; else inputs+=("${!i}"); fi
done
[ -n "$out" ] || exec "$@"

# One line for each word of the command, and for each file it names, that file's digest; a
# response file's words are taken the same way.
describe() {
  local word file
  for word in "$@"; do
    printf 'word %s\n' "${word//$root/<root>}"
    file=${word#@}
    [ -f "$file" ] || continue
    printf 'file %s\n' "$(sha256sum < "$file" | cut -d' ' -f1)"
    if [ "$file" != "$word" ]; then
      local -a inside
      read -r -a inside < <(tr '\n' ' ' < "$file")
      describe "${inside[@]}"
    fi
  done
}
version=$(cat /usr/share/emscripten/emscripten-version.txt 2> /dev/null || echo unknown)
key=$( { printf 'emscripten %s\n' "$version"; describe "${inputs[@]}"; } | sha256sum | cut -d' ' -f1)
kept=$dir/$key

if [ -d "$kept" ]; then
  cp "$kept"/* "$(dirname "$out")/"
  exit 0
fi
"$@"
outputs=("$out")
[[ $out == *.js && -f ${out%.js}.wasm ]] && outputs+=("${out%.js}.wasm")
# Kept whole or not at all: a folder of its own first, renamed into place.
if mkdir -p "$dir" 2> /dev/null && part=$(mktemp -d "$dir/.part.XXXXXX" 2> /dev/null); then
  for output in "${outputs[@]}"; do
    cp "$output" "$part/" 2> /dev/null || { rm -rf "$part"; exit 0; }
  done
  mv -T "$part" "$kept" 2> /dev/null || rm -rf "$part"
  # The newest links are the ones a build asks for again: a hundred of them are kept.
  ls -1dt "$dir"/*/ 2> /dev/null | tail -n +101 | xargs -r rm -rf
fi
