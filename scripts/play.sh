#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: a window where there is a display,
# otherwise a headless run that plays every level and writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build hospital
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/hospital play "$@"
else
  echo "No display: playing every level headless; screenshots go to ./shots"
  exec ./build/hospital autoplay --all --shots shots "$@"
fi
