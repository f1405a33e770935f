#!/usr/bin/env bash
# Configures and builds Sinora into a build folder (default: build/ in the project).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
cmake -S "$top" -B "$build_dir" "${@:2}"
cmake --build "$build_dir" --parallel "$(nproc)"
