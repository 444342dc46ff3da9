#!/usr/bin/env bash
# Fuzzing with clang's libFuzzer (AddressSanitizer + UndefinedBehaviorSanitizer).
#   tools/fuzz.sh --list                 names the targets
#   tools/fuzz.sh TARGET SECONDS         builds what it needs and fuzzes one target for that
#                                        long on one core; non-zero on a fault, whose input is
#                                        saved under build-fuzz/artifacts/
#   tools/fuzz.sh --replay [TARGET...]   runs every saved case of the corpora once (what the
#                                        test command does)
#   tools/fuzz.sh --merge TARGET         adds what a run found to the corpus kept in the
#                                        repository, keeping only inputs that reach new code
# The corpora kept in the repository are fuzz/corpus/TARGET; a run also keeps what it
# finds in build-fuzz/corpus/TARGET and starts from both.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-fuzz"
targets=(ini_store hive_reader form_reader)

build() {
  "$root/tools/setup.sh" >/dev/null
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DNORVANE_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  if ! cmake --build "$dir" >"$dir/build.log" 2>&1; then
    grep -E -A3 "error" "$dir/build.log" | head -60 >&2
    exit 1
  fi
}

known() {
  local t
  for t in "${targets[@]}"; do [[ "$t" == "$1" ]] && return 0; done
  echo "unknown fuzz target: $1 (tools/fuzz.sh --list names them)" >&2
  exit 2
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

case "${1:-}" in
  --list)
    printf '%s\n' "${targets[@]}"
    ;;
  --replay)
    shift
    (($#)) || set -- "${targets[@]}"
    for t in "$@"; do known "$t"; done
    build
    for t in "$@"; do
      files=("$root/fuzz/corpus/$t"/*)
      echo "replaying ${#files[@]} cases of $t"
      "$dir/fuzz/fuzz_$t" -rss_limit_mb=2048 -timeout=20 "${files[@]}" >"$dir/replay-$t.log" 2>&1 || {
        tail -40 "$dir/replay-$t.log"
        echo "fuzz corpus of $t: a saved case fails" >&2
        exit 1
      }
    done
    ;;
  --merge)
    known "${2:?tools/fuzz.sh --merge TARGET}"
    build
    mkdir -p "$dir/corpus/$2" "$dir/artifacts"
    # A case that fails while merging is kept beside the fuzzing run's, not wherever this ran.
    "$dir/fuzz/fuzz_$2" -merge=1 -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/$2-" \
      "$root/fuzz/corpus/$2" "$dir/corpus/$2"
    ;;
  ""|-h|--help)
    sed -n '2,13p' "$0"
    ;;
  *)
    t="$1"
    seconds="${2:?tools/fuzz.sh TARGET SECONDS}"
    known "$t"
    build
    mkdir -p "$dir/corpus/$t" "$dir/artifacts"
    exec "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$dir/artifacts/$t-" "$dir/corpus/$t" "$root/fuzz/corpus/$t"
    ;;
esac
