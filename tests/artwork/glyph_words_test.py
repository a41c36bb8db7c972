#!/usr/bin/python3
"""The control-bar glyphs in the catalogues' words: scripts/artwork/make_artwork.py
run on a copy of po/ with words of the tests' own, into a folder of the tests'."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

import polib

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "artwork" / "make_artwork.py"
VARIANTS = ["", "@2x", "@3x", "@4x", "-hc", "-hc@2x", "-hc@3x", "-hc@4x"]
GERMAN = {
    "New\nMass": "Neue\nMasse",
    "New\nMoles": "Neue\nMole",
    "New\nMole-\ncules": "Neue\nMole-\nküle",
    "New\nVol.": "Neues\nVol.",
    "Calcu-\nlate": "Be-\nrech-\nnen",
}


def catalogues(folder, words, fuzzy=()):
    """A copy of po/ in folder whose catalogues translate the glyphs' words
    as words says, and no other: {language: {English: translation}}; the
    entries of fuzzy (language, English) are marked fuzzy."""
    po = folder / "po"
    shutil.copytree(ROOT / "po", po)
    for language in (po / "LINGUAS").read_text().split():
        catalogue = polib.pofile(str(po / f"{language}.po"))
        for entry in catalogue:
            if any(place == "scripts/artwork/make_artwork.py" for place, _ in entry.occurrences):
                entry.msgstr = ""
        catalogue.save()
    for language, translations in words.items():
        catalogue = polib.pofile(str(po / f"{language}.po"))
        for english, translated in translations.items():
            entry = catalogue.find(english)
            if entry is None:
                entry = polib.POEntry(msgid=english)
                catalogue.append(entry)
            entry.msgstr = translated
            entry.flags = ["fuzzy"] if (language, english) in fuzzy else []
        catalogue.save()
    return po


def run(*arguments):
    return subprocess.run([sys.executable, str(SCRIPT), *map(str, arguments)], capture_output=True, text=True)


def files_under(folder):
    return {path.relative_to(folder).as_posix(): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class DrawnGlyphWordsTest(unittest.TestCase):
    """One drawing of every picture, with German words for every glyph, a
    French one for a single glyph and a fuzzy French one."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.folder = pathlib.Path(cls.work.name)
        french = {"Calcu-\nlate": "Cal-\nculer", "New\nMass": "Nouv.\nmasse"}
        cls.po = catalogues(cls.folder, {"de": GERMAN, "fr": french}, fuzzy={("fr", "New\nMass")})
        cls.tree = cls.folder / "tree"
        cls.drawing = run("--po", cls.po, "--tree", cls.tree)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def setUp(self):
        self.assertEqual(self.drawing.returncode, 0, self.drawing.stderr)
        self.bitmaps = self.tree / "resources" / "bitmaps"

    def test_draws_each_translated_glyph_in_every_size_and_palette(self):
        drawn = {path.relative_to(self.bitmaps).as_posix() for path in self.bitmaps.glob("*/*")}
        expected = {f"de/{name}{variant}.png" for name in ("801", "802", "803", "804", "805") for variant in VARIANTS}
        expected |= {f"fr/803{variant}.png" for variant in VARIANTS}
        self.assertEqual(drawn, expected)

    def test_a_language_glyph_is_the_english_one_drawn_in_other_words(self):
        for variant in VARIANTS:
            german = (self.bitmaps / f"de/801{variant}.png").read_bytes()
            english = (self.bitmaps / f"801{variant}.png").read_bytes()
            self.assertNotEqual(german, english, variant)
            self.assertEqual(german[:24], english[:24], variant)  # signature and size

    def test_the_english_pictures_and_icons_are_the_source_trees(self):
        def english(folder):
            return {name: data for name, data in files_under(folder).items() if "/" not in name}

        self.assertEqual(english(self.bitmaps), english(ROOT / "resources" / "bitmaps"))
        self.assertEqual(files_under(self.tree / "packaging" / "icons"), files_under(ROOT / "packaging" / "icons"))

    def test_the_check_passes_on_the_drawing_and_names_a_glyph_that_differs(self):
        checked = run("--check", "--po", self.po, "--tree", self.tree)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        with tempfile.TemporaryDirectory() as other:
            changed = pathlib.Path(other)
            shutil.copytree(self.tree / "resources", changed / "resources")
            bitmaps = changed / "resources" / "bitmaps"
            shutil.copy(bitmaps / "de/801@3x.png", bitmaps / "de/802@3x.png")
            (bitmaps / "fr/803-hc.png").unlink()
            (bitmaps / "fr/801.png").write_bytes(b"")
            checked = run("--check", "--po", self.po, "--tree", changed)
            self.assertEqual(checked.returncode, 1)
            for named in ("de/802.png and its other sizes and palettes: drawn from other words",
                          "fr/803.png and its other sizes and palettes: missing",
                          "fr/801.png: no catalogue translates its words"):
                self.assertIn(named, checked.stderr)


class MisfitGlyphWordsTest(unittest.TestCase):
    CASES = [
        # translation, what the message says
        ("Neue\nMassen.", "the line 'Massen.' is 32 pixels wide, the glyph has room for 30"),
        ("Be-\nre-\nch-\nnen", "4 lines do not fit in its height of 30 pixels"),
        ("Neue\nMasse€", "the pixel font has no € (in 'Masse€')"),
        ("Neue\n\nMasse", "the line '' is empty"),
        ("Neue \nMasse", "the line 'Neue ' is empty or starts or ends with a blank"),
    ]

    def test_words_that_do_not_fit_stop_the_script_before_it_writes(self):
        for translated, message in self.CASES:
            with self.subTest(translated), tempfile.TemporaryDirectory() as work:
                folder = pathlib.Path(work)
                po = catalogues(folder, {"de": {"New\nMass": translated}})
                for arguments in (["--check"], []):
                    result = run(*arguments, "--po", po, "--tree", folder / "tree")
                    self.assertEqual(result.returncode, 1, arguments)
                    self.assertIn(f"de.po: glyph 801 {translated!r}: {message}", result.stderr)
                    self.assertFalse((folder / "tree").exists())

    def test_words_that_fit_pass(self):
        for translated in ("Massen\nMasse", "Über-\nprü-\nfung"):  # 30 pixels; accents above, a descender below
            with self.subTest(translated), tempfile.TemporaryDirectory() as work:
                folder = pathlib.Path(work)
                po = catalogues(folder, {"de": {"New\nMass": translated}})
                result = run("--check", "--po", po, "--tree", folder)
                self.assertNotIn("glyph 801", result.stderr)
                self.assertIn("de/801.png and its other sizes and palettes: missing", result.stderr)

if __name__ == "__main__":
    unittest.main()
