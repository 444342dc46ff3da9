#!/usr/bin/env bash
# Builds and runs the storage benchmark at 1,000, 10,000 and 100,000 keys.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
for sections in 10 100 1000; do
  "$root/build/bench/bench_ini" --sections "$sections" --keys 100
  echo
done
