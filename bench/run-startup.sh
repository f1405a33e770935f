#!/usr/bin/env bash
# Times Sinora's start-up against a bare Qt dialog under a real X server (Xvfb), alternating the
# two run by run. Usage: bench/run-startup.sh [build-folder] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
runs=${2:-20}

# Xvfb chooses a free display itself and writes its number once it accepts connections
# (-displayfd): a number guessed beforehand can be taken by another X server starting at the same
# moment, and then the programs cannot open their display.
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
display=
read -r -t 60 display <"$scratch/display" || true
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  echo "run-startup.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  "$build_dir/bench/startup_bench" "$build_dir/bench/startup_probe_sinora" "$build_dir/bench/startup_probe_bare" "$runs"
