#!/usr/bin/env python3
"""Draws every picture of Stoikon: the program's own into resources/bitmaps/
as PNG with their own few colours as palette, and the desktop icons of the
same flask into packaging/icons/ as PNG at each size and as SVG.

The element tiles and the glyphs are also drawn for zoomed and high-density
screens at 2, 3 and 4 times their size (NAME@2x.png ...), and in high
contrast at each size (NAME-hc.png, NAME-hc@2x.png ...). Every contrast the
high-contrast colours are chosen for is computed here, and a colour that
falls short stops the script.

Run from anywhere: python3 scripts/artwork/make_artwork.py
"""

import functools
import pathlib
import sys
from collections import namedtuple

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from canvas import Canvas, Zoomed  # noqa: E402
from contrast import INK_RATIO, LINE_RATIO, require_ratio, require_same_hue  # noqa: E402
from erlenmeyer import draw_flask, flask_svg  # noqa: E402
from fonts import BOLD, SMALL  # noqa: E402
import png  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "resources" / "bitmaps"
ICON_DIR = ROOT / "packaging" / "icons" / "hicolor"
APP_ID = "io.github.stoikon.Stoikon"

BLACK = "#000000"
WHITE = "#FFFFFF"
RED = "#FF0000"
BLUE = "#0000FF"
NAVY = "#000080"
GREEN = "#008000"
TRANSPARENT = "None"
FLASK_COLOURS = {"glass": "#E0F8FF", "liquid": "#0080FF", "bubble": WHITE, "line": BLACK}
# The glyph buttons take this gray as their face colour.
BUTTON_FACE = "#C0C0C0"

# The program's high-contrast red for text on white (its blue is BLUE).
HC_RED = "#B00000"

ZOOMS = [1, 2, 3, 4]

TILE_COLOURS = {"paper": WHITE, "frame": BLACK, "number": RED, "symbol": BLACK, "mass": BLUE}
TILE_COLOURS_HC = {**TILE_COLOURS, "number": HC_RED}
TILE_DEMANDS = [("number", "paper", INK_RATIO), ("symbol", "paper", INK_RATIO),
                ("mass", "paper", INK_RATIO), ("frame", "paper", LINE_RATIO)]

ELEMENT_TILES = [
    # resource, symbol, atomic number, atomic mass as printed
    ("HBIT", "H", "1", "1.008"),
    ("HEBIT", "He", "2", "4.003"),
    ("CBIT", "C", "6", "12.01"),
    ("OBIT", "O", "8", "16.00"),
    ("NABIT", "Na", "11", "22.99"),
    ("CLBIT", "Cl", "17", "35.45"),
    ("SBIT", "S", "16", "32.06"),
    ("CABIT", "Ca", "20", "40.08"),
    ("NBIT", "N", "7", "14.01"),
]


def glyph_colours(ink, paper):
    return {"paper": paper, "border": BLACK, "ink": ink}


# In high contrast the papers that navy cannot reach 7:1 on are lightened
# within their hue, and the red on yellow is darkened.
BUTTON_GLYPHS = [
    # resource, words, colours, high-contrast colours
    ("801", ["New", "Mass"], glyph_colours(NAVY, "#00FF00"), glyph_colours(NAVY, "#00FF00")),
    ("804", ["New", "Moles"], glyph_colours(NAVY, "#FF00FF"), glyph_colours(NAVY, "#FF80FF")),
    ("802", ["New", "Mole-", "cules"], glyph_colours(NAVY, RED), glyph_colours(NAVY, "#FF9090")),
    ("805", ["New", "Vol."], glyph_colours(NAVY, "#00FFFF"), glyph_colours(NAVY, "#00FFFF")),
    ("803", ["Calcu-", "late"], glyph_colours(RED, "#FFFF00"), glyph_colours("#A00000", "#FFFF00")),
]
GLYPH_DEMANDS = [("ink", "paper", INK_RATIO), ("border", "paper", LINE_RATIO)]

# The face stays the gray that the buttons replace by their own face colour;
# the strokes reach 7:1 on it, and so on any lighter face.
DIALOG_GLYPH_COLOURS = {"20": ({"face": BUTTON_FACE, "stroke": GREEN},
                               {"face": BUTTON_FACE, "stroke": "#003800"}),
                        "24": ({"face": BUTTON_FACE, "stroke": RED},
                               {"face": BUTTON_FACE, "stroke": "#660000"})}
DIALOG_GLYPH_DEMANDS = [("stroke", "face", INK_RATIO)]


def element_tile(symbol, number, mass, colours, zoom=1):
    size = 64
    tile = Canvas(size * zoom, size * zoom, colours["paper"])
    pen = Zoomed(tile, zoom)
    pen.frame(0, 0, size, size, colours["frame"], thickness=2)
    centre = size // 2
    BOLD.draw_centred(pen, centre, 6, number, colours["number"])
    BOLD.draw_centred(pen, centre, 22, symbol, colours["symbol"], scale=2)
    BOLD.draw_centred(pen, centre, 48, mass, colours["mass"])
    return tile


def button_glyph(words, colours, zoom=1):
    size = 32
    glyph = Canvas(size * zoom, size * zoom, colours["paper"])
    pen = Zoomed(glyph, zoom)
    pen.frame(0, 0, size, size, colours["border"])
    letter_height, leading = 7, 2
    block = len(words) * letter_height + (len(words) - 1) * leading
    y = (size - block) // 2
    for word in words:
        SMALL.draw_centred(pen, size // 2, y, word, colours["ink"])
        y += letter_height + leading
    return glyph


def check_glyph(colours, zoom=1):
    """OK button: a green tick."""
    glyph = Canvas(20 * zoom, 20 * zoom, colours["face"])
    pen = Zoomed(glyph, zoom)
    pen.thick_line(3.5, 10.5, 7.5, 14.5, 1.6, colours["stroke"])
    pen.thick_line(7.5, 14.5, 16.5, 4.5, 1.6, colours["stroke"])
    return glyph


def cross_glyph(colours, zoom=1):
    """Cancel button: a red X."""
    glyph = Canvas(20 * zoom, 20 * zoom, colours["face"])
    pen = Zoomed(glyph, zoom)
    pen.thick_line(4.5, 4.5, 15.5, 15.5, 1.6, colours["stroke"])
    pen.thick_line(15.5, 4.5, 4.5, 15.5, 1.6, colours["stroke"])
    return glyph


# A picture drawn at every zoom in both palettes: draw(colours, zoom) gives
# the canvas; demands are (ink role, paper role, least contrast ratio).
Scalable = namedtuple("Scalable", "name draw colours high_contrast demands")


def scalable_pictures():
    for name, symbol, number, mass in ELEMENT_TILES:
        yield Scalable(name, functools.partial(element_tile, symbol, number, mass),
                       TILE_COLOURS, TILE_COLOURS_HC, TILE_DEMANDS)
    for name, words, colours, high_contrast in BUTTON_GLYPHS:
        yield Scalable(name, functools.partial(button_glyph, words), colours, high_contrast,
                       GLYPH_DEMANDS)
    for name, draw in (("20", check_glyph), ("24", cross_glyph)):
        colours, high_contrast = DIALOG_GLYPH_COLOURS[name]
        yield Scalable(name, draw, colours, high_contrast, DIALOG_GLYPH_DEMANDS)


def check_high_contrast(picture):
    """Raises unless every high-contrast colour keeps its hue and meets its
    contrast; returns the lines that tell the ratios."""
    for role, colour in picture.colours.items():
        require_same_hue(picture.name, role, colour, picture.high_contrast[role])
    lines = []
    for ink, paper, minimum in picture.demands:
        colours = picture.high_contrast
        found = require_ratio(picture.name, ink, colours[ink], colours[paper], minimum)
        lines.append(f"  {ink} {colours[ink]} on {paper} {colours[paper]}: {found:.2f}:1")
    return lines


def variants(picture):
    """(file name, canvas) of each zoom in each palette, but the normal 1x
    picture, which is the program's own (see pictures)."""
    for high_contrast in (False, True):
        colours = picture.high_contrast if high_contrast else picture.colours
        for zoom in ZOOMS:
            if zoom > 1 or high_contrast:
                name = picture.name + ("-hc" if high_contrast else "") + (f"@{zoom}x" if zoom > 1 else "")
                yield f"{name}.png", picture.draw(colours, zoom)


ICON_BUBBLES = [(-0.17, 0.8, 0.07), (0.13, 0.72, 0.05), (0.06, 0.9, 0.05)]
DESKTOP_ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
# Below the window icon's 32 px an icon is drawn pixel for pixel and tidied;
# above it, drawn SMOOTHING times as large and averaged down.
WINDOW_ICON_SIZE = 32
SMOOTHING = 4


def icon(size=WINDOW_ICON_SIZE, factor=1):
    """The flask on a grid of 32 units, drawn factor times as large; at
    factor 1 with one-pixel lines, otherwise with lines of half a unit."""
    unit = size * factor / 32
    picture = Canvas(size * factor, size * factor, TRANSPARENT)
    draw_flask(picture, 16 * unit, unit, 29 * unit, 30 * unit, FLASK_COLOURS,
               line_radius=None if factor == 1 else unit / 2, bubbles=ICON_BUBBLES)
    return picture


def small_icon(size):
    """The flask on a few pixels: lip on the second row, base on the last,
    one pixel margin either side. The glass is made symmetric and cleared
    outside its outline, so that rounding leaves no ragged edge; the bubbles
    go in after, where they were."""
    def flask(bubbles):
        picture = Canvas(size, size, TRANSPARENT)
        draw_flask(picture, size / 2, 1, size - 2, size - 2, FLASK_COLOURS, bubbles=bubbles)
        return picture

    picture = flask(())
    picture.mirror_left_half()
    picture.clear_outside(FLASK_COLOURS["line"], TRANSPARENT)
    bubbly = flask(ICON_BUBBLES)
    for y, row in enumerate(bubbly.pixels):
        for x, colour in enumerate(row):
            if colour == FLASK_COLOURS["bubble"] and picture.pixels[y][x] == FLASK_COLOURS["liquid"]:
                picture.put(x, y, colour)
    return picture


def desktop_icon_png(size):
    """The window icon itself at its size."""
    if size < WINDOW_ICON_SIZE:
        return png.encode(png.pixels(small_icon(size)))
    if size == WINDOW_ICON_SIZE:
        return png.encode(png.pixels(icon()))
    return png.encode(png.pixels(icon(size, SMOOTHING), SMOOTHING))


def desktop_icon_svg():
    return flask_svg(32, 16, 1, 29, 30, FLASK_COLOURS, line_width=1, bubbles=ICON_BUBBLES)


def water_molecule(canvas, x, y, radius):
    """Ball and stick: a red oxygen with two white hydrogens below it."""
    for dx in (-1, 1):
        hx, hy = x + dx * radius * 1.3, y + radius * 1.1
        canvas.disc(hx, hy, radius * 0.7 + 1, BLACK)
        canvas.disc(hx, hy, radius * 0.7, WHITE)
    canvas.disc(x, y, radius + 1, BLACK)
    canvas.disc(x, y, radius, RED)


def splash():
    size = 200
    picture = Canvas(size, size, WHITE)
    picture.frame(0, 0, size, size, NAVY, thickness=3)
    picture.frame(5, 5, size - 10, size - 10, NAVY)
    centre = size // 2
    BOLD.draw_centred(picture, centre, 14, "Stoikon", NAVY, scale=3)
    SMALL.draw_centred(picture, centre, 52, "the mole concept", BLACK, scale=2)
    draw_flask(picture, 76, 80, 82, 82, FLASK_COLOURS, line_radius=1.0,
               bubbles=[(-0.2, 0.8, 0.05), (0.12, 0.7, 0.04), (0.05, 0.88, 0.035),
                        (-0.05, 0.66, 0.03)])
    for x, y in [(128, 138), (146, 112), (164, 86)]:
        water_molecule(picture, x, y, 5)
    fact, power = "1 mol = 6.02 x 10", "23"
    fact_width = SMALL.text_width(fact, 2) + 1 + SMALL.text_width(power)
    end = SMALL.draw(picture, centre - fact_width // 2, 176, fact, BLACK, scale=2)
    SMALL.draw(picture, end + 1, 172, power, BLACK)
    return picture


def pictures():
    yield "Bitmap_1", splash()
    yield "ICON_1", icon()
    for picture in scalable_pictures():
        yield picture.name, picture.draw(picture.colours)


def main():
    # A colour that falls short stops the script before it writes a file.
    contrasts = {picture.name: check_high_contrast(picture) for picture in scalable_pictures()}
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures():
        (OUT_DIR / f"{name}.png").write_bytes(png.encode_paletted(picture, name))
        print(f"{name}.png {picture.width}x{picture.height} {len(picture.colours())} colours")
    for picture in scalable_pictures():
        written = []
        for name, canvas in variants(picture):
            (OUT_DIR / name).write_bytes(png.encode(png.pixels(canvas)))
            written.append(name)
        print(" ".join(written))
        print(f"{picture.name} in high contrast:")
        print("\n".join(contrasts[picture.name]))
    for size in DESKTOP_ICON_SIZES:
        out = ICON_DIR / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(desktop_icon_png(size))
        print(f"{out.relative_to(ROOT)} {size}x{size}")
    out = ICON_DIR / "scalable" / "apps" / f"{APP_ID}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(desktop_icon_svg())
    print(f"{out.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
