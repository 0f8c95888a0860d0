#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and the browser tests' npm packages;
# does nothing when all are present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libbenchmark-dev libfmt-dev tmux less
  libcairo2-dev fontconfig fonts-dejavu-core poppler-utils libxml2-utils libcli11-dev nlohmann-json3-dev clang libclang-rt-14-dev
  groff-base emscripten chromium)
# node and npm may come from another package source than Debian's; either serves.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  echo "install-deps: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' packages, exactly as the lock file names them.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "install-deps: npm ci" >&2
  npm ci --no-audit --no-fund --loglevel=error
fi
