#!/usr/bin/env bash
# Renders the screenshots that the metainfo file and the README show, through
# the program's own drawing on Qt's offscreen platform with an 800 x 600
# screen, into packaging/screenshots/ or the folder given: English there, and
# each language of po/LINGUAS in a folder of its own (de/auto.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-packaging/screenshots}
scripts/build.sh >/dev/null
# The view choices it makes are kept in a folder of its own for each run,
# not the user's.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for language in en $(cat po/LINGUAS); do
  folder=$out
  [ "$language" = en ] || folder=$out/$language
  mkdir "$settings/$language"
  LANGUAGE=$language XDG_CONFIG_HOME="$settings/$language" QT_QPA_PLATFORM="offscreen:configfile=$PWD/tools/screen.json" \
    build/tools/stoikon_screenshots "$folder"
done
