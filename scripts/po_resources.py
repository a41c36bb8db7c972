#!/usr/bin/python3
"""Writes the texts of the menus and the dialog templates as a PO template.

    po_resources.py OUTPUT.pot

The program translates each text of these JSON resources as it loads them;
xgettext reads no JSON, so this gives their entries, with the same notes for
translators that the sources give theirs. A dialog's formula pieces ("H",
"2", "SO", "(NH") are chemistry, the same in every language, and left out.
"""

import json
import pathlib
import re
import sys

import polib

ROOT = pathlib.Path(__file__).resolve().parents[1]
FORMULA_PIECE = re.compile(r"^[A-Z(][A-Za-z0-9()]*$|^[0-9)]+$")
DECIMAL = re.compile(r"[0-9][.][0-9]")
RAISED_GAP = "  "
MENU_NOTE = ("A menu item: '&' marks the key letter; what follows '...' is the item's key, as the keyboard "
             "labels it (German: Strg for Ctrl).")


def add(pot, seen, text, place, note=None):
    if not text:
        return
    entry = seen.get(text)
    if entry is None:
        entry = seen[text] = polib.POEntry(msgid=text, msgstr="", comment=note or "")
        pot.append(entry)
    entry.occurrences.append((place, ""))


def menu_texts(pot, seen, items, place):
    for item in items:
        if "popup" in item:
            add(pot, seen, item["popup"], place, "A menu's title: '&' marks the key letter.")
            menu_texts(pot, seen, item["items"], place)
        else:
            add(pot, seen, item.get("text"), place, MENU_NOTE)
            add(pot, seen, item.get("hint"), place, "The status line's hint for a menu item.")


def text_note(text, first=None):
    """The notes a dialog's text needs: its blanks that leave room for a
    raised text, its numbers with a decimal point."""
    notes = [first] if first else []
    if RAISED_GAP in text:
        words = text[:text.index(RAISED_GAP)].split()
        notes.append(f"The blanks after \"{words[-1]}\" leave room for a raised text of its own (an exponent), which "
                     f"the program places after \"{words[-1]}\" in the translation too: keep the blanks right after it.")
    if DECIMAL.search(text):
        notes.append("Write its numbers with your language's decimal separator (1,25 for 1.25): a value typed "
                     "into the dialog is read with it.")
    return " ".join(notes)


def dialog_texts(pot, seen, template, place):
    add(pot, seen, template.get("caption"), place, "A dialog's title.")
    for control in template["controls"]:
        text = control.get("text", "")
        if control["kind"] in ("static", "radiobutton") and FORMULA_PIECE.match(text):
            continue
        raised = control.get("spoken") == ""
        add(pot, seen, text, place, "A raised text over the blanks of the one beside it, which a screen reader passes over."
            if raised else text_note(text))
        spoken = control.get("spoken")
        if spoken:
            add(pot, seen, spoken, place, text_note(spoken, "What a screen reader says for the text above it."))


def main():
    pot = polib.POFile()
    pot.metadata = {"Content-Type": "text/plain; charset=UTF-8", "Content-Transfer-Encoding": "8bit"}
    seen = {}
    for path in sorted((ROOT / "resources" / "menus").glob("MENU_*.json")):
        menu_texts(pot, seen, json.loads(path.read_text())["items"], str(path.relative_to(ROOT)))
    for path in sorted((ROOT / "resources" / "dialogs").glob("*.json")):
        dialog_texts(pot, seen, json.loads(path.read_text()), str(path.relative_to(ROOT)))
    pot.save(sys.argv[1])


if __name__ == "__main__":
    main()
