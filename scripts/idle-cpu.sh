#!/usr/bin/env bash
# What the window costs while nobody plays: starts the game in a window under xvfb on SCENE, leaves it
# alone for SETTLE seconds, then prints the CPU it uses over SECONDS as a share of one core.
#
#   scripts/idle-cpu.sh [BUILD_DIR] [SCENE] [SECONDS]     defaults: build MainMenu 10
#
# SETTLE (default 5) is the time start-up and the scene's own entrance take.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scene=${2:-MainMenu}
seconds=${3:-10}
settle=${SETTLE:-5}
[ -x "$build/hospital" ] || { echo "idle-cpu.sh: no $build/hospital (build it first)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "idle-cpu.sh: xvfb-run is missing" >&2; exit 2; }
[[ "$seconds" =~ ^[1-9][0-9]*$ && "$settle" =~ ^[0-9]+$ ]] ||
  { echo "idle-cpu.sh: SECONDS and SETTLE must be whole numbers" >&2; exit 2; }

work=$(mktemp -d)
. "$(dirname "$0")/window-game.sh"
window_game "$work" 1280x800 "$work/out" "$work/log" \
  "$build/hospital" play --scene "$scene" --seconds $((settle + seconds + 5)) --data-dir "$work/data" || exit 1

# utime and stime, the 14th and 15th fields of /proc/PID/stat, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "idle-cpu.sh: the game stopped early" >&2; cat "$work/log" >&2; exit 1; }
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu_ticks)
end=$(date +%s.%N)
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" -v scene="$scene" \
  'BEGIN { printf "idle %s: %.1f %% of a core over %.1f s\n", scene, 100 * t / hz / (e - s), e - s }'
