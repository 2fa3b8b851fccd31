#!/usr/bin/env bash
# Builds Velmora with its tests and benchmarks and runs every test, the
# end-to-end test under its own X server included. Exits non-zero on failure.
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages needed to build everything and to run the tests.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgif-dev
          fonts-ipafont-gothic fonts-ipafont-mincho
          libgtest-dev googletest libbenchmark-dev
          xvfb xauth xdotool x11-utils imagemagick)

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
    echo "The tests need these packages; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B build "${generator[@]}" -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
cmake --build build --parallel "$(nproc)"

ctest --test-dir build --output-on-failure --parallel "$(nproc)"
