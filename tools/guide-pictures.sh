#!/usr/bin/env bash
# Makes the pictures of docs/guide.md from the demonstration program, one per page, with a
# fresh store (the demo's starting values). Run it again after a change to the pages.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" norvane-demo >/dev/null
source "$root/tools/qt-env.sh"
export QT_QPA_PLATFORM=offscreen
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT
out="$root/docs/pictures"
mkdir -p "$out"
demo="$root/build/demo/norvane-demo"
shot() {
  local name="$1"
  shift
  # English whatever the locale, unless a picture asks for a language.
  "$demo" --store "$store" --lang en --screenshot "$out/$name.png" "$@"
  echo "docs/pictures/$name.png"
}
shot start
shot all-pages --create-all-pages
shot settings-search --create-all-pages --search port
shot displays --page secDispMsgs
shot definitions --page secDefinitions
shot modem --page secModem
shot application --page secApp
shot printer-commands --page secApp --tab Printer --tab Commands
shot printer-transliteration --page secApp --tab Printer --tab Transliteration
shot printer-styles --page secApp --tab "Printer styles"
shot styles --page secStyles
shot database-controls --page secApp --tab Controls
shot forms --page secForms
shot form-font --page secFormFont
shot registry --page sec30
shot registry-editor --page sec30 --tab Editor
shot all-entries --page secAllEntries
shot menu --page secMenu
shot all-entries-german --page secAllEntries --lang de
