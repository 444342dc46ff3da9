# Sourced by the scripts that run Qt programs. Qt warns on every start when it has no
# runtime folder; give it a private one (one per user, kept between runs) so that the
# first output a person sees is the program's.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  runtime="${TMPDIR:-/tmp}/norvane-runtime-$(id -u)"
  mkdir -p -m 700 "$runtime"
  # Only a folder of our own that nobody else can enter will do.
  if [[ -O "$runtime" && ! -L "$runtime" ]]; then
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR="$runtime"
  fi
  unset runtime
fi
