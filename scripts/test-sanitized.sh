#!/usr/bin/env bash
# Builds Stoikon with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there, the monkey and lifetime tests too.
# Any sanitizer report, leaks included, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTOIKON_SANITIZE=ON -DSTOIKON_RELIABILITY=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
