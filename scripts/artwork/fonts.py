"""Hand-drawn pixel fonts: crisp at 1:1 and at whole-number scales.

Each glyph is a list of rows from the top of the cell, '#' for ink.  Rows
left out at the bottom are blank (only descenders reach them).
"""


class PixelFont:
    def __init__(self, glyphs, cell_height, spacing):
        self.glyphs = glyphs
        self.cell_height = cell_height
        self.spacing = spacing

    def glyph(self, char):
        try:
            return self.glyphs[char]
        except KeyError:
            raise KeyError(f"the pixel font has no glyph for {char!r}") from None

    def glyph_width(self, char):
        return max(len(row) for row in self.glyph(char))

    def text_width(self, text, scale=1):
        widths = [self.glyph_width(c) for c in text]
        return (sum(widths) + self.spacing * (len(text) - 1)) * scale

    def draw(self, canvas, x, y, text, colour, scale=1):
        """Draws text with the top of its cell at y; returns the x after it."""
        for i, char in enumerate(text):
            if i:
                x += self.spacing * scale
            for row_index, row in enumerate(self.glyph(char)):
                for col, bit in enumerate(row):
                    if bit == "#":
                        canvas.fill_rect(x + col * scale, y + row_index * scale,
                                         scale, scale, colour)
            x += self.glyph_width(char) * scale
        return x

    def draw_centred(self, canvas, centre_x, y, text, colour, scale=1):
        left = centre_x - self.text_width(text, scale) // 2
        return self.draw(canvas, left, y, text, colour, scale)


def _glyphs(table):
    """Parses 'char' -> rows given as one blank-separated string per glyph."""
    return {char: rows.split() for char, rows in table.items()}


# Regular face: capitals and digits 7 rows tall, lower case 5 rows above the
# baseline (row 6) and 2 rows of descender.  '.' marks paper.
SMALL = PixelFont(_glyphs({
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# ##..# ##..# #.#.# #..## #..## #...#",
    "V": "#...# #...# #...# #...# #...# .#.#. ..#..",
    "a": ".... .... .##. ...# .### #..# .###",
    "c": ".... .... .### #... #... #... .###",
    "e": ".... .... .##. #..# #### #... .###",
    "h": "#... #... ###. #..# #..# #..# #..#",
    "l": "#. #. #. #. #. #. .#",
    "m": "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#",
    "n": ".... .... ###. #..# #..# #..# #..#",
    "o": ".... .... .##. #..# #..# #..# .##.",
    "p": ".... .... ###. #..# #..# #..# ###. #... #...",
    "s": ".... .... .### #... .##. ...# ###.",
    "t": ".#. .#. ### .#. .#. .#. ..#",
    "u": ".... .... #..# #..# #..# #..# .###",
    "w": "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    "x": "... ... #.# #.# .#. #.# #.#",
    "0": ".##. #..# #..# #..# #..# #..# .##.",
    "1": ".#. ##. .#. .#. .#. .#. ###",
    "2": ".##. #..# ...# ..#. .#.. #... ####",
    "3": "###. ...# ...# .##. ...# ...# ###.",
    "6": ".##. #... #... ###. #..# #..# .##.",
    "-": "... ... ... ... ###",
    ".": ". . . . . . #",
    "=": "... ... ... ### ... ###",
    " ": "..",
}), cell_height=9, spacing=1)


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
