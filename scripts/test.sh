#!/usr/bin/env bash
# Installs what the build and the tests need, builds Sinora and runs every test, and the engine's
# tests again with its vector loops built for the baseline processor alone. Then builds and runs
# everything again under AddressSanitizer (with LeakSanitizer) and UBSan, and the engine's
# fuzzers: the seeds of both replayed, then a minute of the fast one.
# Usage: scripts/test.sh [build-folder]
#   The baseline build goes to <build-folder>-baseline, the sanitizer build to
#   <build-folder>-sanitize, the fuzzers' (clang) to <build-folder>-fuzz.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$top/build"}
"$top/scripts/install-deps.sh"
"$top/scripts/install-test-deps.sh"
# A folder that scripts/run.sh or scripts/run-web.sh configured gets the program and its tests back.
"$top/scripts/build.sh" "$build_dir" -DSINORA_BUILD_WINDOW=ON -DSINORA_BUILD_TESTS=ON -DSINORA_BUILD_BENCH=ON
(cd "$build_dir" && ctest --output-on-failure --timeout 600)

# On a processor with AVX2 the build above runs only the AVX2 clones of the engine's vector loops:
# the engine's exact tests run again on a build that has the baseline alone. Only their targets are
# built.
baseline_dir="$build_dir-baseline"
cmake -S "$top" -B "$baseline_dir" -DSINORA_SIMD_BASELINE_ONLY=ON -DSINORA_BUILD_BENCH=OFF
cmake --build "$baseline_dir" --parallel "$(nproc)" --target core_tests core_alloc_tests
(cd "$baseline_dir" && ctest --output-on-failure --timeout 600 -L core)

# The browser edition: the engine in WebAssembly and the page (in <build-folder>-web), tested in
# headless Chromium against the native engine.
"$top/scripts/install-web-deps.sh"
"$top/scripts/install-web-test-deps.sh"
"$top/scripts/build-web.sh" "$build_dir" -DSINORA_BUILD_TESTS=ON
(cd "$build_dir-web" && ctest --output-on-failure --timeout 600)

# The first report ends the process; UBSan prints where it happened. A nothrow allocation that
# cannot be had must come back null, as it does outside the sanitizer: surfaces rely on it.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize_dir="$build_dir-sanitize"
"$top/scripts/build.sh" "$sanitize_dir" -DSINORA_SANITIZE=ON -DSINORA_BUILD_BENCH=OFF
(cd "$sanitize_dir" && ctest --output-on-failure --timeout 600)

fuzz_dir="$build_dir-fuzz"
CXX=clang++ cmake -S "$top" -B "$fuzz_dir" -DSINORA_SANITIZE=ON -DSINORA_BUILD_BENCH=OFF
cmake --build "$fuzz_dir" --parallel "$(nproc)" --target plot_ops_fuzzer plot_limits_fuzzer state_text_fuzzer
# Verbose, so that the minute's figures show: inputs run and a second, coverage.
(cd "$fuzz_dir" && ctest --verbose -L fuzz)
