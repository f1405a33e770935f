#!/usr/bin/env bash
# Builds the browser edition: the native tools it needs in a native build folder (default build/),
# then the engine in WebAssembly and the page in <native build folder>-web. The page ends up in
# <native build folder>-web/web/page.
# Usage: scripts/build-web.sh [native-build-folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
web_dir="$build_dir-web"

# Node.js other than Debian's own finds the modules that emscripten runs (acorn) only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S "$top" -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)" --target sinora_page_kit composite_reference
emcmake cmake -S "$top" -B "$web_dir" -DSINORA_NATIVE_BUILD="$build_dir"
cmake --build "$web_dir" --parallel "$(nproc)"
