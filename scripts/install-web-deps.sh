#!/usr/bin/env bash
# Installs what the browser edition's build and tests need beyond scripts/install-deps.sh: Debian's
# emscripten and chromium, Node.js and npm from Debian's packages where the machine has none, and
# the tests' npm packages, exactly as pinned in tests/web/package-lock.json. Safe to run again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(emscripten chromium)
# A machine may have its own Node.js in place of Debian's; either serves.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests drive the system's Chromium: no npm package may download a browser of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
lock="$top/tests/web/package-lock.json"
stamp="$top/tests/web/node_modules/.package-lock.json"
if [ ! -f "$stamp" ] || [ "$lock" -nt "$stamp" ]; then
  (cd "$top/tests/web" && npm ci --no-audit --no-fund)
fi
