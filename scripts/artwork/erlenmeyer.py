"""An Erlenmeyer flask with liquid, drawn at any size (icon and splash)."""

# Outline clockwise from the left of the lip; x from -0.5 to 0.5 across the
# base, y from 0 (lip) to 1 (base).
_SHAPE = [
    (-0.17, 0.0), (0.17, 0.0), (0.17, 0.06), (0.11, 0.07), (0.11, 0.38),
    (0.47, 0.87), (0.5, 0.93), (0.47, 0.98), (0.41, 1.0), (-0.41, 1.0),
    (-0.47, 0.98), (-0.5, 0.93), (-0.47, 0.87), (-0.11, 0.38), (-0.11, 0.07),
    (-0.17, 0.06),
]


def _below(points, level):
    """The part of a closed polygon below the horizontal line y = level."""
    result = []
    for a, b in zip(points, points[1:] + points[:1]):
        a_in, b_in = a[1] >= level, b[1] >= level
        if a_in:
            result.append(a)
        if a_in != b_in:
            t = (level - a[1]) / (b[1] - a[1])
            result.append((a[0] + (b[0] - a[0]) * t, level))
    return result


def draw_flask(canvas, centre_x, top, width, height, colours, line_radius=None,
               bubbles=()):
    """colours: glass, liquid, bubble and line colours, by those names.

    bubbles are (x, y, radius) in the same units as the shape."""
    def place(point):
        return (centre_x + point[0] * width, top + point[1] * height)

    outline = [place(p) for p in _SHAPE]
    canvas.polygon(outline, colours["glass"])
    canvas.polygon([place(p) for p in _below(_SHAPE, 0.6)], colours["liquid"])
    for bx, by, radius in bubbles:
        cx, cy = place((bx, by))
        canvas.disc(cx, cy, radius * width, colours["bubble"])
    canvas.outline(outline, colours["line"], line_radius)


def flask_svg(size, centre_x, top, width, height, colours, line_width, bubbles=()):
    """The same flask as draw_flask, as a scalable SVG of size x size units."""
    def place(point):
        return (centre_x + point[0] * width, top + point[1] * height)

    def path(points):
        return "M " + " L ".join(f"{x:.3f},{y:.3f}" for x, y in map(place, points)) + " Z"

    circles = []
    for bx, by, radius in bubbles:
        cx, cy = place((bx, by))
        circles.append(f'  <circle cx="{cx:.3f}" cy="{cy:.3f}" r="{radius * width:.3f}" '
                       f'fill="{colours["bubble"]}"/>')
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}">',
        f'  <path d="{path(_SHAPE)}" fill="{colours["glass"]}"/>',
        f'  <path d="{path(_below(_SHAPE, 0.6))}" fill="{colours["liquid"]}"/>',
        *circles,
        f'  <path d="{path(_SHAPE)}" fill="none" stroke="{colours["line"]}" '
        f'stroke-width="{line_width}" stroke-linejoin="round"/>',
        "</svg>",
        "",
    ])
