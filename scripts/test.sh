#!/usr/bin/env bash
# Installs what the build and the tests need, builds Sinora and runs every test.
# Usage: scripts/test.sh [build-folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$build_dir"
cd "$build_dir"
ctest --output-on-failure --timeout 600
