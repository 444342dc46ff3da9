#!/usr/bin/env bash
# Whether every text of the library that a person reads has its German translation: runs
# lupdate over the sources into a copy of translations/norvane_de.ts and fails when a
# source text is new or left unfinished there (a text missing from the catalogue would
# show in English). After adding texts: build the target norvane_lupdate, then run
# tools/translations_de.py with their German.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here/translations/norvane_de.ts" "$work/norvane_de.ts"
cd "$here"
"$lupdate" -silent -extensions cpp,h -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=NORVANE_TRANSLATE_NOOP \
  -locations none -no-obsolete platform/core platform/ui storage model entries panels controls persistence search dialogs \
  -ts "$work/norvane_de.ts" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log" >&2; exit 1; }
unfinished=$(grep -c 'type="unfinished"' "$work/norvane_de.ts" || true)
if [[ "$unfinished" != 0 ]]; then
  echo "translations/norvane_de.ts lacks $unfinished German text(s):" >&2
  diff "$here/translations/norvane_de.ts" "$work/norvane_de.ts" >&2 || true
  exit 1
fi
echo "the German catalogue holds every text of the library"
