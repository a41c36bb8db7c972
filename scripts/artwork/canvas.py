"""A small paletted pixel canvas, and a view that draws on it at a whole
multiple of the coordinates it is given."""

MAX_COLOURS = 16


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def frame(self, left, top, width, height, colour, thickness=1):
        """Outline of thickness pixels drawn inside the given rectangle."""
        t = thickness
        self.fill_rect(left, top, width, t, colour)
        self.fill_rect(left, top + height - t, width, t, colour)
        self.fill_rect(left, top, t, height, colour)
        self.fill_rect(left + width - t, top, t, height, colour)

    def disc(self, cx, cy, radius, colour):
        """Fills the pixels whose centres lie within radius of (cx, cy)."""
        r2 = radius * radius
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r2:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills the pixels whose centres lie inside the closed polygon."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            cy = y + 0.5
            crossings = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= cy) != (yb <= cy):
                    crossings.append(xa + (cy - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for left, right in zip(crossings[::2], crossings[1::2]):
                for x in range(int(left + 0.5), int(right + 0.5)):
                    self.put(x, y, colour)

    def outline(self, points, colour, radius=None):
        """Closed polyline: one pixel wide, or stamped with a round brush."""
        for a, b in zip(points, points[1:] + points[:1]):
            if radius is None:
                self.line(round(a[0]), round(a[1]), round(b[0]), round(b[1]), colour)
            else:
                self.thick_line(a[0], a[1], b[0], b[1], radius, colour)

    def thick_line(self, x0, y0, x1, y1, radius, colour):
        """Line stamped with a round brush, so it keeps its width at any slope."""
        steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0)) * 2))
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour)

    def line(self, x0, y0, x1, y1, colour):
        """One-pixel line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def mirror_left_half(self):
        """Makes the picture symmetric about its vertical centre line."""
        for row in self.pixels:
            for x in range(self.width // 2):
                row[self.width - 1 - x] = row[x]

    def clear_outside(self, wall, background):
        """Paints background over whatever the border reaches without
        crossing a pixel of the wall colour (stepping up, down, left, right)."""
        seen = set()
        todo = [(x, y) for x in range(self.width) for y in (0, self.height - 1)]
        todo += [(x, y) for y in range(self.height) for x in (0, self.width - 1)]
        while todo:
            x, y = todo.pop()
            if (x, y) in seen or not (0 <= x < self.width and 0 <= y < self.height):
                continue
            seen.add((x, y))
            if self.pixels[y][x] == wall:
                continue
            self.pixels[y][x] = background
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]

    def colours(self):
        seen = []
        for row in self.pixels:
            for colour in row:
                if colour not in seen:
                    seen.append(colour)
        return seen

    def palette(self, name):
        """Its colours in a fixed order, which keeps the files written from
        it stable; name is the picture's, for the error."""
        colours = sorted(self.colours())
        if len(colours) > MAX_COLOURS:
            raise ValueError(f"{name}: {len(colours)} colours, at most {MAX_COLOURS} allowed")
        return colours


class Zoomed:
    """Draws on a canvas factor times as large: coordinates, sizes, line
    widths and radii are given at the picture's own size and multiplied, so
    the picture is drawn anew for the larger grid rather than enlarged."""

    def __init__(self, canvas, factor):
        self.canvas = canvas
        self.factor = factor

    def fill_rect(self, left, top, width, height, colour):
        f = self.factor
        self.canvas.fill_rect(left * f, top * f, width * f, height * f, colour)

    def frame(self, left, top, width, height, colour, thickness=1):
        f = self.factor
        self.canvas.frame(left * f, top * f, width * f, height * f, colour, thickness * f)

    def thick_line(self, x0, y0, x1, y1, radius, colour):
        f = self.factor
        self.canvas.thick_line(x0 * f, y0 * f, x1 * f, y1 * f, radius * f, colour)
