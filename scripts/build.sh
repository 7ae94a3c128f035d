#!/usr/bin/env bash
# Configures and builds one variant: scripts/build.sh [plain|sanitize|clang|fuzz]
#   plain     build/           GCC, RelWithDebInfo
#   sanitize  build-sanitize/  GCC, Debug, ASan + UBSan
#   clang     build-clang/     Clang, RelWithDebInfo, the tests (no benchmarks)
#   fuzz      build-fuzz/      Clang, the libFuzzer targets of fuzz/ with ASan + UBSan everywhere
#                              (no tests, no benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
variant=${1:-plain}
compilers=()
case "$variant" in
  plain) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DGC_SANITIZE=ON -DGC_BUILD_BENCHMARKS=OFF) ;;
  clang)
    dir=build-clang
    compilers=(-DCMAKE_CXX_COMPILER=clang++)
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGC_BUILD_BENCHMARKS=OFF) ;;
  fuzz)
    dir=build-fuzz
    compilers=(-DCMAKE_CXX_COMPILER=clang++)
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGC_FUZZ=ON -DGC_BUILD_TESTS=OFF -DGC_BUILD_BENCHMARKS=OFF) ;;
  *) echo "unknown variant $variant" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${compilers[@]}" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
