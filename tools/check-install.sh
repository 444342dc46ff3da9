#!/usr/bin/env bash
# Installs the library from build/ into a temporary prefix, then builds and runs every
# example in examples/ as an application would: copied out of this tree and configured
# with nothing but CMAKE_PREFIX_PATH set to that prefix. Each example takes a picture of
# its window offscreen (--screenshot) and must exit 0 with the picture written.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$root/build" --prefix "$work/prefix" >/dev/null
for example in "$root"/examples/*/; do
  name="$(basename "$example")"
  cp -r "$example" "$work/$name"
  cmake -S "$work/$name" -B "$work/$name/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
  cmake --build "$work/$name/build" >/dev/null
  program="$(find "$work/$name/build" -maxdepth 1 -type f -executable | head -n 1)"
  QT_QPA_PLATFORM=offscreen "$program" --store "$work" --screenshot "$work/$name.png"
  [[ -s "$work/$name.png" ]] || { echo "example $name wrote no picture" >&2; exit 1; }
  echo "example $name: built against the installed package, ran, pictured"
done
