#!/usr/bin/env bash
# The reliability runs behind the figures in docs/reliability.md, at full size, on both
# stores (an INI file and a hive), each in a fresh folder under ${TMPDIR:-/tmp}.
#   tools/reliability.sh kills [N]            N writers killed mid-pass (default 1000)
#   tools/reliability.sh writers [P] [W]      P processes x W writes at once (default 8 x 500)
#   tools/reliability.sh counter [P] [A]      P processes x A additions to one counter (8 x 500)
#   tools/reliability.sh                      all three
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh" store_stress >/dev/null
stress="$root/build/tests/store_stress"
run() {
  local status=0 kind folder
  for kind in ini hive; do
    folder="$(mktemp -d "${TMPDIR:-/tmp}/norvane-reliability-XXXXXX")"
    printf '%-5s %-8s ' "$kind" "$1"
    "$stress" "$1" "$kind" "$folder" "${@:2}" || status=1
    rm -rf "$folder"
  done
  return $status
}
case "${1:-all}" in
  kills) run kills "${2:-1000}" ;;
  writers) run writers "${2:-8}" "${3:-500}" ;;
  counter) run counter "${2:-8}" "${3:-500}" ;;
  all) run kills 1000 && run writers 8 500 && run counter 8 500 ;;
  *) sed -n '2,8p' "$0"; exit 2 ;;
esac
