#!/usr/bin/env bash
# Installs what the page's tests need beyond scripts/install-web-deps.sh: Debian's chromium and
# firefox-esr to run the page in, npm from Debian where the machine has none, and the tests' one
# npm library (puppeteer-core, which drives both browsers) with what it needs, exactly as pinned
# in tests/web/package-lock.json; for the tests that read the page as a screen reader does, an X
# server, an accessibility bus read through pyatspi, and the screen reader Orca with a window
# manager and a speech server that speaks with espeak-ng; poppler-utils to read what the page
# prints to PDF. Safe to run again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(chromium firefox-esr poppler-utils
  xvfb xauth xdotool dbus at-spi2-core python3-pyatspi
  orca openbox x11-utils speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libasound2)
# A machine may have its own Node.js and npm in place of Debian's; either serves.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
"$top/scripts/apt-install.sh" "${packages[@]}"

# The tests drive the system's browsers: no npm package may download a browser of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
lock="$top/tests/web/package-lock.json"
stamp="$top/tests/web/node_modules/.package-lock.json"
if [ ! -f "$stamp" ] || [ "$lock" -nt "$stamp" ]; then
  (cd "$top/tests/web" && npm ci --no-audit --no-fund)
fi
