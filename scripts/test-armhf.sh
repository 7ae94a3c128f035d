#!/usr/bin/env bash
# Cross-builds the library and its tests for 32-bit ARM phones (armhf) into build-armhf/ and runs
# every test under qemu-arm through ctest. Sets the machine up first (scripts/setup-armhf.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-armhf.sh
jobs=$(nproc)
cmake -S . -B build-armhf -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/armhf-toolchain.cmake" -DGC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-armhf -j"$jobs"
(cd build-armhf && ctest --output-on-failure -j"$jobs")
