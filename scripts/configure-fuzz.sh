#!/usr/bin/env bash
# Configures build-fuzz/: clang with libFuzzer's coverage and the address and undefined-behaviour
# sanitizers. The fuzz targets (scripts/fuzz.sh) and the sanitized test suite (scripts/sanitize.sh) share it. Its
# engine and game compile eight files a batch (HOSPITAL_UNITY), which halves their build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Once configured, ninja itself configures again when the CMake files change; doing it here while a suite
# runs from the folder would rewrite its test lists under it.
[ -f build-fuzz/build.ninja ] && grep -q '^HOSPITAL_FUZZ:BOOL=ON' build-fuzz/CMakeCache.txt 2>/dev/null &&
  grep -q '^HOSPITAL_UNITY:BOOL=ON' build-fuzz/CMakeCache.txt && exit 0
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHOSPITAL_FUZZ=ON -DHOSPITAL_UNITY=ON -DHOSPITAL_BENCH=OFF >/dev/null
