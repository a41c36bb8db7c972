#!/usr/bin/env bash
# Tests the browser build: builds the site (scripts/build-web.sh), runs the
# Qt-free tests compiled to WebAssembly under node, then drives the site in
# headless chromium, served from 127.0.0.1: a whole Manual and a whole Auto
# chart by keyboard, the hostile entries, help and exit, the accessibility
# tree and the live region, and the client's pictures against the desktop's;
# and the single-file site opened from disk.
# Fails when any of them fails.
#   scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
# Debian's npm comes with Debian's nodejs; a nodejs that brings its own npm refuses it.
command -v npm >/dev/null || npm_package=npm
scripts/install-deps.sh emscripten chromium nodejs googletest ${npm_package:-}
# At -O2 and above emscripten's optimizer needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
node=$(command -v node)
jobs=$(nproc)
failed=()

scripts/build-web.sh
site=$repo/build-web/dist

# The Qt-free tests under node, built with settings of their own: they catch
# exceptions, which the site leaves out, and read the source tree's files.
core_tests() {
  emcmake cmake -C tests/web/CoreTestsOnNode.cmake -DCMAKE_CROSSCOMPILING_EMULATOR="$node" \
    -S . -B build-web-tests >/dev/null
  cmake --build build-web-tests -j"$jobs" --target stoikon_core_tests
  (cd build-web-tests && ctest --output-on-failure -j"$jobs")
  # The same tests as the desktop's Qt-free program.
  scripts/build.sh stoikon_core_tests >/dev/null
  diff <(build/tests/stoikon_core_tests --gtest_list_tests | sed -n 's/  *#.*//; /^Running main/!p') \
       <("$node" build-web-tests/tests/stoikon_core_tests.js --gtest_list_tests | sed -n 's/  *#.*//; /^Running main/!p') \
    || { echo "the tests under node are not the desktop's"; return 1; }
}
core_tests || failed+=("Qt-free tests under node")

# The desktop's pictures of the client in the states the browser test reaches.
pictures_seed=7
desktop_pictures() {
  scripts/build.sh stoikon_test_support >/dev/null
  cmake -S tests/web/desktop -B build-web-pictures -DSTOIKON_BUILD="$repo/build" >/dev/null
  cmake --build build-web-pictures -j"$jobs"
  rm -rf build-web-pictures/desktop build-web-pictures/settings
  mkdir -p build-web-pictures/settings
  XDG_CONFIG_HOME=$repo/build-web-pictures/settings \
    QT_QPA_PLATFORM="offscreen:configfile=$repo/tests/web/desktop/screen.json" \
    build-web-pictures/stoikon_client_pictures build-web-pictures/desktop "$pictures_seed" >/dev/null
}
desktop_pictures || failed+=("desktop pictures")

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
STOIKON_SITE=$site STOIKON_SINGLE_FILE=$repo/build-web/dist-single/stoikon.html STOIKON_DESKTOP_PICTURES=$repo/build-web-pictures/desktop STOIKON_PICTURE_SEED=$pictures_seed \
  STOIKON_PICTURE_OUT=$repo/build-web-pictures/compared \
  node --test --test-concurrency="$jobs" tests/web/*.test.mjs || failed+=("browser tests")

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All browser build tests passed."
