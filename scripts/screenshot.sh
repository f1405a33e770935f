#!/usr/bin/env bash
# Makes docs/sinora.png, the README's picture of the window, from the real program: starts it on an
# X server of its own (Xvfb, no window manager, so the picture is the window's inside), waits until
# it has painted, captures the window and closes it. Run it by hand when the window changes; the
# tests do not.
# Usage: scripts/screenshot.sh [build-folder [picture]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
picture=${2:-"$top/docs/sinora.png"}
program="$build_dir/startup/sinora"
if [ ! -x "$program" ]; then
  echo "screenshot.sh: no program at $program; build it first (scripts/run.sh or scripts/build.sh)" >&2
  exit 1
fi
"$top/scripts/apt-install.sh" xvfb xauth xdotool imagemagick

mkdir -p "$(dirname "$picture")"
# The part that runs on the X server, given the program and the picture as $1 and $2.
capture='
  "$1" &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^Sinora - Tervane\$" | head -n 1)
  # The window paints right after it is mapped; a second is ample.
  sleep 1
  # Without time stamps, so that the same window gives the same file.
  import -window "$window" -strip -define png:exclude-chunk=date,time "png:$2"
  xdotool windowfocus --sync "$window" key Escape
  wait "$pid"
'
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$capture" capture "$program" "$picture"
echo "screenshot.sh: wrote $picture"
