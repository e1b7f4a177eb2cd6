#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves the prefix, and runs the installed program from
# there: it must find its data beside itself, not in this checkout. Usage: check-install.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/installed" --strip >/dev/null
mv "$scratch/installed" "$scratch/moved"
program=$scratch/moved/bin/hospital
cd /
env -u HOSPITAL_ASSETS "$program" check | tee "$scratch/check.txt"
grep -qx "assets: $scratch/moved/share/hospital" "$scratch/check.txt" ||
  { echo "the installed game does not read its own data" >&2; exit 1; }
env -u HOSPITAL_ASSETS "$program" autoplay heart/Level1 --data-dir "$scratch/data"
# The desktop's menu finds the game by its entry and icon.
desktop=$scratch/moved/share/applications/hospital.desktop
[ -f "$desktop" ] && [ -f "$scratch/moved/share/icons/hicolor/scalable/apps/hospital.svg" ] ||
  { echo "the menu entry or the icon is not installed" >&2; exit 1; }
grep -qx "Exec=hospital play" "$desktop" && grep -qx "Icon=hospital" "$desktop" ||
  { echo "$desktop does not start the game with its icon" >&2; exit 1; }
echo "installed game: check and one playthrough passed"
