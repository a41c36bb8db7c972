#!/usr/bin/python3
"""Checks the installed desktop entry and metainfo file against the
catalogues: each holds every translation that a catalogue of PO_DIR/LINGUAS
has of its texts.

    check-desktop-translations.py PO_DIR SHARE_DIR

SHARE_DIR is the installed share/ folder. Prints each problem and exits 1
when there is one.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

import polib

APP_ID = "io.github.stoikon.Stoikon"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# What msgfmt translates: the desktop entry's keys, and the metainfo's
# elements by gettext's rules for it.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_TAGS = ("name", "summary", "developer_name", "p", "li", "keyword", "caption")


def translations(path):
    return {e.msgid: e.msgstr for e in polib.pofile(str(path))
            if e.translated() and not e.obsolete and e.msgctxt is None}


def desktop_problems(path, language, translated):
    entry = dict(line.rstrip("\n").split("=", 1) for line in path.open(encoding="utf-8") if "=" in line)
    for key in DESKTOP_KEYS:
        wanted = translated.get(entry.get(key))
        if wanted and entry.get(f"{key}[{language}]") != wanted:
            yield f"{path.name}: {key}[{language}] is {entry.get(f'{key}[{language}]')!r}, not {wanted!r}"


def words(text):
    """The text with its runs of XML blanks made one space: a no-break space stays."""
    return " ".join(re.split(r"[ \t\r\n]+", text.strip(" \t\r\n")))


def element_words(element):
    return words("".join(element.itertext()))


def metainfo_problems(path, language, translated):
    for parent in ElementTree.parse(path).iter():
        children = list(parent)
        for child in children:
            english = child.tag in METAINFO_TAGS and XML_LANG not in child.attrib
            wanted = translated.get(element_words(child)) if english else None
            if not wanted:
                continue
            found = [element_words(c) for c in children if c.tag == child.tag and c.get(XML_LANG) == language]
            if words(wanted) not in found:
                yield f"{path.name}: no <{child.tag} xml:lang=\"{language}\"> reads {wanted!r}"


def main():
    po_dir, share = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    entry = share / "applications" / f"{APP_ID}.desktop"
    metainfo = share / "metainfo" / f"{APP_ID}.metainfo.xml"
    problems = [f"{path} is not installed" for path in (entry, metainfo) if not path.is_file()]
    languages = (po_dir / "LINGUAS").read_text().split() if not problems else []
    for language in languages:
        translated = translations(po_dir / f"{language}.po")
        problems += desktop_problems(entry, language, translated)
        problems += metainfo_problems(metainfo, language, translated)
    for problem in problems:
        print(f"desktop translations: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
