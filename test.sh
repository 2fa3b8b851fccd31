#!/usr/bin/env bash
# Builds Velmora with its tests and benchmarks and runs every test, the
# end-to-end test under its own X server included. Exits non-zero on failure.
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages needed to build everything and to run the tests.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgif-dev libacl1-dev
          fonts-ipafont-gothic fonts-ipafont-mincho
          stellarium-data xplanet libopencv-imgproc-dev
          libgtest-dev googletest libbenchmark-dev
          xvfb xauth xdotool x11-utils imagemagick libfuse3-dev)

. scripts/packages.sh
ensure_packages "The test run" "${packages[@]}"

generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B build "${generator[@]}" -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
cmake --build build --parallel "$(nproc)"

ctest --test-dir build --output-on-failure --parallel "$(nproc)"
