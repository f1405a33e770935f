#!/usr/bin/env bash
# Installs what building and running Sinora need, builds the program alone (no tests, no
# benchmarks) and starts it.
# Usage: scripts/run.sh [build-folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build_dir" -DSINORA_BUILD_WINDOW=ON -DSINORA_BUILD_TESTS=OFF -DSINORA_BUILD_BENCH=OFF
cmake --build "$build_dir" --parallel "$(nproc)" --target sinora
exec "$build_dir/startup/sinora"
