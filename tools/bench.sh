#!/usr/bin/env bash
# Builds and runs the benchmarks: the INI store against QSettings, SimpleIni and the floors
# at 1,000, 10,000 and 100,000 keys (in the file's order and shuffled, cold and warm) and
# 1,000 one-key saves on one open file, each measurement a process of its own, in rotating
# order; the demonstration program's start to its first painted window (and after "Create
# all pages") against the same Qt widgets made directly; the demo's tree read with and
# without the administrator's layers; then the settings search over
# 5,000 entries and, last, the page benchmark (a page of 500 entries against the same Qt
# widgets made by hand).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
"$root/build/bench/bench_stores" "$@"
echo
source "$root/tools/qt-env.sh"
"$root/build/bench/bench_startup"
echo
"$root/build/bench/bench_startup" --create-all-pages
echo
"$root/build/bench/bench_layers"
echo
QT_QPA_PLATFORM=offscreen "$root/build/bench/bench_pages"
