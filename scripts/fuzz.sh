#!/usr/bin/env bash
# Builds hospital_fuzz with clang and runs it for SECONDS (default 60) over the seeds in tests/fuzz/seeds and
# the game's own scene, playthrough and settings files. Fails on any crash, hang or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHOSPITAL_FUZZ=ON -DHOSPITAL_BENCH=OFF >/dev/null
ninja -C build-fuzz -j"$jobs" hospital_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# The first byte picks the reader: 1 settings, 2 service ids, 3 scenarios, 4 scene files.
add() { { printf "\\x$1"; cat "$2"; } >"$corpus/$(basename "$(dirname "$2")")-$(basename "$2")-$1"; }
for f in */scenes/*.json */prefabs/*.json; do add 04 "$f"; done
for f in */playthroughs/*.json; do add 03 "$f"; done
[ -f assets/services.json ] && add 02 assets/services.json
[ -f assets/settings.json ] && add 01 assets/settings.json

ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./build-fuzz/hospital_fuzz -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
  -print_final_stats=1 "$corpus" tests/fuzz/seeds
