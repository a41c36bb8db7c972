"""Writes a canvas out as PNG: as RGBA, optionally smoothed down from a
canvas drawn at a whole multiple of the size, or with the canvas's own
palette."""

import struct
import zlib


def _rgba(colour):
    if colour == "None":
        return (0, 0, 0, 0)
    return (int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16), 255)


def pixels(canvas, factor=1):
    """Rows of RGBA tuples, each the average of a factor x factor block
    (weighted by coverage, so that edges blend into transparency)."""
    rows = []
    area = factor * factor
    for y in range(0, canvas.height, factor):
        block_rows = canvas.pixels[y:y + factor]
        row = []
        for x in range(0, canvas.width, factor):
            r = g = b = a = 0
            for block_row in block_rows:
                for colour in block_row[x:x + factor]:
                    cr, cg, cb, ca = _rgba(colour)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(a / area)))
        rows.append(row)
    return rows


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, palette_chunks, rows):
    """Eight bits a sample, every row unfiltered."""
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + palette_chunks
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def encode(rows):
    """Rows of RGBA tuples."""
    return _png(len(rows[0]), len(rows), 6, b"",
                [bytes(v for pixel in row for v in pixel) for row in rows])


def encode_paletted(canvas, name):
    """One byte a pixel into the canvas's palette: a quarter of the data of
    RGBA to inflate, and Qt reads it into an indexed image as it stands.
    Transparent entries get alpha 0 in a tRNS chunk."""
    palette = canvas.palette(name)
    index = {colour: i for i, colour in enumerate(palette)}
    colours = [_rgba(colour) for colour in palette]
    chunks = _chunk(b"PLTE", bytes(v for colour in colours for v in colour[:3]))
    if any(colour[3] < 255 for colour in colours):
        chunks += _chunk(b"tRNS", bytes(colour[3] for colour in colours))
    return _png(canvas.width, canvas.height, 3, chunks,
                [bytes(index[colour] for colour in row) for row in canvas.pixels])
