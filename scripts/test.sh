#!/usr/bin/env bash
# Builds everything and runs every test: with GCC plain, with GCC under AddressSanitizer and
# UndefinedBehaviorSanitizer, and with Clang (warnings are errors in every build); then builds the
# fuzz targets with Clang, ASan and UBSan and runs each on its seeds for a short fixed time. Any
# failed test, sanitizer report, crash, leak or time-out fails the run, and so does a file that a
# run wrote into the source tree (each ctest run checks its own; the last step checks them all).
#   GC_FUZZ_SECONDS=N  seconds per fuzz target (default 20); 0 skips the fuzz step
set -euo pipefail
cd "$(dirname "$0")/.."
tree_before=$(git status --porcelain --untracked-files=all 2>/dev/null || true)
scripts/setup.sh
jobs=$(nproc)
scripts/build.sh plain
(cd build && ctest --output-on-failure -j"$jobs")
scripts/build.sh sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-sanitize && ctest --output-on-failure -j"$jobs")
scripts/build.sh clang
(cd build-clang && ctest --output-on-failure -j"$jobs")

# Fuzzing: every target of build-fuzz/fuzz/ on its seeds in fuzz/corpus/<name>/, all at once (at
# most one per core). New inputs and crash artifacts go to build-fuzz/fuzz-runs/<name>/; the
# tracked seeds are only read.
fuzz_seconds=${GC_FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" -gt 0 ]; then
  scripts/build.sh fuzz
  export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$PWD/fuzz/ubsan.supp
  runs=build-fuzz/fuzz-runs
  rm -rf "$runs"
  names=()
  for bin in build-fuzz/fuzz/fuzz_*; do
    [ -x "$bin" ] || continue
    name=${bin##*/fuzz_}
    if [ ! -d "fuzz/corpus/$name" ]; then
      echo "fuzz target $name has no seeds in fuzz/corpus/$name" >&2
      exit 1
    fi
    names+=("$name")
  done
  if ((${#names[@]} == 0)); then
    echo "no fuzz targets were built" >&2
    exit 1
  fi
  run_target() {
    local name=$1 dir=$runs/$1
    mkdir -p "$dir/new" "$dir/artifacts" "$dir/tmp"
    # The outer limit only catches a target that stops answering altogether. The files a target
    # writes (settings, text tables) go below its own TMPDIR.
    TMPDIR=$PWD/$dir/tmp timeout --kill-after=10 $((fuzz_seconds + 120)) "build-fuzz/fuzz/fuzz_$name" \
      -max_total_time="$fuzz_seconds" -timeout=5 -rss_limit_mb=2560 -detect_leaks=1 \
      -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/new" "fuzz/corpus/$name" \
      >"$dir/log" 2>&1 && echo 0 >"$dir/status" || echo $? >"$dir/status"
  }
  for name in "${names[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run_target "$name" &
  done
  wait
  failed=()
  for name in "${names[@]}"; do
    status=$(cat "$runs/$name/status" 2>/dev/null || echo missing)
    if [ "$status" != 0 ] || [ -n "$(ls -A "$runs/$name/artifacts")" ]; then
      failed+=("$name")
      echo "=== fuzz target $name failed (exit $status); its output:" >&2
      tail -n 80 "$runs/$name/log" >&2
      ls -l "$runs/$name/artifacts" >&2
    else
      echo "fuzz $name: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second' "$runs/$name/log" || echo done)"
    fi
  done
  echo "fuzz: $((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
  ((${#failed[@]} == 0)) || exit 1
fi

# Then every test built for 32-bit ARM and run under qemu-arm, plain and with UBSan.
scripts/test-armhf.sh

# Last: the builds, tests and fuzz runs wrote only below their build folders and temporary ones.
tree_new=$(comm -13 <(sort <<<"$tree_before") <(git status --porcelain --untracked-files=all 2>/dev/null | sort))
if [ -n "$tree_new" ]; then
  echo "these runs wrote into the source tree:" >&2
  echo "$tree_new" >&2
  exit 1
fi
