#!/usr/bin/env bash
# Builds the translated files from catalogues of the test's own: po/ with a
# German catalogue that translates one paragraph of the help, the desktop
# entry's name and the manual page's name line. The German help page that the
# program builds in holds that paragraph in German and the rest in English,
# the other languages' pages stay English, and the desktop entry, the
# metainfo file and the manual pages, installed, hold the German texts
# beside the English ones and still validate.
#   translated_files_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The catalogues of po/, the German one made anew from the template of the
# sources as they are, with only these translations (a text that the
# template lacks is left out), and the others with none.
cp -r "$source/po" "$work/po"
"$source/scripts/update-po.sh" --template-only "$work/stoikon.pot"
for language in $(cat "$work/po/LINGUAS"); do
  msginit --no-translator --locale="$language.UTF-8" --input="$work/stoikon.pot" --output-file="$work/po/$language.po" \
    2>/dev/null
done
cat >"$work/german.po" <<'END'
msgid ""
msgstr ""
"Language: de\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Stoikon is a tutor for the mole concept of introductory chemistry."
msgstr "Stoikon übt mit dir das Mol-Konzept der einführenden Chemie."

msgid "Stoikon"
msgstr "Stoikon-Übungen"

msgid "stoikon - tutor for the mole concept of chemistry"
msgstr "stoikon - Übungsprogramm zum Mol-Konzept der Chemie"
END
msgmerge --quiet --no-fuzzy-matching --output-file="$work/po/de.po" "$work/german.po" "$work/stoikon.pot"

cmake -S "$source" -B "$work/build" -DSTOIKON_PO_DIR="$work/po" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" --target stoikon_help_pages stoikon_texts >/dev/null
cmake --install "$work/build" --component texts --prefix "$work/root/usr" >/dev/null
share=$work/root/usr/share

help=$work/build/translated/help
grep -qF '<p>Stoikon übt mit dir das Mol-Konzept der einführenden Chemie.</p>' "$help/de/stoikon.html" ||
  fail "the German help page lacks the German paragraph"
grep -qF '<p lang="en">Stoikon starts in Manual mode. It keeps nothing between runs.</p>' "$help/de/stoikon.html" ||
  fail "the German help page lacks an English paragraph, marked English, where it has no translation"
grep -qF '<p lang="en">Stoikon is a tutor for the mole concept of introductory chemistry.</p>' "$help/fr/stoikon.html" ||
  fail "the French help page lacks the English paragraph"

entry=$share/applications/io.github.stoikon.Stoikon.desktop
grep -qx 'Name\[de\]=Stoikon-Übungen' "$entry" || fail "the installed desktop entry has no German name"
grep -qx 'Name=Stoikon' "$entry" || fail "the installed desktop entry lost its English name"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
metainfo=$share/metainfo/io.github.stoikon.Stoikon.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the metainfo file does not validate"
/usr/bin/python3 "$source/scripts/check-desktop-translations.py" "$work/po" "$share" ||
  fail "the desktop entry or the metainfo file lacks translations"

page() { zcat "$share/man/$1/stoikon.1.gz" | MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l - 2>&1; }
page de/man1 | grep -q 'stoikon - Übungsprogramm zum Mol-Konzept der Chemie' || fail "the German manual page is not German"
page man1 | grep -q 'stoikon - tutor for the mole concept of chemistry' || fail "the English manual page is not English"
page es/man1 | grep -q 'stoikon - tutor for the mole concept of chemistry' || fail "the Spanish manual page, untranslated, is not English"
man_warnings=$(zcat "$share/man/de/man1/stoikon.1.gz" | LC_ALL=C.UTF-8 man --warnings -l - 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the German manual page has warnings: $man_warnings"

if [ "$failures" -ne 0 ]; then
  echo "$failures translated file check(s) failed" >&2
  exit 1
fi
echo "The translated files follow the catalogue."
