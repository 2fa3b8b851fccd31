#!/usr/bin/env bash
# Builds Velmora when needed and runs it with the given switch:
#   ./run.sh /s    the show        ./run.sh /c    the settings dialog
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages needed to build and run the program.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgif-dev libacl1-dev
          fonts-ipafont-gothic fonts-ipafont-mincho
          stellarium-data xplanet libopencv-imgproc-dev)

. scripts/packages.sh
ensure_packages "Velmora" "${packages[@]}"

if [ ! -f build/CMakeCache.txt ]; then
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  cmake -S . -B build "${generator[@]}" -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
fi
cmake --build build --target velmora --parallel "$(nproc)"

exec ./build/velmora "$@"
