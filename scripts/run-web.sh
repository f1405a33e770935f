#!/usr/bin/env bash
# Installs what the page needs (not Qt, not the tests' browsers), builds the page alone (no window,
# no tests, no benchmarks) and serves it on this machine, printing its address.
# The built folder also works opened straight from disk: open its index.html in a browser.
# Usage: scripts/run-web.sh [native-build-folder] [port]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
port=${2:-8014}
"$top/scripts/install-web-deps.sh"
"$top/scripts/build-web.sh" "$build_dir"
page_dir="$build_dir-web/web/page"
echo "Sinora in the browser: http://localhost:$port/  (from disk: file://$page_dir/index.html)"
echo "Press Ctrl+C to stop serving."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page_dir"
