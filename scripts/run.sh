#!/usr/bin/env bash
# Installs what Sinora needs, builds it and starts it.
# Usage: scripts/run.sh [build-folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$build_dir"
exec "$build_dir/ui/sinora"
