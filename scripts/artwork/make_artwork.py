#!/usr/bin/env python3
"""Draws every picture of Stoikon: the program's own into resources/bitmaps/
as PNG with their own few colours as palette, and the desktop icons of the
same flask into packaging/icons/ as PNG at each size and as SVG.

The element tiles and the glyphs are also drawn for zoomed and high-density
screens at 2, 3 and 4 times their size (NAME@2x.png ...), and in high
contrast at each size (NAME-hc.png, NAME-hc@2x.png ...). Every contrast the
high-contrast colours are chosen for is computed here, and a colour that
falls short stops the script.

The control-bar glyphs' words come from the catalogues too: each language of
po/LINGUAS whose catalogue translates a glyph's words gets that glyph in
every size and palette in resources/bitmaps/LANG/; the program takes the
English one where a language has none. Words that do not fit the glyph, or
that the pixel font has no letters for, stop the script before it writes.

    make_artwork.py [--check] [--po DIR] [--tree DIR]

--check draws nothing: it checks that every catalogue's glyph words fit and
that the languages' glyphs in the tree are the ones they draw. --po reads
the catalogues from DIR instead of po/; --tree writes into (or checks) the
resources/ and packaging/ under DIR instead of the source tree's.

Run from anywhere: /usr/bin/python3 scripts/artwork/make_artwork.py
"""

import argparse
import functools
import pathlib
import sys
from collections import namedtuple

import polib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from canvas import Canvas, Zoomed  # noqa: E402
from contrast import INK_RATIO, LINE_RATIO, require_ratio, require_same_hue  # noqa: E402
from erlenmeyer import draw_flask, flask_svg  # noqa: E402
from fonts import BOLD, SMALL  # noqa: E402
import png  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
BITMAPS = pathlib.Path("resources", "bitmaps")
ICONS = pathlib.Path("packaging", "icons", "hicolor")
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


def glyph_text(words):
    """Marks a glyph's words for the catalogues (scripts/update-po.sh): one
    line of the glyph to a line of words."""
    return words


# In high contrast the papers that navy cannot reach 7:1 on are lightened
# within their hue, and the red on yellow is darkened.
BUTTON_GLYPHS = [
    # resource, words, colours, high-contrast colours
    # Translators: the words on the control bar's New Mass button, each line a line of the
    # picture: at most 3 lines of about 6 letters (30 pixels wide); split a long word with a hyphen.
    ("801", glyph_text("New\nMass"), glyph_colours(NAVY, "#00FF00"), glyph_colours(NAVY, "#00FF00")),
    # Translators: the words on the control bar's New Moles button, each line a line of the
    # picture: at most 3 lines of about 6 letters (30 pixels wide); split a long word with a hyphen.
    ("804", glyph_text("New\nMoles"), glyph_colours(NAVY, "#FF00FF"), glyph_colours(NAVY, "#FF80FF")),
    # Translators: the words on the control bar's New Molecules button, each line a line of the
    # picture: at most 3 lines of about 6 letters (30 pixels wide); split a long word with a hyphen.
    ("802", glyph_text("New\nMole-\ncules"), glyph_colours(NAVY, RED), glyph_colours(NAVY, "#FF9090")),
    # Translators: the words on the control bar's New Volume button, each line a line of the
    # picture: at most 3 lines of about 6 letters (30 pixels wide); split a long word with a hyphen.
    ("805", glyph_text("New\nVol."), glyph_colours(NAVY, "#00FFFF"), glyph_colours(NAVY, "#00FFFF")),
    # Translators: the words on the control bar's Calculate button, each line a line of the
    # picture: at most 3 lines of about 6 letters (30 pixels wide); split a long word with a hyphen.
    ("803", glyph_text("Calcu-\nlate"), glyph_colours(RED, "#FFFF00"), glyph_colours("#A00000", "#FFFF00")),
]
# A glyph's square, its border and the rows of its lines of words.
GLYPH_SIZE = 32
GLYPH_BORDER = 1
LINE_HEIGHT, LEADING = 7, 2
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


def line_tops(count):
    """The top of each of count lines, the block of them centred."""
    block = count * LINE_HEIGHT + (count - 1) * LEADING
    top = (GLYPH_SIZE - block) // 2
    return [top + index * (LINE_HEIGHT + LEADING) for index in range(count)]


def button_glyph(words, colours, zoom=1):
    glyph = Canvas(GLYPH_SIZE * zoom, GLYPH_SIZE * zoom, colours["paper"])
    pen = Zoomed(glyph, zoom)
    pen.frame(0, 0, GLYPH_SIZE, GLYPH_SIZE, colours["border"])
    lines = words.split("\n")
    for line, top in zip(lines, line_tops(len(lines))):
        SMALL.draw_centred(pen, GLYPH_SIZE // 2, top, line, colours["ink"])
    return glyph


def glyph_misfits(words):
    """Why words cannot be drawn in a glyph, inside its border: one text for
    each fault, none when they fit."""
    room = GLYPH_SIZE - 2 * GLYPH_BORDER
    lines = words.split("\n")
    faults = []
    for line in lines:
        missing = SMALL.missing(line)
        if missing:
            faults.append(f"the pixel font has no {' '.join(missing)} (in {line!r})")
        elif line.strip() != line or not line:
            faults.append(f"the line {line!r} is empty or starts or ends with a blank")
        elif SMALL.text_width(line) > room:
            faults.append(f"the line {line!r} is {SMALL.text_width(line)} pixels wide, "
                          f"the glyph has room for {room}")
    if faults:
        return faults
    inked = [top + row for line, top in zip(lines, line_tops(len(lines))) for row in SMALL.ink_rows(line)]
    if min(inked) < GLYPH_BORDER or max(inked) >= GLYPH_SIZE - GLYPH_BORDER:
        faults.append(f"{len(lines)} lines do not fit in its height of {room} pixels")
    return faults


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


def catalogue_glyph_words(po_dir):
    """(language, catalogue, {resource: words}) for each language of
    po_dir/LINGUAS: the glyphs whose words its catalogue translates. A fuzzy
    or empty translation, or the English words again, leaves the English
    glyph, as the program leaves the English text."""
    try:
        languages = (po_dir / "LINGUAS").read_text().split()
    except OSError as error:
        sys.exit(f"{po_dir}: no list of languages: {error}")
    for language in languages:
        path = po_dir / f"{language}.po"
        if not path.is_file():
            sys.exit(f"{path}: no such catalogue, though LINGUAS names {language}")
        try:
            catalogue = polib.pofile(str(path))
        except OSError as error:
            sys.exit(f"{path}: {error}")
        translated = {}
        for name, words, _, _ in BUTTON_GLYPHS:
            entry = catalogue.find(words)
            if entry and entry.msgstr and entry.msgstr != words and "fuzzy" not in entry.flags:
                translated[name] = entry.msgstr
        yield language, path, translated


def misfits(translations):
    """Every fault of the English glyphs' words and of the catalogues'."""
    faults = [f"{__file__}: glyph {name} {words!r}: {fault}"
              for name, words, _, _ in BUTTON_GLYPHS for fault in glyph_misfits(words)]
    for _, path, translated in translations:
        faults += [f"{path}: glyph {name} {words!r}: {fault}"
                   for name, words in translated.items() for fault in glyph_misfits(words)]
    return faults


def language_glyphs(translations):
    """The glyphs of each language in its own words, named LANG/NAME."""
    colours = {name: (normal, high_contrast) for name, _, normal, high_contrast in BUTTON_GLYPHS}
    for language, _, translated in translations:
        for name, words in translated.items():
            yield Scalable(f"{language}/{name}", functools.partial(button_glyph, words), *colours[name],
                           GLYPH_DEMANDS)


def scalable_files(picture):
    """(file name, bytes) of each of the picture's sizes and palettes: the
    normal 1x in its own palette, as the program's other pictures are."""
    yield f"{picture.name}.png", png.encode_paletted(picture.draw(picture.colours), picture.name)
    for name, canvas in variants(picture):
        yield name, png.encode(png.pixels(canvas))


def language_files(translations):
    """{picture's name: {file under resources/bitmaps: bytes}} of every
    language's glyphs."""
    return {picture.name: dict(scalable_files(picture)) for picture in language_glyphs(translations)}


def stale_language_files(bitmaps, drawn):
    """The files of the languages' folders that no catalogue draws now."""
    names = {name for files in drawn.values() for name in files}
    return sorted(path for path in bitmaps.glob("*/*") if path.relative_to(bitmaps).as_posix() not in names)


def check_language_files(bitmaps, drawn):
    faults = []
    for picture, files in sorted(drawn.items()):
        where = f"{bitmaps / picture}.png and its other sizes and palettes"
        if not all((bitmaps / name).is_file() for name in files):
            faults.append(f"{where}: missing")
        elif any((bitmaps / name).read_bytes() != data for name, data in files.items()):
            faults.append(f"{where}: drawn from other words than its catalogue's")
    faults += [f"{path}: no catalogue translates its words" for path in stale_language_files(bitmaps, drawn)]
    return faults


def write_pictures(tree, contrasts):
    bitmaps = tree / BITMAPS
    bitmaps.mkdir(parents=True, exist_ok=True)
    for name, picture in (("Bitmap_1", splash()), ("ICON_1", icon())):
        (bitmaps / f"{name}.png").write_bytes(png.encode_paletted(picture, name))
        print(f"{name}.png {picture.width}x{picture.height} {len(picture.colours())} colours")
    for picture in scalable_pictures():
        files = list(scalable_files(picture))
        for name, data in files:
            (bitmaps / name).write_bytes(data)
        print(" ".join(name for name, _ in files))
        print(f"{picture.name} in high contrast:")
        print("\n".join(contrasts[picture.name]))


def write_language_files(tree, drawn):
    bitmaps = tree / BITMAPS
    for path in stale_language_files(bitmaps, drawn):
        path.unlink()
        print(f"removed {path.relative_to(tree)}")
    for picture, files in sorted(drawn.items()):
        for name, data in files.items():
            (bitmaps / name).parent.mkdir(exist_ok=True)
            (bitmaps / name).write_bytes(data)
        print(" ".join(files))
    for folder in bitmaps.iterdir():
        if folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()


def write_icons(tree):
    icons = tree / ICONS
    for size in DESKTOP_ICON_SIZES:
        out = icons / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(desktop_icon_png(size))
        print(f"{out.relative_to(tree)} {size}x{size}")
    out = icons / "scalable" / "apps" / f"{APP_ID}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(desktop_icon_svg())
    print(f"{out.relative_to(tree)}")


def main():
    parser = argparse.ArgumentParser(description="Draws the program's pictures and the desktop icons.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; check that the glyphs' words fit and that the languages' "
                        "glyphs are drawn from them")
    parser.add_argument("--po", type=pathlib.Path, default=ROOT / "po", help="the catalogues' folder")
    parser.add_argument("--tree", type=pathlib.Path, default=ROOT,
                        help="the folder that holds resources/ and packaging/")
    options = parser.parse_args()
    # A colour that falls short, or words that do not fit, stop the script
    # before it writes a file.
    contrasts = {picture.name: check_high_contrast(picture) for picture in scalable_pictures()}
    translations = list(catalogue_glyph_words(options.po))
    faults = misfits(translations)
    if faults:
        sys.exit("\n".join(faults))
    drawn = language_files(translations)
    if options.check:
        faults = check_language_files(options.tree / BITMAPS, drawn)
        if faults:
            sys.exit("\n".join(faults + ["(scripts/artwork/make_artwork.py draws them)"]))
        print(f"the glyphs' words fit; the languages' {len(drawn)} glyphs are as their words draw them")
        return
    write_pictures(options.tree, contrasts)
    write_language_files(options.tree, drawn)
    write_icons(options.tree)


if __name__ == "__main__":
    main()
