#!/usr/bin/env bash
# The test suite under the address and undefined-behaviour sanitizers, in the fuzz targets' clang build
# (build-fuzz/), so that the game is compiled once for both.
#
#   scripts/sanitize.sh [build|test|all]     default all; JOBS sets the parallel jobs (default nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=${JOBS:-$(nproc)}
case "$what" in
  build | test | all) ;;
  *) echo "sanitize.sh: build, test or all, not \"$what\"" >&2; exit 2 ;;
esac
if [ "$what" != test ]; then
  ./scripts/configure-fuzz.sh
  # A compiler killed for memory on a crowded machine leaves no error: one more try.
  ninja -C build-fuzz -j"$jobs" || ninja -C build-fuzz -j"$jobs"
fi
if [ "$what" != build ]; then
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-fuzz --output-on-failure -j"$jobs" --timeout 300
fi
