#!/usr/bin/env bash
# Makes po/stoikon.pot from every text of the program, its resources, its help
# pages, the words of its glyphs, its desktop files and its manual page, and
# merges it into each catalogue of po/LINGUAS (a new language starts from the
# template). Run it after a text changes; the catalogue check of the tests
# fails while a catalogue is behind.
#   update-po.sh                        template and catalogues
#   update-po.sh --template-only FILE   the template alone, written to FILE
set -euo pipefail
cd "$(dirname "$0")/.."
template=po/stoikon.pot
if [ "${1:-}" = --template-only ]; then
  template=$2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program's sources: the texts marked by the functions of platform/Translation.h.
git ls-files -- 'app/*.cpp' 'app/*.h' 'calc/*' 'practice/*' 'dialogs/*' 'platform/*.cpp' 'platform/*.h' \
  'platform/qt/*' 'platform/web/*.cpp' >"$work/sources"
xgettext --from-code=UTF-8 --language=C++ --files-from="$work/sources" --output="$work/code.pot" \
  --keyword= --keyword=Translated --keyword=TranslatedIn:1c,2 --keyword=TranslatedPlural:1,2 \
  --keyword=ForTranslation --add-comments=Translators: --sort-by-file
# The words drawn into the control bar's glyphs (scripts/artwork/make_artwork.py draws them).
xgettext --from-code=UTF-8 --language=Python scripts/artwork/make_artwork.py --output="$work/artwork.pot" \
  --keyword= --keyword=glyph_text --add-comments=Translators:
# The browser page's own texts, marked by the functions of web/texts.js.
git ls-files -- 'web/*.js' >"$work/page-sources"
xgettext --from-code=UTF-8 --language=JavaScript --files-from="$work/page-sources" --output="$work/page.pot" \
  --keyword= --keyword=translated --keyword=forTranslation --add-comments=Translators: --sort-by-file
/usr/bin/python3 scripts/po_resources.py "$work/resources.pot"
xgettext --output="$work/packaging.pot" packaging/io.github.stoikon.Stoikon.desktop \
  packaging/io.github.stoikon.Stoikon.metainfo.xml
# The help pages: each title, heading, paragraph, list item and table cell,
# by itstool's rules for XHTML and po/help.its.
itstool --its=po/help.its --output="$work/help.pot" resources/help/*.html
# The manual page, by po4a (packaging/po4a.cfg); the catalogues that it
# starts of its own stay in the work folder.
mkdir "$work/po4a"
po4a --quiet --no-translations --force --variable=languages="$(cat po/LINGUAS)" --variable=pot="$work/man.pot" \
  --variable=po="$work/po4a" --variable=out="$work/po4a" packaging/po4a.cfg

msgcat --use-first --sort-by-file --output-file="$work/all.pot" "$work"/*.pot
# The header names the package; its date alone would make every run a change.
sed -e 's/^"Project-Id-Version: .*"$/"Project-Id-Version: stoikon\\n"/' \
  -e '/^"POT-Creation-Date: /d' -e 's/charset=CHARSET/charset=UTF-8/' "$work/all.pot" >"$template"
[ "$template" = po/stoikon.pot ] || exit 0

for language in $(cat po/LINGUAS); do
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" po/stoikon.pot
  else
    msginit --no-translator --locale="$language.UTF-8" --input=po/stoikon.pot --output-file="po/$language.po"
  fi
done
