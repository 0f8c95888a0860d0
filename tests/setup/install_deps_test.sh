#!/usr/bin/env bash
# scripts/install-deps.sh installs only what the purposes asked for are missing, says so in one
# line, keeps apt-get's and npm's output in its log, says in one sentence what failed or what to do
# without root, and says nothing when nothing is missing. dpkg-query, apt-get, sudo, id and npm are
# stand-ins that record how they were called; the script runs from a copy of the project's files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bin=$work/bin
mkdir -p "$bin"
for tool in awk cat dirname echo env mkdir sed sort tail xargs; do ln -s "$(type -P "$tool")" "$bin/$tool"; done
ln -s "$(command -v node)" "$bin/node"
stub() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" > "$bin/$1"
  chmod +x "$bin/$1"
}
stub dpkg-query 'for package in "${@:3}"; do
  if [[ " $INSTALLED " == *" $package "* ]]; then echo "ii  $package"; else echo "un  $package"; fi
done'
stub apt-get 'echo "apt-get $*" >> "$CALLS"
echo "Reading package lists..."
[[ $* == *" install "* && -n ${APT_FAILS:-} ]] && { echo "E: Unable to locate package $APT_FAILS"; exit 100; }
exit 0'
stub id 'echo "$STUB_UID"'
stub npm 'echo "npm $*" >> "$CALLS"
echo "added 1 package"
mkdir -p node_modules && : > node_modules/.package-lock.json'
stub man ':'
sudo_stub='echo sudo >> "$CALLS"; exec "$@"'

build_packages="cmake g++ make pkg-config libncurses-dev libfmt-dev libcli11-dev nlohmann-json3-dev libcairo2-dev fontconfig fonts-dejavu-core less"
python_packages="pybind11-dev python3-dev python3-numpy"
fuzz_packages="clang libclang-rt-14-dev libgtest-dev"
# Those of the tests that no group above names.
test_packages="tmux procps poppler-utils libxml2-utils groff-base chromium python3-pytest python3-pandas python3-scikit-rf ccache"
all_but() {
  local keep=" $build_packages $python_packages $fuzz_packages emscripten man-db " package
  for package in "$@"; do keep=${keep/ $package / }; done
  echo "$keep"
}

project=$work/project
# Runs the script of a fresh copy of the project (with AGAIN, of the last one); leaves what it
# said in $said, its status in $status and the stand-ins' calls in $calls.
run() {
  if [ -z "${AGAIN:-}" ]; then
    rm -rf "$project"
    mkdir -p "$project/scripts"
    cp "$root/scripts/install-deps.sh" "$root/scripts/check-node-engines.mjs" "$root/scripts/node-engines.mjs" \
      "$project/scripts/"
    cp "${LOCK:-$root/package-lock.json}" "$project/package-lock.json"
  fi
  : > "$work/calls"
  status=0
  said=$(cd "$work" && env -i PATH="$bin" CALLS="$work/calls" INSTALLED="$INSTALLED" STUB_UID="${STUB_UID:-0}" \
    APT_FAILS="${APT_FAILS:-}" "$(command -v bash)" "$project/scripts/install-deps.sh" "$@" 2>&1) || status=$?
  calls=$(paste -sd';' "$work/calls")
}
log=$project/build/install-deps.log

INSTALLED=$(all_but)
run build fuzz man
[ "$status/$said/$calls" = "0//" ] || fail "nothing missing: status $status, said '$said', called '$calls'"
[ ! -e "$log" ] || fail "nothing missing, yet a log was written"

# What is missing, for which purposes, and what is said and called; the same package wanted by two
# purposes is installed once.
cases=(
  "build|g++ less|installing 2 packages for building: g++ less|g++ less"
  "build web fuzz|cmake clang|installing 2 packages for building and fuzzing: cmake clang|cmake clang"
  "fuzz build|libgtest-dev|installing 1 package for fuzzing: libgtest-dev|libgtest-dev"
  "fuzz|cmake|"
  # The programs do without the Python module's packages; `make python` wants them.
  "build|pybind11-dev python3-numpy|"
  "python build|pybind11-dev python3-numpy|installing 2 packages for the Python module: pybind11-dev python3-numpy|pybind11-dev python3-numpy"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r groups missing expected_line expected_packages <<< "$entry"
  INSTALLED=$(all_but $missing)
  run $groups
  [ "$status" = 0 ] || fail "$groups: status $status ($said)"
  if [ -z "$expected_line" ]; then
    [ -z "$said$calls" ] || fail "$groups with $missing missing: said '$said', called '$calls'"
    continue
  fi
  [ "$said" = "install-deps: $expected_line" ] || fail "$groups: said '$said'"
  expected_calls="apt-get -o DPkg::Lock::Timeout=300 update;apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends $expected_packages"
  [ "$calls" = "$expected_calls" ] || fail "$groups: called '$calls'"
  grep -q 'Reading package lists' "$log" || fail "$groups: apt-get's output is not in the log"
done

# man-db only where no man is.
INSTALLED=$(all_but man-db)
run man
[ -z "$said" ] || fail "man-db wanted although man is here: $said"
mv "$bin/man" "$work/man"
run man
[ "$said" = "install-deps: installing 1 package for reading the manual pages: man-db" ] || fail "no man: said '$said'"
mv "$work/man" "$bin/man"

# Not root: through sudo, or one sentence of what to do without it.
INSTALLED=$(all_but less)
stub sudo "$sudo_stub"
STUB_UID=1000 run build
[ "$status" = 0 ] && [[ $calls == sudo\;apt-get*update\;sudo\;apt-get*install*less ]] ||
  fail "not root, with sudo: status $status, called '$calls'"
rm "$bin/sudo"
STUB_UID=1000 run build
[ "$status" = 1 ] && [ -z "$calls" ] || fail "not root, no sudo: status $status, called '$calls'"
[ "$said" = "install-deps: installing packages needs root and there is no sudo here: run 'apt-get install less' as root, then this again." ] ||
  fail "not root, no sudo: said '$said'"

# A failing apt-get: one sentence with the log's path, then the log's last lines.
APT_FAILS=less run build
[ "$status" = 1 ] || fail "apt-get failing: status $status"
[ "$(sed -n 2p <<< "$said")" = "install-deps: apt-get install failed; its output is in $log, which ends:" ] ||
  fail "apt-get failing: said '$said'"
[ "$(tail -n 1 <<< "$said")" = "  E: Unable to locate package less" ] || fail "apt-get failing: the log's end is not shown: '$said'"

# The browser tests' packages: npm ci once the lock file's engines suit the node here, and only
# while node_modules is older than the lock file; a package that cannot run stops it in one sentence.
INSTALLED=$(all_but)
run test
[[ $said == "install-deps: installing "*" for the tests: "*$'\n'"install-deps: installing the browser tests' npm packages: npm ci" ]] ||
  fail "test: said '$said'"
[[ $calls == *";npm ci --no-audit --no-fund" ]] || fail "test: called '$calls'"
grep -q 'added 1 package' "$log" || fail "npm's output is not in the log"
INSTALLED="$INSTALLED $test_packages" AGAIN=1 run test
[ "$status/$said/$calls" = "0//" ] || fail "test, all there: status $status, said '$said', called '$calls'"
touch -d '+1 minute' "$project/package-lock.json"
INSTALLED="$INSTALLED $test_packages" AGAIN=1 run test
[ "$calls" = "npm ci --no-audit --no-fund" ] || fail "a newer lock file: called '$calls'"
LOCK=$root/scripts/fixtures/lock-future-node.json run test
[ "$status" = 1 ] && [[ $calls != *npm* ]] || fail "a lock file this node cannot run: status $status, called '$calls'"
[[ $(tail -n 1 <<< "$said") == "install-deps: far-horizon 1.0.0 asks for node >=999 and farther-still 4.2.0 asks for node ^1000.1 (package-lock.json), but the node here is "* ]] ||
  fail "a lock file this node cannot run: said '$said'"

run frob
[ "$status" = 2 ] && [ "$said" = "install-deps: there is no group 'frob'; the groups are: build python web test bench fuzz man" ] ||
  fail "an unknown group: status $status, said '$said'"
echo "install-deps: ok"
