#!/usr/bin/env bash
# Configures, builds and tests the Qt-free library alone, in a build folder
# of its own, as on a machine without Qt: the configuration is told not to
# look for Qt at all.
#   scripts/test-core.sh [build folder]   (build-core by default)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-core}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTOIKON_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
