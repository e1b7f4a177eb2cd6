#!/usr/bin/env bash
# Fails on any C++ file of the repository that does not match .clang-format, naming each one.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -P"$(nproc)" -I{} sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {})
if [ -n "$bad" ]; then
  echo "These files differ from .clang-format (run clang-format -i on them):" >&2
  echo "$bad" >&2
  exit 1
fi
