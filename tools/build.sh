#!/usr/bin/env bash
# Configures and builds. Usage: tools/build.sh [--sanitize] [TARGET...]
#   build/ (or build-asan/ with --sanitize); every target unless some are named.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
# The project's own build: the library with its tests, demo and benchmarks.
flags=(-DNORVANE_TESTS=ON -DNORVANE_DEMO=ON -DNORVANE_BENCH=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build-asan"
  flags+=(-DNORVANE_SANITIZE=ON -DNORVANE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  shift
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
