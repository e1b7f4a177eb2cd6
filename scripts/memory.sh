#!/usr/bin/env bash
# Plays every playthrough in a window under xvfb, over at least 15 minutes of game time across every
# hospital, and prints the game's peak resident memory; fails above the limit. A long session must not grow.
#
#   scripts/memory.sh [BUILD] [LIMIT_MB]      BUILD: the build folder holding `hospital` (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
limit_mb=${2:-80}
bin="$build/hospital"
[ -x "$bin" ] || { echo "memory.sh: $bin is not built" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "memory.sh: xvfb-run is missing" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every playthrough at the game's own pace (a faster clock breaks their timings): over two hours of game
# time, about half an hour in the window.
status=0
xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -v -o "$scratch/time.txt" \
  "$bin" autoplay --all --window >"$scratch/table.txt" 2>"$scratch/stderr.txt" || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 20 "$scratch/table.txt" "$scratch/stderr.txt" >&2
  echo "memory.sh: the playthroughs did not all pass (status $status)" >&2
  exit 1
fi
game_s=$(awk '$2 == "pass" {s += $3} END {printf "%.0f", s}' "$scratch/table.txt")
levels=$(awk '$2 == "pass" {n++} END {print n + 0}' "$scratch/table.txt")
peak_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$scratch/time.txt")
peak_mb=$(awk -v kb="$peak_kb" 'BEGIN {printf "%.1f", kb / 1024}')
echo "memory.sh: peak resident memory ${peak_mb} MB (limit ${limit_mb} MB) after ${levels} playthroughs, ${game_s} s of game time"
[ "$game_s" -ge 900 ] || { echo "memory.sh: under 15 minutes of game time were played" >&2; exit 1; }
awk -v kb="$peak_kb" -v mb="$limit_mb" 'BEGIN {exit !(kb <= mb * 1024)}' ||
  { echo "memory.sh: the window grew over ${limit_mb} MB" >&2; exit 1; }
