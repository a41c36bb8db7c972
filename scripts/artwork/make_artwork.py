#!/usr/bin/env python3
"""Draws every picture of Stoikon: the program's own into resources/bitmaps/
as XPM, and the desktop icons of the same flask into packaging/icons/ as PNG
at each size and as SVG.

Run from anywhere: python3 scripts/artwork/make_artwork.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from canvas import Canvas  # noqa: E402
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

BUTTON_GLYPHS = [
    # resource, words, ink, paper
    ("801", ["New", "Mass"], NAVY, "#00FF00"),
    ("804", ["New", "Moles"], NAVY, "#FF00FF"),
    ("802", ["New", "Mole-", "cules"], NAVY, RED),
    ("805", ["New", "Vol."], NAVY, "#00FFFF"),
    ("803", ["Calcu-", "late"], RED, "#FFFF00"),
]


def element_tile(symbol, number, mass):
    size = 64
    tile = Canvas(size, size, WHITE)
    tile.frame(0, 0, size, size, BLACK, thickness=2)
    centre = size // 2
    BOLD.draw_centred(tile, centre, 6, number, RED)
    BOLD.draw_centred(tile, centre, 22, symbol, BLACK, scale=2)
    BOLD.draw_centred(tile, centre, 48, mass, BLUE)
    return tile


def button_glyph(words, ink, paper):
    size = 32
    glyph = Canvas(size, size, paper)
    glyph.frame(0, 0, size, size, BLACK)
    letter_height, leading = 7, 2
    block = len(words) * letter_height + (len(words) - 1) * leading
    y = (size - block) // 2
    for word in words:
        SMALL.draw_centred(glyph, size // 2, y, word, ink)
        y += letter_height + leading
    return glyph


def check_glyph():
    """OK button: a green tick."""
    glyph = Canvas(20, 20, BUTTON_FACE)
    glyph.thick_line(3.5, 10.5, 7.5, 14.5, 1.6, GREEN)
    glyph.thick_line(7.5, 14.5, 16.5, 4.5, 1.6, GREEN)
    return glyph


def cross_glyph():
    """Cancel button: a red X."""
    glyph = Canvas(20, 20, BUTTON_FACE)
    glyph.thick_line(4.5, 4.5, 15.5, 15.5, 1.6, RED)
    glyph.thick_line(15.5, 4.5, 4.5, 15.5, 1.6, RED)
    return glyph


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
    for name, symbol, number, mass in ELEMENT_TILES:
        yield name, element_tile(symbol, number, mass)
    for name, words, ink, paper in BUTTON_GLYPHS:
        yield name, button_glyph(words, ink, paper)
    yield "20", check_glyph()
    yield "24", cross_glyph()


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures():
        (OUT_DIR / f"{name}.xpm").write_text(picture.to_xpm(name))
        print(f"{name}.xpm {picture.width}x{picture.height} {len(picture.colours())} colours")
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
