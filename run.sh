#!/usr/bin/env bash
# Builds Velmora when needed and runs it with the given switch:
#   ./run.sh /s    the show        ./run.sh /c    the settings dialog
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages needed to build and run the program.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgif-dev
          fonts-ipafont-gothic fonts-ipafont-mincho)

missing=()
if command -v dpkg >/dev/null 2>&1; then
  for package in "${packages[@]}"; do
    dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$package")
  done
fi
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "Velmora needs these packages; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

if [ ! -f build/CMakeCache.txt ]; then
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  cmake -S . -B build "${generator[@]}" -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
fi
cmake --build build --target velmora --parallel "$(nproc)"

exec ./build/velmora "$@"
