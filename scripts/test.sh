#!/usr/bin/env bash
# Builds everything and runs every test twice: once plain, once under AddressSanitizer and
# UndefinedBehaviorSanitizer (any sanitizer report fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
scripts/build.sh plain
(cd build && ctest --output-on-failure -j"$jobs")
scripts/build.sh sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-sanitize && ctest --output-on-failure -j"$jobs")
scripts/test-armhf.sh
