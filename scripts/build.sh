#!/usr/bin/env bash
# Configures and builds Stoikon into build/: everything, or only the given
# target and what it needs.
#   scripts/build.sh [target]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" ${1:+--target "$1"}
