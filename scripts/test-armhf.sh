#!/usr/bin/env bash
# Cross-builds the library and its tests for 32-bit ARM phones (armhf) and runs every test under
# qemu-arm through ctest, twice: an optimised build in build-armhf/, then a debug build under
# UndefinedBehaviorSanitizer in build-armhf-ubsan/. qemu does not fault on misaligned loads as the
# phone's processor may, so the sanitizer's alignment checks are what finds them; any report
# fails the run. Sets the machine up first (scripts/setup-armhf.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-armhf.sh
jobs=$(nproc)
toolchain=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/armhf-toolchain.cmake" -DGC_BUILD_BENCHMARKS=OFF)

cmake -S . -B build-armhf "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-armhf -j"$jobs"
(cd build-armhf && ctest --output-on-failure -j"$jobs")

# ARM code (-marm), not Thumb: the sanitizer takes the odd addresses of Thumb functions for
# misaligned ones.
ubsan="-fsanitize=undefined -fno-sanitize-recover=all"
cmake -S . -B build-armhf-ubsan "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-marm $ubsan" -DCMAKE_EXE_LINKER_FLAGS="$ubsan" -DCMAKE_SHARED_LINKER_FLAGS="$ubsan" >/dev/null
cmake --build build-armhf-ubsan -j"$jobs"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-armhf-ubsan && ctest --output-on-failure -j"$jobs")
