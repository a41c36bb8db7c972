#!/usr/bin/env bash
# Runs Stoikon under the Orca screen reader on a virtual screen, with no
# desktop, drives it by keyboard only and checks what Orca says at each step.
#   scripts/test-orca.sh [--scenario manual|auto|all]
# The whole speech of the run is written to build/orca/speech.log.
set -euo pipefail
cd "$(dirname "$0")/.."
# The run hears English, whatever the machine's language.
export LANGUAGE=en
scripts/install-deps.sh orca at-spi2-core python3-pyatspi xvfb dbus dbus-bin xdotool
scripts/build.sh stoikon
# Debian's Python, which has the AT-SPI bindings Orca uses.
exec /usr/bin/python3 scripts/orca/driver.py "$@"
