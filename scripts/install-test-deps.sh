#!/usr/bin/env bash
# Installs the Debian 12 packages that Sinora's tests, benchmarks, sanitizer build and fuzzer need
# beyond what scripts/install-deps.sh installs: GoogleTest, Google Benchmark, an X server and a
# Wayland compositor (weston, with wl-clipboard to read its clipboard) to run the real program on,
# an accessibility bus to read it through, the screen reader Orca with a window manager and a
# speech server that speaks with espeak-ng, clang for the fuzzer, and the tools that make and check
# the Debian package.
# Safe to run again.
set -euo pipefail
"$(dirname "$0")/apt-install.sh" \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool imagemagick weston wl-clipboard \
  dbus at-spi2-core python3-pyatspi \
  orca openbox x11-utils speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libasound2 \
  clang libclang-rt-14-dev llvm \
  dpkg-dev file desktop-file-utils appstream lintian
