#!/usr/bin/python3
"""Writes the catalogues of po/ as C++ tables for platform/Catalogs.h.

    po_tables.py PO_DIR OUTPUT

Each language in PO_DIR/LINGUAS becomes one table of the translated
entries that the program itself uses (the help pages, the desktop entry and
the metainfo are translated at build time elsewhere), sorted by key in
byte order for the program's binary search. A fuzzy or untranslated entry is
left out, so the program shows the English text. The plural rule of each
catalogue's Plural-Forms header is C, and is written as C++ after a check
that it holds nothing but the arithmetic of such rules.
"""

import pathlib
import re
import sys

import polib

# Where the program's own texts are: the sources and the resources it loads.
PROGRAM_PLACES = (
    "app/", "calc/", "practice/", "dialogs/", "platform/", "resources/menus/", "resources/dialogs/", "web/")
PLURAL_RULE = re.compile(r"^[n0-9\s()!=<>&|?:%+\-*/]+$")


def c_string(text):
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def plural_rule(catalogue, path):
    header = catalogue.metadata.get("Plural-Forms", "nplurals=2; plural=(n != 1);")
    match = re.search(r"plural\s*=\s*([^;]+)", header)
    if not match or not PLURAL_RULE.match(match.group(1)):
        sys.exit(f"{path}: a Plural-Forms rule this script does not take: {header!r}")
    return match.group(1).strip()


def used_by_program(entry):
    return any(place.startswith(PROGRAM_PLACES) for place, _ in entry.occurrences)


def entries(catalogue):
    for entry in catalogue:
        if entry.obsolete or "fuzzy" in entry.flags or not used_by_program(entry):
            continue
        forms = [entry.msgstr_plural[k] for k in sorted(entry.msgstr_plural)] if entry.msgid_plural \
            else [entry.msgstr]
        if not all(forms):
            continue
        key = (entry.msgctxt + "\x04" if entry.msgctxt is not None else "") + entry.msgid
        yield key, forms


def main():
    po_dir, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    languages = (po_dir / "LINGUAS").read_text().split()
    if not languages:
        sys.exit(f"{po_dir}/LINGUAS names no language")
    parts = ["// Written by scripts/po_tables.py from po/.\n", '#include "platform/Catalogs.h"\n', "namespace {\n"]
    tables = []
    for index, language in enumerate(languages):
        path = po_dir / f"{language}.po"
        catalogue = polib.pofile(str(path))
        rows = sorted(entries(catalogue), key=lambda row: row[0].encode("utf-8"))
        for row_index, (_, forms) in enumerate(rows):
            parts.append(f"const char* const Forms{index}_{row_index}[] = {{{', '.join(map(c_string, forms))}}};")
        lines = [f"    {{{c_string(key)}, Forms{index}_{i}, {len(forms)}}}," for i, (key, forms) in enumerate(rows)]
        # C++ has no empty array: a catalogue with nothing translated yet has no table.
        if rows:
            parts.append(f"const TCatalogEntry Entries{index}[] = {{\n" + "\n".join(lines) + "\n};")
        parts.append(f"int Plural{index}(unsigned long n) {{ return static_cast<int>({plural_rule(catalogue, path)}); }}\n")
        table = f"Entries{index}" if rows else "nullptr"
        tables.append(f"    {{{c_string(language)}, {table}, {len(rows)}, Plural{index}}},")
    parts.append("}  // namespace\n")
    parts.append("extern const TCatalog Catalogs[] = {\n" + "\n".join(tables) + "\n};")
    parts.append(f"extern const std::size_t CatalogCount = {len(languages)};\n")
    text = "\n".join(parts)
    # Written only when changed, so that a build after a touch compiles nothing.
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()
