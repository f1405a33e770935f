#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running Sinora need, and no more: the tests'
# tools come from scripts/install-test-deps.sh. qt6-wayland is Qt's Wayland platform, without which
# the program reaches a Wayland desktop only through its X server (Xwayland); qt6-base-private-dev
# holds the private scaling the window's zoom uses. Safe to run again.
set -euo pipefail
"$(dirname "$0")/apt-install.sh" \
  cmake g++ make pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-wayland libgl-dev libxcb1-dev zlib1g-dev \
  fonts-dejavu-core fonts-dejavu-extra
