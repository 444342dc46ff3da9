#!/usr/bin/env bash
# Installs the library as an application developer gets it and builds against it, with
# nothing of this tree on the paths:
#  - the static libraries from build/ (the project's own build), and a shared,
#    library-only build (no tests, demo or benchmarks: Qt, CMake and a compiler alone);
#  - against each, every example in examples/, copied out of this tree and configured with
#    nothing but CMAKE_PREFIX_PATH; each takes a picture of its window offscreen
#    (--screenshot) and must exit 0 with the picture written;
#  - the code blocks of docs/guide.md, one program in the order they stand there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$root/build" --prefix "$work/static" >/dev/null
cmake -S "$root" -B "$work/shared-build" -G Ninja -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/shared-build" >/dev/null
cmake --install "$work/shared-build" --prefix "$work/shared" >/dev/null
[[ -n "$(find "$work/shared" -name 'libnorvane*.so*' -print -quit)" ]] || { echo "no shared library installed" >&2; exit 1; }
# Only include/norvane: an application's own model/ or storage/ folder meets none of ours.
[[ "$(ls "$work/static/include")" == "norvane" ]] || { echo "headers installed outside include/norvane" >&2; exit 1; }

build() {  # source folder, prefix, build folder
  cmake -S "$1" -B "$3" -G Ninja -DCMAKE_PREFIX_PATH="$2" >/dev/null
  cmake --build "$3" >/dev/null
}

for kind in static shared; do
  for example in "$root"/examples/*/; do
    name="$(basename "$example")"
    cp -r "$example" "$work/$kind-$name"
    build "$work/$kind-$name" "$work/$kind" "$work/$kind-$name/build"
    program="$(find "$work/$kind-$name/build" -maxdepth 1 -type f -executable | head -n 1)"
    mkdir -p "$work/$kind-$name/store"
    QT_QPA_PLATFORM=offscreen "$program" --store "$work/$kind-$name/store" --screenshot "$work/$kind-$name.png"
    [[ -s "$work/$kind-$name.png" ]] || { echo "example $name wrote no picture" >&2; exit 1; }
    echo "example $name: built against the installed $kind package, ran, pictured"
  done
done

# The guide's code: every ```cpp block, in order, makes one program.
mkdir -p "$work/guide"
awk '/^```cpp$/ { inside = 1; next } /^```/ { inside = 0 } inside' "$root/docs/guide.md" > "$work/guide/main.cpp"
[[ -s "$work/guide/main.cpp" ]] || { echo "the guide has no code" >&2; exit 1; }
cat > "$work/guide/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(NorvaneGuide LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Norvane CONFIG REQUIRED)
add_executable(guide main.cpp)
target_link_libraries(guide PRIVATE Norvane::Norvane)
CMAKE
build "$work/guide" "$work/static" "$work/guide/build"
echo "the guide's code blocks: built against the installed package"
