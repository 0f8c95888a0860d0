#!/usr/bin/env bash
# Installs the Debian packages of the purposes given (the Makefile names them for each target), and
# for the browser tests and benchmarks their npm packages; says nothing when all are there.
#   scripts/install-deps.sh GROUP...     (build, python, web, test, bench, fuzz, man)
# One line for each step; apt-get's and npm's own output goes to build/install-deps.log, whose path
# and last lines a failure prints.
set -euo pipefail
cd "$(dirname "$0")/.."

# `command:package` installs the package only where the command is missing: node and npm may come
# from another package source than Debian's, and either serves; man-db only where no man is.
declare -A purpose packages
purpose[build]="building"
packages[build]="cmake g++ make pkg-config libncurses-dev libfmt-dev libcli11-dev nlohmann-json3-dev
  libcairo2-dev fontconfig fonts-dejavu-core less"
# The Python module (`make python`) needs pybind11, Python's headers and numpy, all from Debian;
# the programs do not, so `make run` does without them.
purpose[python]="the Python module"
packages[python]="pybind11-dev python3-dev python3-numpy"
# em++ and what the core it compiles takes from the build machine: the fmt and json headers.
purpose[web]="the page"
packages[web]="cmake make libfmt-dev nlohmann-json3-dev emscripten node:nodejs"
# The shared test helpers (src/testing) use GoogleTest's assertions; the end-to-end tests drive
# tmux and look for processes with pgrep; the install test asks man where the pages are; the
# Touchstone check reads the tool's file with Debian's scikit-rf.
purpose[test]="the tests"
# The Python module's tests run in Debian's pytest and use its pandas and scikit-rf. The sanitized
# build compiles with clang and its sanitizers' runtime; ccache keeps every build's objects, so
# that a second run, or another clone, recompiles only what changed.
packages[test]="libgtest-dev tmux procps poppler-utils libxml2-utils groff-base man:man-db chromium
  node:nodejs npm:npm python3-pytest python3-pandas python3-scikit-rf clang libclang-rt-14-dev ccache"
purpose[bench]="the benchmarks"
packages[bench]="libbenchmark-dev libgtest-dev tmux procps chromium node:nodejs npm:npm"
# The harnesses link the shared test helpers.
purpose[fuzz]="fuzzing"
packages[fuzz]="clang libclang-rt-14-dev libgtest-dev"
purpose[man]="reading the manual pages"
packages[man]="man:man-db"
groups=(build python web test bench fuzz man)
# The purposes whose scripts drive chromium through the lock file's npm packages.
npm_groups=" test bench "

log=$PWD/build/install-deps.log

say() { echo "install-deps: $*" >&2; }

# The first step of a run starts the log afresh.
start_log() {
  [ -n "${log_started:-}" ] && return
  mkdir -p "$(dirname "$log")"
  : > "$log"
  log_started=1
}

fail() {
  say "$1 failed; its output is in $log, which ends:"
  tail -n 12 "$log" | sed 's/^/  /' >&2
  exit 1
}

# Of the packages named, those installed; dpkg-query fails for a name it has never seen.
installed() {
  { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true; } | awk '$1 == "ii" { print $2 }'
}

wanted=() purposes=() use_npm=
for group in "$@"; do
  if [ -z "${packages[$group]:-}" ]; then
    say "there is no group '$group'; the groups are: ${groups[*]}"
    exit 2
  fi
  [[ $npm_groups == *" $group "* ]] && use_npm=1
  for entry in ${packages[$group]}; do
    if [[ $entry == *:* ]]; then
      command -v "${entry%%:*}" >/dev/null && continue
      entry=${entry#*:}
    fi
    wanted+=("$entry:$group")
  done
done

missing=() missing_purposes=()
if [ ${#wanted[@]} -gt 0 ]; then
  command -v dpkg-query >/dev/null || {
    say "this machine has no dpkg, so install these yourself: $(printf '%s\n' "${wanted[@]%%:*}" | sort -u | xargs)"
    exit 1
  }
  present=" $(installed "${wanted[@]%%:*}" | xargs) "
  for entry in "${wanted[@]}"; do
    package=${entry%%:*} group=${entry#*:}
    [[ $present == *" $package "* || " ${missing[*]} " == *" $package "* ]] && continue
    missing+=("$package")
    [[ " ${missing_purposes[*]} " == *" ${purpose[$group]} "* ]] || missing_purposes+=("${purpose[$group]}")
  done
fi

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      say "installing packages needs root and there is no sudo here: run 'apt-get install ${missing[*]}' as root, then this again."
      exit 1
    }
    as_root=(sudo)
  fi
  for_what=${missing_purposes[0]}
  for ((i = 1; i < ${#missing_purposes[@]}; i++)); do
    if ((i == ${#missing_purposes[@]} - 1)); then for_what+=" and "; else for_what+=", "; fi
    for_what+=${missing_purposes[i]}
  done
  count="${#missing[@]} packages"
  [ ${#missing[@]} -eq 1 ] && count="1 package"
  say "installing $count for $for_what: ${missing[*]}"
  start_log
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update >>"$log" 2>&1 || fail "apt-get update"
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 || fail "apt-get install"
fi

# The browser tests' packages, exactly as the lock file names them, once the node here is known to
# run every one of them.
if [ -n "$use_npm" ]; then
  if ! problem=$(node scripts/check-node-engines.mjs package-lock.json 2>&1); then
    say "$problem"
    exit 1
  fi
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    say "installing the browser tests' npm packages: npm ci"
    start_log
    npm ci --no-audit --no-fund >>"$log" 2>&1 || fail "npm ci"
  fi
fi
