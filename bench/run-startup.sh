#!/usr/bin/env bash
# Times Sinora's start-up against a bare Qt dialog under a real X server (Xvfb), alternating the
# two run by run. Usage: bench/run-startup.sh [build-folder] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
runs=${2:-20}
exec xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build_dir/bench/startup_bench" "$build_dir/bench/startup_probe_sinora" "$build_dir/bench/startup_probe_bare" "$runs"
