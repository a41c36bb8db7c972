#!/usr/bin/env bash
# Builds Stoikon for the browser with Debian's emscripten into build-web/:
# build-web/dist/ is the whole site (static files only, to copy to any web
# server) and build-web/dist-single/stoikon.html the same in one file, which
# opens from a USB stick with file://.
#   scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh emscripten
# emscripten's optimizer finds acorn among Debian's shared node modules.
export NODE_PATH=/usr/share/nodejs
# Built for size, the program and the run-time libraries optimized as one:
# the WebAssembly is a sixth smaller than at -Os without it. The site serves
# the help pages itself, so the program holds only their names.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DSTOIKON_QT=OFF -DBUILD_TESTING=OFF \
  -DSTOIKON_HELP_ON_SITE=ON \
  -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS=-flto -DCMAKE_EXE_LINKER_FLAGS=-flto \
  -Dnlohmann_json_DIR="$PWD/platform/web/cmake" -DSTB_INCLUDE_DIR=/usr/include/stb >/dev/null
cmake --build build-web -j"$(nproc)"
