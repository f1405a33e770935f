#!/usr/bin/env bash
# Soaks both faces with long runs of seeded random user actions, far longer than the test command
# runs: the page in headless Chromium (tests/web/soak.mjs), checked every thousand actions against
# the native engine, its JavaScript heap and WebAssembly memory watched; then the window on a real
# X server (Xvfb) through the window's soak test (tests/ui/tst_soak.cpp) on the xcb platform, its
# resident memory watched. Installs and builds what is missing, as scripts/test.sh does.
# Usage: scripts/soak.sh [build-folder]
#   SINORA_SOAK_ACTIONS (default 100000) sets the count of actions of each, SINORA_SOAK_SEED the
#   seed of both (a new one each run otherwise; each run prints its seed). SINORA_SOAK_MINUTES
#   ends the page's run at the first check after that many minutes, with the actions made by then.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
actions=${SINORA_SOAK_ACTIONS:-100000}
seed=${SINORA_SOAK_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

"$top/scripts/install-deps.sh"
"$top/scripts/install-test-deps.sh"
# Only what the soaks run: the window's soak test and the native reference the page is checked
# against; a folder that scripts/test.sh made keeps its other options.
cmake -S "$top" -B "$build_dir" -DSINORA_BUILD_WINDOW=ON -DSINORA_BUILD_TESTS=ON
cmake --build "$build_dir" --parallel "$(nproc)" --target tst_soak composite_reference
"$top/scripts/install-web-deps.sh"
"$top/scripts/install-web-test-deps.sh"
"$top/scripts/build-web.sh" "$build_dir" -DSINORA_BUILD_TESTS=ON

echo "== the page: $actions actions, seed $seed"
SINORA_PAGE="$build_dir-web/web/page" \
SINORA_REFERENCE="$build_dir/tests/web/composite_reference" \
SINORA_MODEL="$build_dir/web/page-kit/model.js" \
  node "$top/tests/web/soak.mjs" "$actions" "$seed"

echo "== the window: $actions actions, seed $seed"
# Qt Test's watchdog ends a test function after 15 minutes unless told otherwise.
SINORA_SOAK_ACTIONS=$actions SINORA_SOAK_SEED=$seed QT_QPA_PLATFORM=xcb QTEST_FUNCTION_TIMEOUT=86400000 \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build_dir/tests/ui/tst_soak" keepsTheWindowTrueToTheEngineThroughoutARandomSession
