#!/usr/bin/env bash
# Builds and runs the benchmarks: the INI store against QSettings, SimpleIni and the raw
# floor at 1,000, 10,000 and 100,000 keys and 1,000 one-key saves (each measurement a
# process of its own, in rotating order), then the page benchmark (a page of 500 entries
# against the same Qt widgets made by hand, and the settings search over 5,000 entries).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
"$root/build/bench/bench_stores" "$@"
echo
source "$root/tools/qt-env.sh"
QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_pages"
