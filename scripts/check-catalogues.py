#!/usr/bin/python3
"""Checks po/: the template holds every text of the sources as they are now,
and each catalogue of po/LINGUAS is complete and consistent.

    check-catalogues.py [--statistics]

- msgfmt --check (formats, header, plural forms) and --check-accelerators:
  a menu text's '&' key letter stays one letter;
- no fuzzy, untranslated or obsolete-only entry, and none missing;
- every msgstr has the same "{N}" places as its msgid;
- the blanks that start and end a msgid (they belong to the layout) start and
  end its translation too, and a text without them gets none.
With --statistics it prints msgfmt's count for each language.
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

import polib

ROOT = pathlib.Path(__file__).resolve().parents[1]
PO = ROOT / "po"
PLACE = re.compile(r"\{[1-9]\}")


def edge_blanks(text):
    return (len(text) - len(text.lstrip(" ")) > 0, len(text) - len(text.rstrip(" ")) > 0)


def template_is_current(problems):
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["cp", "-r", str(PO), work], check=True)
        fresh = pathlib.Path(work) / "po"
        subprocess.run([str(ROOT / "scripts/update-po.sh"), "--template-only", str(fresh / "stoikon.pot")],
                       check=True, cwd=ROOT)
        have = {(e.msgctxt, e.msgid) for e in polib.pofile(str(PO / "stoikon.pot"))}
        want = {(e.msgctxt, e.msgid) for e in polib.pofile(str(fresh / "stoikon.pot"))}
    for context, text in sorted(want - have, key=str):
        problems.append(f"po/stoikon.pot: lacks {text!r} (run scripts/update-po.sh)")
    for context, text in sorted(have - want, key=str):
        problems.append(f"po/stoikon.pot: still holds {text!r}, which the sources no longer have")
    return want


def check_language(language, wanted, problems, statistics):
    path = PO / f"{language}.po"
    run = subprocess.run(["msgfmt", "--check", "--check-accelerators=&", "--statistics", "-o", "/dev/null",
                          str(path)], capture_output=True, text=True, env={**os.environ, "LC_ALL": "C"})
    if run.returncode != 0:
        problems.append(f"{path.name}: msgfmt --check: {run.stderr.strip()}")
    if statistics:
        print(f"{language}: {run.stderr.strip()}")
    catalogue = polib.pofile(str(path))
    have = set()
    for entry in catalogue:
        if entry.obsolete:
            continue
        have.add((entry.msgctxt, entry.msgid))
        name = f"{path.name}: {entry.msgid!r}"
        forms = list(entry.msgstr_plural.values()) if entry.msgid_plural else [entry.msgstr]
        if "fuzzy" in entry.flags:
            problems.append(f"{name} is fuzzy")
        if not all(forms):
            problems.append(f"{name} is not translated")
            continue
        places = set(PLACE.findall(entry.msgid)) | set(PLACE.findall(entry.msgid_plural or ""))
        for form in forms:
            if set(PLACE.findall(form)) != places:
                problems.append(f"{name}: places {sorted(set(PLACE.findall(form)))} in {form!r}, not {sorted(places)}")
            if edge_blanks(form) != edge_blanks(entry.msgid):
                problems.append(f"{name}: {form!r} starts or ends with blanks where the English does not, or not where it does")
    for context, text in sorted(wanted - have, key=str):
        problems.append(f"{path.name}: lacks {text!r} (run scripts/update-po.sh)")


def main():
    problems = []
    wanted = template_is_current(problems)
    for language in (PO / "LINGUAS").read_text().split():
        check_language(language, wanted, problems, "--statistics" in sys.argv)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
