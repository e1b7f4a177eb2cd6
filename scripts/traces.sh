#!/usr/bin/env bash
# Writes the trace of every playthrough (dates and real-time clocks masked) into OUT, one file a playthrough,
# so that a refactor can be shown to keep behaviour: run it before and after, then `diff -r BEFORE AFTER`.
#
#   scripts/traces.sh OUT [BUILD]      BUILD: the build folder holding `hospital` (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/traces.sh OUT [BUILD]}
build=${2:-build}
bin="$build/hospital"
[ -x "$bin" ] || { echo "traces.sh: $bin is not built" >&2; exit 2; }
mkdir -p "$out"
jobs=$(nproc)

# Dates (2026-12-27, 2026-12-27T18:40:57) and the real-time feed's clock are the only things that differ
# between two runs of the same build (CrossPromotion also differs in the times of its real-time local feed).
mask() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}([T ][0-9:.]+Z?)?/DATE/g; s/"(realtime|wall)[a-z_]*": *[0-9.e+-]+/"\1":T/g'; }
export -f mask

find . -path ./build\* -prune -o -path '*/playthroughs/*.json' -print | sort |
  xargs -P "$jobs" -I{} bash -c '
    f="{}"; name=$(echo "${f#./}" | tr / _)
    "$0" scenario "$f" 2>/dev/null | mask >"$1/$name.trace" || echo "FAILED $f" >&2' "$bin" "$out"
echo "traces.sh: $(ls "$out" | wc -l) traces in $out"
