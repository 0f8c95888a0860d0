#!/usr/bin/env bash
# The folders of src/ form a strict stack: a core folder includes only itself and the folders below
# it, and no operating-system or device-library header. Tests beside the code, and the programs'
# entry points that wire the platform in, may also use src/testing and src/platform.
set -euo pipefail
cd "$(dirname "$0")/../../src"

core=(base console printer catalogue calc entry report results app)
declare -A allowed
below=""
for folder in "${core[@]}"; do
  below="$below $folder"
  allowed[$folder]="$below"
done
# entry and report stand side by side: neither uses the other.
allowed[report]=${allowed[report]/ entry/}
allowed[platform]="${allowed[app]} platform"
# requests/ stands beside the stack, under the faces, and is core as the stack is.
allowed[requests]="${allowed[app]} requests"
allowed[cli]="${allowed[app]} requests cli"
allowed[web]="${allowed[app]} requests cli web"
allowed[testing]="${allowed[app]} requests platform cli testing"

system_headers='curses|ncurses|term\.h|cairo|unistd|termios|poll\.h|fcntl|signal\.h|csignal|sys/|spawn|dirent|pthread|emscripten'
status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  for file in "$folder"/*.h "$folder"/*.cpp "$folder"/*/*.h "$folder"/*/*.cpp; do
    [ -e "$file" ] || continue
    is_test=0
    case "$file" in *_test.cpp | */main.cpp | */quillons_main.cpp) is_test=1 ;; esac
    while IFS= read -r used; do
      [ $is_test -eq 1 ] && case "$used" in testing | platform) continue ;; esac
      case " ${allowed[$folder]} " in
        *" $used "*) ;;
        *) echo "$file includes $used/, which $folder/ may not use" >&2; status=1 ;;
      esac
    done < <(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$file" | sort -u)
    case " ${core[*]} requests " in
      *" $folder "*)
        if grep -En "^#include <($system_headers)" "$file" >&2; then
          echo "$file: the core includes no operating-system or device-library header" >&2
          status=1
        fi ;;
    esac
  done
done
[ $status -eq 0 ] && echo "layers: every folder uses only the folders below it"
exit $status
