#!/usr/bin/env bash
# The rooms of src/ and who may use whom. The stack is strict: a folder includes only itself and
# the folders below it. Beside it, requests/ (what every face asks of the core) uses the stack up
# to the printed report, and platform/ (the operating system's side) the console and the printer.
# A face (terminal, cli, web, python) holds its own door and uses the core and, but for the page,
# the platform; no face includes another. testing/ serves every test; a test beside the code may
# also use it and the platform. The core (the stack and requests/) includes no operating-system
# or device-library header.
#   tests/layers/layers_test.sh [SRC]      (SRC: the folder to check, src/ of this tree unless given)
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

stack=(base console printer catalogue calc entry report results app)
declare -A allowed
below=""
for folder in "${stack[@]}"; do
  below="$below $folder"
  allowed[$folder]="$below"
done
# entry and report stand side by side: neither uses the other.
allowed[report]=${allowed[report]/ entry/}
allowed[requests]="${allowed[report]} requests"
allowed[platform]="base console printer platform"
allowed[terminal]="${allowed[app]} platform terminal"
allowed[cli]="${allowed[app]} requests cli"
allowed[web]="${allowed[app]} requests web"
allowed[python]="${allowed[app]} requests python"
allowed[testing]="${allowed[app]} requests platform cli testing"
core=" ${stack[*]} requests "
# A test of the platform's ports prints whole reports through them.
declare -A allowed_in_tests
allowed_in_tests[platform]="${allowed[app]} platform"

system_headers='curses|ncurses|term\.h|cairo|unistd|termios|poll\.h|fcntl|signal\.h|csignal|sys/|spawn|dirent|pthread|dlfcn|emscripten'
status=0
for folder in */; do
  folder=${folder%/}
  if [ -z "${allowed[$folder]:-}" ]; then
    echo "$folder/ is no room of the house: give it its place in tests/layers/layers_test.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r -d '' file; do
    may_use=${allowed[$folder]}
    case "$file" in *_test.cpp) may_use="${allowed_in_tests[$folder]:-$may_use} testing platform" ;; esac
    while IFS= read -r used; do
      case " $may_use " in
        *" $used "*) ;;
        *) echo "$file includes $used/, which $folder/ may not use" >&2; status=1 ;;
      esac
    done < <(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$file" | sort -u)
    case "$core" in
      *" $folder "*)
        if grep -En "^#include <($system_headers)" "$file" >&2; then
          echo "$file: the core includes no operating-system or device-library header" >&2
          status=1
        fi ;;
    esac
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name '*.cpp.in' \) -print0)
done
[ $status -eq 0 ] && echo "layers: every folder uses only the folders it may"
exit $status
