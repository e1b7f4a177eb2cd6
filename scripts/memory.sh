#!/usr/bin/env bash
# A long session in one window must not grow. Plays playthroughs of every hospital in turn in one window under
# xvfb, at the game's own frame step with every frame drawn (faster than real time, as fast as the window
# shows them), until at least 15 minutes of game time have passed; prints the game's resident memory at the
# start, its peak and at the end, and fails when the peak is above the limit. Then prints the idle CPU of the
# window over 10 s (scripts/idle-cpu.sh).
#
#   scripts/memory.sh [BUILD] [LIMIT_MB]      BUILD: the build folder holding `hospital` (default build)
#
# GAME_SECONDS (default 900) is the game time to play; ALL=1 plays every playthrough instead (two hours).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
limit_mb=${2:-80}
game_seconds=${GAME_SECONDS:-900}
bin="$build/hospital"
[ -x "$bin" ] || { echo "memory.sh: $bin is not built" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "memory.sh: xvfb-run is missing" >&2; exit 2; }
[[ "$limit_mb" =~ ^[0-9]+$ && "$game_seconds" =~ ^[0-9]+$ ]] ||
  { echo "memory.sh: LIMIT_MB and GAME_SECONDS must be whole numbers" >&2; exit 2; }
scratch=$(mktemp -d)
. "$(dirname "$0")/window-game.sh"
window_dir=$scratch

# The session: one playthrough of each hospital in turn (those that start on their own, not "after"
# another), each hospital's in name order, until the game time is reached. Their lengths come from a
# headless run, which takes seconds.
"$bin" autoplay --all >"$scratch/lengths.txt" 2>/dev/null ||
  { echo "memory.sh: the playthroughs do not all pass headless" >&2; tail -n 20 "$scratch/lengths.txt" >&2; exit 1; }
mkdir "$scratch/session"
if [ "${ALL:-0}" = 1 ]; then
  session=(--all)
else
  awk '$2 == "pass" {print $1, $3}' "$scratch/lengths.txt" | while read -r level seconds; do
    file="${level%/*}/playthroughs/${level#*/}.json"
    if [ -f "$file" ] && ! grep -q '"after"' "$file"; then echo "$level $seconds"; fi
  done >"$scratch/alone.txt"
  awk -v want="$game_seconds" '
    { area = $1; sub(/\/.*/, "", area); if (!(area in n)) order[areas++] = area
      list[area, n[area]++] = $0 }
    END { for (round = 0; total < want; ++round) {
            any = 0
            for (a = 0; a < areas && total < want; ++a) {
              if (round >= n[order[a]]) continue
              split(list[order[a], round], f, " "); print f[1]; total += f[2]; any = 1 }
            if (!any) break } }' "$scratch/alone.txt" >"$scratch/chosen.txt"
  # Named with their hospital, so that levels of one name in two hospitals stay apart.
  while read -r level; do
    ln -s "$PWD/${level%/*}/playthroughs/${level#*/}.json" "$scratch/session/${level%/*}-${level#*/}.json"
  done <"$scratch/chosen.txt"
  session=(--dir "$scratch/session")
fi

# The game in its window; its resident memory is read every second.
window_game "$scratch" 1280x720 "$scratch/table.txt" "$scratch/stderr.txt" \
  "$bin" autoplay "${session[@]}" --window || exit 1
started=$SECONDS
while kill -0 "$pid" 2>/dev/null; do
  awk -v t=$((SECONDS - started)) '/^VmRSS:/ {print t, $2}' "/proc/$pid/status" 2>/dev/null >>"$scratch/rss.txt" || true
  sleep 1
done
status=0
wait "$runner" || status=$?
pid=
runner=
if [ "$status" -ne 0 ]; then
  tail -n 20 "$scratch/table.txt" "$scratch/stderr.txt" >&2
  echo "memory.sh: the playthroughs did not all pass (status $status)" >&2
  exit 1
fi
game_s=$(awk '$2 == "pass" {s += $3} END {printf "%.0f", s}' "$scratch/table.txt")
levels=$(awk '$2 == "pass" {n++} END {print n + 0}' "$scratch/table.txt")
areas=$(awk '$2 == "pass" {a = $1; sub(/^session\//, "", a); sub(/[-\/].*/, "", a); seen[a]} END {print length(seen)}' \
  "$scratch/table.txt")
# The reading once the first level is under way (10 s in), the peak, and the last one.
read -r start_kb peak_kb end_kb < <(awk '$1 >= 10 && !first {first = $2} $2 > peak {peak = $2} {last = $2}
  END {print first + 0, peak + 0, last + 0}' "$scratch/rss.txt")
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
echo "memory.sh: resident memory $(mb "$start_kb") MB 10 s in, peak $(mb "$peak_kb") MB," \
  "$(mb "$end_kb") MB at the end (limit ${limit_mb} MB) after ${levels} playthroughs of ${areas} areas," \
  "${game_s} s of game time in $((SECONDS - started)) s"
[ "$game_s" -ge "$game_seconds" ] || { echo "memory.sh: under ${game_seconds} s of game time were played" >&2; exit 1; }
./scripts/idle-cpu.sh "$build" MainMenu 10 | sed 's/^/memory.sh: /'
awk -v kb="$peak_kb" -v mb="$limit_mb" 'BEGIN {exit !(kb <= mb * 1024)}' ||
  { echo "memory.sh: the window grew over ${limit_mb} MB" >&2; exit 1; }
