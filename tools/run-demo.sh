#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demonstration program. Extra arguments go
# to the program (for example: --screenshot demo.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: running offscreen (use --screenshot FILE to see the window)." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$root/build/demo/norvane-demo" "$@"
