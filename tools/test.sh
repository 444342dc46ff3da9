#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: the normal build, then
# the saved fuzz cases, the installed package, then the sanitizer build (AddressSanitizer +
# UndefinedBehaviorSanitizer).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
source "$root/tools/qt-env.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

"$root/tools/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")
# Every saved fuzz case, once (clang, libFuzzer, the sanitizers).
"$root/tools/fuzz.sh" --replay
# The installed package, as an application outside this tree uses it.
"$root/tools/check-install.sh"
# Its reference, from the headers' comments; a public class without one fails.
"$root/tools/api-docs.sh" "$root/build/api-docs"

if [[ "${NORVANE_SKIP_SANITIZE:-0}" != 1 ]]; then
  "$root/tools/build.sh" --sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Memory the system's font library keeps for good is not ours to free.
  export LSAN_OPTIONS=suppressions="$root/tools/lsan.supp":print_suppressions=0
  (cd "$root/build-asan" && ctest --output-on-failure -j"$jobs")
fi
