#!/usr/bin/env bash
# Installs the Debian packages Stoikon needs to build, run and test, when missing.
set -euo pipefail

# clang and its run-time libraries build the fuzz target; gettext, polib,
# itstool and po4a make the catalogues and the translated files, and Qt's
# own translations give its texts in the other languages; locales lets a
# test start the program on a desktop that writes a decimal comma.
packages=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
  qt6-svg-dev poppler-utils clang libclang-rt-14-dev locales desktop-file-utils appstream lintian dpkg-dev file man-db
  nlohmann-json3-dev libstb-dev gettext python3-polib itstool po4a qt6-translations-l10n "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
