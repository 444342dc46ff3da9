#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demonstration program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
if [[ ! -x "$root/build/demo/norvane-demo" ]]; then
  echo "The demonstration program does not exist yet: it comes with the user interface."
  echo "What exists now is the storage layer and its command-line tool: $root/build/tools/norvane-store"
  exit 0
fi
exec "$root/build/demo/norvane-demo" "$@"
