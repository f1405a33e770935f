#!/usr/bin/env bash
# Installs the Debian 12 packages that building the page needs, and no more: the compiler and
# CMake for the native half (the page's HTML is written from the dialog templates by a native
# tool), zlib for its icon, Debian's emscripten for the engine in WebAssembly (it brings Node.js
# and Python), and Python to serve the page. Qt is not among them: the page has no use for it.
# The page's tests need more: scripts/install-web-test-deps.sh. Safe to run again.
set -euo pipefail
"$(dirname "$0")/apt-install.sh" cmake g++ make zlib1g-dev emscripten python3
