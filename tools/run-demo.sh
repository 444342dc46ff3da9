#!/usr/bin/env bash
# Installs what is missing, builds the demonstration program (and only what it needs) and
# runs it. Extra arguments go to the program (for example: --screenshot demo.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" norvane-demo
source "$root/tools/qt-env.sh"
program="$root/build/demo/norvane-demo"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  export QT_QPA_PLATFORM=offscreen
  if [[ " $* " != *" --screenshot "* ]]; then
    picture="$PWD/norvane-demo.png"
    echo "There is no display to show the window on, so the demonstration program runs offscreen"
    echo "and saves a picture of its window instead: $picture"
    echo "(choose the file with --screenshot FILE; add --create-all-pages to build the pages first)."
    exec "$program" --screenshot "$picture" "$@"
  fi
  echo "No display: running offscreen." >&2
fi
exec "$program" "$@"
