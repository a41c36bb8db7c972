#!/usr/bin/env bash
# Checks the normal build (build/) as a desktop and a package manager see it:
# installed into a temporary prefix, the desktop entry and the metainfo file
# validate and hold the catalogues' translations, every icon is there at its
# size, the manual page reads without a warning in every language and the
# installed program answers --version without a screen. Then the Debian
# package is built; it must hold exactly the installed files and lintian must
# find no error in it. Last, the screenshots must still render.
set -euo pipefail
cd "$(dirname "$0")/.."

id=io.github.stoikon.Stoikon
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
problems=0
problem() {
  echo "install check: $*" >&2
  problems=$((problems + 1))
}

# The same layout the package has, so that the file lists compare.
root=$stage/root
cmake --install build --prefix "$root/usr" >/dev/null
share=$root/usr/share

desktop-file-validate "$share/applications/$id.desktop" || problem "the desktop entry does not validate"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || problem "the desktop entry names another icon"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$share/applications/$id.desktop")
[ -x "$root/usr/bin/$exec_name" ] || problem "the desktop entry starts '$exec_name', which is not installed"

appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || problem "the metainfo file does not validate"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" ||
  problem "the metainfo file has no release $version"

for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then
    problem "no ${size}x${size} icon"
  elif ! file -b "$icon" | grep -q "^PNG image data, $size x $size,"; then
    problem "the ${size}x${size} icon is $(file -b "$icon")"
  fi
done
file -b --mime-type "$share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null | grep -qx image/svg+xml ||
  problem "no scalable icon"

# The desktop entry and the metainfo file hold every translation of po/'s
# catalogues, and each language has its manual page, beside the English one.
/usr/bin/python3 scripts/check-desktop-translations.py po "$share" ||
  problem "the desktop entry or the metainfo file lacks translations"
for language in "" $(cat po/LINGUAS); do
  page=$share/man/${language:+$language/}man1/stoikon.1.gz
  name=${language:-English}
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    problem "the manual page ($name) does not read"
  [ -z "$man_warnings" ] || problem "the manual page ($name) has warnings: $man_warnings"
done

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/stoikon" --version) ||
  problem "the installed program fails --version"
[ "$answer" = "stoikon $version" ] || problem "the installed program says '$answer' to --version"

deb=build/stoikon_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
(cd build && cpack -G DEB >/dev/null) || problem "cpack fails"
if [ -f "$deb" ]; then
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$stage/packaged"
  (cd "$root" && find . ! -type d | sort) >"$stage/installed"
  diff -u "$stage/installed" "$stage/packaged" || problem "the package does not hold exactly the installed files"
  lint_ok=true
  lint=$(lintian --fail-on error "$deb" 2>&1) || lint_ok=false
  # Warnings are shown; only errors fail.
  grep -v "running with root privileges" <<<"$lint" || true
  $lint_ok || problem "lintian finds errors"
else
  problem "cpack made no $deb"
fi

scripts/screenshots.sh "$stage/screenshots" >/dev/null || problem "the screenshots do not render"
for folder in "" $(cat po/LINGUAS); do
  for shot in auto manual substance projector; do
    [ -s "$stage/screenshots/$folder/$shot.png" ] || problem "no $folder $shot screenshot"
  done
done

if [ "$problems" -ne 0 ]; then
  echo "install check: $problems problem(s)" >&2
  exit 1
fi
echo "Install checks passed."
