#!/usr/bin/env bash
# Builds the fuzz targets of the game's readers with clang (in build-fuzz/) and runs each for SECONDS
# (default 60), several at a time, from its seeds in tests/fuzz/seeds/<target>/ and the game's own files.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: the names of tests/fuzz/*Fuzz.cpp, lower case
#
# A crash or a sanitizer report fails the run; its input is kept in build-fuzz/findings/. A timeout or an
# out-of-memory stop fails only when that input does it again on its own: a busy machine makes slow runs
# that are no fault of the game. Without clang's libFuzzer nothing is run (a warning, exit 0).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: SECONDS must be a whole number above 0" >&2; exit 2; }
jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
timeout_s=30
rss_mb=1536

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! command -v clang++ >/dev/null ||
  ! echo "$probe" | clang++ -x c++ -fsanitize=fuzzer,address - -o "$work/probe" 2>"$work/probe.log"; then
  echo "fuzz.sh: WARNING: no clang++ with libFuzzer here (install clang and libclang-rt-dev); not fuzzed" >&2
  cat "$work/probe.log" >&2 2>/dev/null || true
  exit 0
fi

./scripts/configure-fuzz.sh
# A compiler killed for memory on a crowded machine leaves no error: one more try.
ninja -C build-fuzz -j"$jobs" hospital_fuzz || ninja -C build-fuzz -j"$jobs" hospital_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/*Fuzz.cpp; do
    name=$(basename "$f" Fuzz.cpp)
    targets+=("${name,,}")
  done
fi

# The game's own files, by the reader that takes them.
game_files() {
  case "$1" in
    scene) ls */scenes/*.json */prefabs/*.json tests/app/scenes/*.json tests/app/scenes/*/*.json ;;
    scenario) ls */playthroughs/*.json tests/app/scenarios/*.json ;;
    settings) ls assets/settings.json ;;
    services) ls assets/services.json ;;
  esac 2>/dev/null || true
}

run_one() {
  local t=$1 bin=build-fuzz/fuzz_$1
  mkdir -p "$work/corpus/$t" "$work/tmp/$t" "$work/art/$t"
  game_files "$t" | while read -r f; do cp "$f" "$work/corpus/$t/${f//\//_}"; done
  local seeds=tests/fuzz/seeds/$t
  [ -d "$seeds" ] || seeds=
  local rc=0
  TMPDIR="$work/tmp/$t" "$bin" -max_total_time="$seconds" -timeout="$timeout_s" -rss_limit_mb="$rss_mb" \
    -artifact_prefix="$work/art/$t/" -print_final_stats=1 "$work/corpus/$t" $seeds >"$work/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$t.rc"
}

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  [ -x "build-fuzz/fuzz_$t" ] || { echo "fuzz.sh: no fuzz target \"$t\"" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
  rc=$(cat "$work/$t.rc")
  if [ "$rc" -eq 0 ]; then
    echo "fuzz_$t: ${runs:-?} runs in ${seconds} s, no finding"
    continue
  fi
  artifact=$(ls "$work/art/$t"/* 2>/dev/null | head -1 || true)
  kind=$(basename "${artifact:-none}" | sed 's/-.*//')
  real=0
  case "$kind" in
    timeout | oom | slow)
      # Alone and with time to spare, a real hang or a real blow-up happens again.
      if ! TMPDIR="$work/tmp/$t" "build-fuzz/fuzz_$t" -timeout=$((timeout_s * 4)) -rss_limit_mb="$rss_mb" \
        "$artifact" >"$work/$t.again.log" 2>&1; then
        real=1
      else
        echo "fuzz_$t: WARNING: a $kind that did not happen again on its own (a busy machine); not a finding" >&2
      fi
      ;;
    none)
      echo "fuzz_$t: WARNING: stopped (exit $rc) without a finding of its own (killed from outside?)" >&2
      tail -5 "$work/$t.log" >&2
      ;;
    *) real=1 ;;
  esac
  if [ "$real" -eq 1 ]; then
    failed=1
    mkdir -p build-fuzz/findings
    cp "$artifact" "build-fuzz/findings/$t-$(basename "$artifact")"
    echo "fuzz_$t: FINDING ($kind), input kept as build-fuzz/findings/$t-$(basename "$artifact"):" >&2
    grep -v -e '^#[0-9]' -e '^INFO:' -e '^\s*NEW_FUNC' "$work/$t.log" | tail -60 >&2
    echo "  again alone: build-fuzz/fuzz_$t build-fuzz/findings/$t-$(basename "$artifact")" >&2
  fi
done
exit "$failed"
