#!/usr/bin/env bash
# Renders the screenshots that the metainfo file and the README show, through
# the program's own drawing on Qt's offscreen platform with an 800 x 600
# screen, into packaging/screenshots/ or the folder given.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-packaging/screenshots}
scripts/build.sh >/dev/null
# The view choices it makes are kept in a folder of its own, not the user's.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM="offscreen:configfile=$PWD/tools/screen.json" \
  build/tools/stoikon_screenshots "$out"
