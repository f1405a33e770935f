#!/bin/sh
# Runs a fuzzer with its log in a file, so that a run of many thousand inputs prints a few lines:
# the last lines of the log if the fuzzer fails, else its figures (inputs run, inputs a second,
# coverage as cov: and ft:, peak memory).
# Usage: run_fuzzer.sh <log file> <fuzzer> [libFuzzer option or corpus folder...]
log=$1
shift
if ! "$@" >"$log" 2>&1; then
  tail -n 40 "$log"
  exit 1
fi
grep -E '^#[0-9]+[[:space:]]+DONE|^stat::' "$log"
