#!/usr/bin/env bash
# Times Sinora's start-up against a bare Qt dialog under a real X server (Xvfb), alternating the
# two run by run. Usage: bench/run-startup.sh [build-folder] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
runs=${2:-20}

# An X server of its own on a display number that no other is likely to take: xvfb-run -a, and
# Xvfb's own -displayfd, take the lowest number whose lock file is missing, and a server that fails
# to start can remove the lock file of one that runs; the next server started on that number then
# takes over its socket, and the probes can no longer open their display. A random number from a
# range far above those, tried again if it is taken; Xvfb writes it to -displayfd once it accepts
# connections.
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
display=
for attempt in 1 2 3 4 5 6 7 8; do
  number=$((1000 + RANDOM % 29000))
  rm -f "$scratch/ready"
  mkfifo "$scratch/ready"
  Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/ready" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  written=
  read -r -t 60 written <"$scratch/ready" || true
  if [ "$written" = "$number" ]; then
    display=":$number"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
if [ -z "$display" ]; then
  echo "run-startup.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  "$build_dir/bench/startup_bench" "$build_dir/bench/startup_probe_sinora" "$build_dir/bench/startup_probe_bare" "$runs"
