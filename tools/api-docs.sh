#!/usr/bin/env bash
# Builds the HTML reference of the installed headers with Doxygen, with the guide as its
# front page. Usage: tools/api-docs.sh [OUTPUT FOLDER]   (default: build/api-docs)
# The comment above a declaration is its reference: the headers' plain "//" comments are
# read as documentation, so no header carries markup for it. Fails, naming them, when a
# public class or struct has no comment of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/api-docs}"
command -v doxygen >/dev/null || { echo "doxygen is missing: tools/setup.sh installs it" >&2; exit 1; }
mkdir -p "$out"
cat > "$out/Doxyfile" <<DOXYFILE
PROJECT_NAME           = Norvane
PROJECT_BRIEF          = "Settings components for C++ desktop applications on Qt 6"
OUTPUT_DIRECTORY       = $out
INPUT                  = docs/guide.md Norvane.h platform storage model entries controls panels persistence search dialogs
FILE_PATTERNS          = *.h
RECURSIVE              = YES
USE_MDFILE_AS_MAINPAGE = docs/guide.md
IMAGE_PATH             = docs
INPUT_FILTER           = "sed -e 's|^\\([[:space:]]*\\)// |\\1/// |' -e 's|^\\([[:space:]]*\\)//\$|\\1///|'"
FILTER_SOURCE_FILES    = NO
EXTRACT_ALL            = NO
EXTRACT_PRIVATE        = NO
EXTRACT_STATIC         = YES
WARN_IF_UNDOCUMENTED   = YES
WARN_IF_DOC_ERROR      = NO
WARN_NO_PARAMDOC       = NO
WARN_LOGFILE           = $out/warnings.txt
QUIET                  = YES
GENERATE_HTML          = YES
GENERATE_LATEX         = NO
HAVE_DOT               = NO
DOXYFILE
(cd "$root" && doxygen "$out/Doxyfile" >/dev/null 2>&1)
undocumented="$(grep -E "warning: Compound .* is not documented" "$out/warnings.txt" | sed "s|$root/||" || true)"
if [[ -n "$undocumented" ]]; then
  echo "Public classes without a comment of their own (write one above each):" >&2
  echo "$undocumented" >&2
  exit 1
fi
echo "API reference: $out/html/index.html"
