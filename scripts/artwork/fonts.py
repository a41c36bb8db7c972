"""Hand-drawn pixel fonts: crisp at 1:1 and at whole-number scales.

Each glyph is a list of rows from the top of the cell, '#' for ink.  Rows
left out at the bottom are blank (only descenders reach them).  The accents
of the regular face reach one row above the cell, so that a blank row keeps
them off a lower-case letter.
"""

from collections import namedtuple

# Its rows, the first of them top rows below the top of the cell (-1: above it).
Glyph = namedtuple("Glyph", "rows top")


class PixelFont:
    """glyphs maps each character to its Glyph."""

    def __init__(self, glyphs, cell_height, spacing):
        self.glyphs = glyphs
        self.cell_height = cell_height
        self.spacing = spacing

    def glyph(self, char):
        try:
            return self.glyphs[char]
        except KeyError:
            raise KeyError(f"the pixel font has no glyph for {char!r}") from None

    def missing(self, text):
        """The characters of text that the font has no glyph for."""
        return sorted(set(char for char in text if char not in self.glyphs))

    def glyph_width(self, char):
        return max(len(row) for row in self.glyph(char).rows)

    def text_width(self, text, scale=1):
        widths = [self.glyph_width(c) for c in text]
        return (sum(widths) + self.spacing * (len(text) - 1)) * scale

    def ink_rows(self, text):
        """The first and the last row that text inks, counted from the top
        of its cell (a mark above the cell is above row 0)."""
        inked = [glyph.top + index for glyph in map(self.glyph, text)
                 for index, row in enumerate(glyph.rows) if "#" in row]
        return min(inked), max(inked)

    def draw(self, canvas, x, y, text, colour, scale=1):
        """Draws text with the top of its cell at y; returns the x after it."""
        for i, char in enumerate(text):
            if i:
                x += self.spacing * scale
            glyph = self.glyph(char)
            for row_index, row in enumerate(glyph.rows):
                for col, bit in enumerate(row):
                    if bit == "#":
                        canvas.fill_rect(x + col * scale, y + (glyph.top + row_index) * scale,
                                         scale, scale, colour)
            x += self.glyph_width(char) * scale
        return x

    def draw_centred(self, canvas, centre_x, y, text, colour, scale=1):
        left = centre_x - self.text_width(text, scale) // 2
        return self.draw(canvas, left, y, text, colour, scale)


def _glyphs(table, top=0):
    """Parses 'char' -> rows given as one blank-separated string per glyph."""
    return {char: Glyph(rows.split(), top) for char, rows in table.items()}


# Accents over a lower-case letter, in the row above the cell and the top
# row of the cell: (over a letter of even width, over one of odd width; the
# tilde goes over n, a and o alone).
MARKS = {
    "acute": ("..#. .#..", "..# .#."),
    "grave": (".#.. ..#.", "#.. .#."),
    "circumflex": (".##. #..#", ".#. #.#"),
    "diaeresis": ("#..# ....", "#.# ..."),
    "tilde": (".#.# #.#.", None),
}


def _marked(letters, base_glyphs):
    """'char' -> (base letter, mark): the base's rows from the x-height
    down under the mark and a blank row, which take the place of the rows
    above the x-height (an i's dot); both centred on the wider."""
    glyphs = {}
    for char, (base, mark) in letters.items():
        body = base_glyphs[base].rows[2:]
        width = max(len(row) for row in body)
        accent = MARKS[mark][width % 2].split()
        wide = max(width, len(accent[0]))

        def centred(rows):
            pad = (wide - len(rows[0])) // 2
            return ["." * pad + row + "." * (wide - pad - len(row)) for row in rows]

        glyphs[char] = Glyph(centred(accent) + ["." * wide] + centred(body), -1)
    return glyphs


# Regular face: capitals and digits 7 rows tall, lower case 5 rows above the
# baseline (row 6) and 2 rows of descender.  '.' marks paper.
_SMALL_GLYPHS = _glyphs({
    "A": ".###. #...# #...# ##### #...# #...# #...#",
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "D": "####. #...# #...# #...# #...# #...# ####.",
    "E": "##### #.... #.... ####. #.... #.... #####",
    "F": "##### #.... #.... ####. #.... #.... #....",
    "G": ".###. #...# #.... #.### #...# #...# .####",
    "H": "#...# #...# #...# ##### #...# #...# #...#",
    "I": "### .#. .#. .#. .#. .#. ###",
    "J": "...# ...# ...# ...# ...# #..# .##.",
    "K": "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "L": "#.... #.... #.... #.... #.... #.... #####",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# ##..# ##..# #.#.# #..## #..## #...#",
    "O": ".###. #...# #...# #...# #...# #...# .###.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "Q": ".###. #...# #...# #...# #.#.# #..#. .##.#",
    "R": "####. #...# #...# ####. #.#.. #..#. #...#",
    "S": ".###. #...# #.... .###. ....# #...# .###.",
    "T": "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# #...# #...# .###.",
    "V": "#...# #...# #...# #...# #...# .#.#. ..#..",
    "W": "#...# #...# #...# #.#.# #.#.# ##.## #...#",
    "X": "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "Y": "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    "Z": "##### ....# ...#. ..#.. .#... #.... #####",
    "Ç": ".###. #...# #.... #.... #.... #...# .###. ..#.. .##..",
    "a": ".... .... .##. ...# .### #..# .###",
    "b": "#... #... ###. #..# #..# #..# ###.",
    "c": ".... .... .### #... #... #... .###",
    "ç": ".... .... .### #... #... #... .### ..#. .##.",
    "d": "...# ...# .### #..# #..# #..# .###",
    "e": ".... .... .##. #..# #### #... .###",
    "f": "..# .#. ### .#. .#. .#. .#.",
    "g": ".... .... .### #..# #..# #..# .### ...# ###.",
    "h": "#... #... ###. #..# #..# #..# #..#",
    "i": "# . # # # # #",
    "j": ".# .. .# .# .# .# .# .# #.",
    "k": "#... #... #..# #.#. ##.. #.#. #..#",
    "l": "#. #. #. #. #. #. .#",
    "m": "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#",
    "n": ".... .... ###. #..# #..# #..# #..#",
    "o": ".... .... .##. #..# #..# #..# .##.",
    "p": ".... .... ###. #..# #..# #..# ###. #... #...",
    "q": ".... .... .### #..# #..# #..# .### ...# ...#",
    "r": "... ... #.# ##. #.. #.. #..",
    "s": ".... .... .### #... .##. ...# ###.",
    "t": ".#. .#. ### .#. .#. .#. ..#",
    "u": ".... .... #..# #..# #..# #..# .###",
    "v": "..... ..... #...# #...# .#.#. .#.#. ..#..",
    "w": "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    "x": "... ... #.# #.# .#. #.# #.#",
    "y": ".... .... #..# #..# #..# #..# .### ...# ###.",
    "z": ".... .... #### ...# ..#. .#.. ####",
    "ß": ".##. #..# #..# #.#. #..# #..# #.#.",
    "0": ".##. #..# #..# #..# #..# #..# .##.",
    "1": ".#. ##. .#. .#. .#. .#. ###",
    "2": ".##. #..# ...# ..#. .#.. #... ####",
    "3": "###. ...# ...# .##. ...# ...# ###.",
    "6": ".##. #... #... ###. #..# #..# .##.",
    "-": "... ... ... ... ###",
    ".": ". . . . . . #",
    "'": "# #",
    "=": "... ... ... ### ... ###",
    " ": "..",
})
# The capitals' accents have no room for a blank row under them.
_SMALL_GLYPHS.update(_glyphs({
    "Ä": "#...# .###. #...# #...# ##### #...# #...# #...#",
    "Ö": "#...# .###. #...# #...# #...# #...# #...# .###.",
    "Ü": ".#.#. #...# #...# #...# #...# #...# #...# .###.",
    "É": "...#. ##### #.... #.... ####. #.... #.... #####",
}, top=-1))
_SMALL_GLYPHS.update(_marked({
    "à": ("a", "grave"), "á": ("a", "acute"), "â": ("a", "circumflex"), "ã": ("a", "tilde"),
    "ä": ("a", "diaeresis"),
    "è": ("e", "grave"), "é": ("e", "acute"), "ê": ("e", "circumflex"), "ë": ("e", "diaeresis"),
    "í": ("i", "acute"), "î": ("i", "circumflex"), "ï": ("i", "diaeresis"),
    "ñ": ("n", "tilde"),
    "ó": ("o", "acute"), "ô": ("o", "circumflex"), "õ": ("o", "tilde"), "ö": ("o", "diaeresis"),
    "ù": ("u", "grave"), "ú": ("u", "acute"), "û": ("u", "circumflex"), "ü": ("u", "diaeresis"),
}, _SMALL_GLYPHS))
SMALL = PixelFont(_SMALL_GLYPHS, cell_height=9, spacing=1)


# Bold face with two-pixel stems: capitals and digits 10 rows tall, lower
# case 7 rows above the baseline.
BOLD = PixelFont(_glyphs({
    "C": "..####. .##..## ##..... ##..... ##..... ##..... ##..... ##..... .##..## ..####.",
    "H": "##...## ##...## ##...## ##...## ####### ####### ##...## ##...## ##...## ##...##",
    "N": "##...## ###..## ###..## ####.## ##.#### ##.#### ##..### ##..### ##...## ##...##",
    "O": "..####.. .##..##. ##....## ##....## ##....## ##....## ##....## ##....## .##..##. ..####..",
    "S": ".#####. ##...## ##..... ###.... .####.. ...###. .....## .....## ##...## .#####.",
    "a": "...... ...... ...... .####. ....## .##### ##..## ##..## ##.### .##.##",
    "e": "...... ...... ...... .####. ##..## ##..## ###### ##.... ##...# .####.",
    "i": "## ## .. ## ## ## ## ## ## ##",
    "k": "##.... ##.... ##.... ##..## ##.##. ####.. ####.. ##.##. ##..## ##..##",
    "l": "##. ##. ##. ##. ##. ##. ##. ##. ##. .##",
    "n": "...... ...... ...... ##.##. ###.## ##..## ##..## ##..## ##..## ##..##",
    "o": "...... ...... ...... .####. ##..## ##..## ##..## ##..## ##..## .####.",
    "t": ".##.. .##.. .##.. ##### .##.. .##.. .##.. .##.. .##.. ..###",
    "0": ".####. ##..## ##..## ##..## ##..## ##..## ##..## ##..## ##..## .####.",
    "1": "..##. .###. ####. ..##. ..##. ..##. ..##. ..##. ..##. ######",
    "2": ".####. ##..## ....## ....## ...##. ..##.. .##... ##.... ##.... ######",
    "3": ".####. ##..## ....## ....## ..###. ....## ....## ....## ##..## .####.",
    "4": "...##. ..###. ..###. .####. ##.##. ##.##. ###### ...##. ...##. ...##.",
    "5": "###### ##.... ##.... #####. ....## ....## ....## ....## ##..## .####.",
    "6": "..###. .##... ##.... ##.... #####. ##..## ##..## ##..## ##..## .####.",
    "7": "###### ....## ....## ...##. ...##. ..##.. ..##.. .##... .##... .##...",
    "8": ".####. ##..## ##..## ##..## .####. ##..## ##..## ##..## ##..## .####.",
    "9": ".####. ##..## ##..## ##..## ##..## .##### ....## ....## ...##. .###..",
    ".": ".. .. .. .. .. .. .. .. ## ##",
}), cell_height=10, spacing=1)
