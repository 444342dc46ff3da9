#!/usr/bin/env bash
# Builds and runs the benchmarks: the storage benchmark at 1,000, 10,000 and 100,000 keys,
# then the page benchmark (a page of 500 entries against the same Qt widgets made by hand).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
for sections in 10 100 1000; do
  "$root/build/bench/bench_ini" --sections "$sections" --keys 100
  echo
done
source "$root/tools/qt-env.sh"
QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_pages"
