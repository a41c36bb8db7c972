#!/usr/bin/env bash
# Builds the fuzz target of the value entry with clang into build-fuzz/ and
# runs it for the given number of seconds (60 when not given), from the seed
# corpus in tests/reliability/corpus/. Inputs it finds go to
# build-fuzz/corpus/, a failing one to build-fuzz/crash-* (or timeout-*,
# leak-*); run the target on that file alone to replay it.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTOIKON_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target stoikon_entry_fuzzer
mkdir -p build-fuzz/corpus
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Ten seconds for one input counts as a hang; no text is longer than four
# lines of the 14-character field. The target keeps one window from input to
# input, so an input's allocations seldom match its frees, and libFuzzer would
# then scan the whole heap for leaks after it: nine tenths of the time went
# there. Leaks are looked for once, at the end, which fails the run as any
# report does; replaying build-fuzz/corpus/ one input at a time finds the one.
QT_QPA_PLATFORM=offscreen build-fuzz/tests/reliability/stoikon_entry_fuzzer \
  -max_total_time="$seconds" -timeout=10 -max_len=64 -dict=tests/reliability/entry.dict -detect_leaks=0 \
  -artifact_prefix=build-fuzz/ \
  build-fuzz/corpus tests/reliability/corpus
