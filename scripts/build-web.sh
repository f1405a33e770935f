#!/usr/bin/env bash
# Builds the browser edition: what the page takes from a native build (its HTML, written from the
# dialog templates, and its icon) in a native build folder (default build/), then the engine in
# WebAssembly and the page in <native build folder>-web. The page ends up in
# <native build folder>-web/web/page. A new native folder is configured for the page alone (no
# Qt, no tests, no benchmarks); one that scripts/run.sh or scripts/test.sh made is used as it is.
# Options after the folder go to the browser edition's configure step: scripts/test.sh passes
# -DSINORA_BUILD_TESTS=ON for the page's tests, which are off otherwise.
# Usage: scripts/build-web.sh [native-build-folder] [cmake option...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
web_dir="$build_dir-web"
web_options=(-DSINORA_BUILD_TESTS=OFF "${@:2}")

# Node.js other than Debian's own finds the modules that emscripten runs (acorn) only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Configures a folder; if the step fails on a folder that it configures afresh, the cache goes
# again, so that the next run starts afresh instead of building from a half-made folder.
configure() {
  local dir=$1 fresh=$2
  shift 2
  if ! "$@"; then
    if $fresh; then
      rm -f "$dir/CMakeCache.txt"
    fi
    echo "build-web.sh: configuring $dir failed" >&2
    exit 1
  fi
}

# A folder counts as configured once CMake has written its makefiles, which a failed configure
# step never does.
configured() {
  [ -f "$1/CMakeCache.txt" ] && [ -f "$1/Makefile" ]
}

if configured "$build_dir"; then
  configure "$build_dir" false cmake -S "$top" -B "$build_dir"
else
  rm -f "$build_dir/CMakeCache.txt"
  configure "$build_dir" true cmake -S "$top" -B "$build_dir" \
    -DSINORA_BUILD_WINDOW=OFF -DSINORA_BUILD_TESTS=OFF -DSINORA_BUILD_BENCH=OFF
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target sinora_page_kit
web_fresh=true
configured "$web_dir" && web_fresh=false
configure "$web_dir" "$web_fresh" emcmake cmake -S "$top" -B "$web_dir" -DSINORA_NATIVE_BUILD="$build_dir" "${web_options[@]}"
cmake --build "$web_dir" --parallel "$(nproc)"
