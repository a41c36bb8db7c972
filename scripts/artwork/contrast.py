"""Contrast and hue of sRGB colours written as '#RRGGBB', as the WCAG 2.1
definitions of relative luminance and contrast ratio have them."""

import colorsys

# What high contrast asks of a picture: text and ink against what it sits
# on, and lines and edges against theirs.
INK_RATIO = 7.0
LINE_RATIO = 3.0
# How far a high-contrast colour's hue may move from the one it replaces.
HUE_TOLERANCE_DEGREES = 10
# Below this saturation a colour counts as gray and has no hue to keep.
GRAY_SATURATION = 0.1


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def luminance(colour):
    r, g, b = (_linear(c) for c in _channels(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(first, second):
    darker, lighter = sorted((luminance(first), luminance(second)))
    return (lighter + 0.05) / (darker + 0.05)


def require_ratio(picture, what, ink, paper, minimum):
    """Returns the ratio of ink on paper; raises when it is below minimum."""
    found = ratio(ink, paper)
    if found < minimum:
        raise ValueError(f"{picture}: {what} {ink} on {paper} has contrast "
                         f"{found:.2f}:1, below {minimum}:1")
    return found


def _hue_and_saturation(colour):
    h, _, s = colorsys.rgb_to_hls(*_channels(colour))
    return h * 360, s


def require_same_hue(picture, what, original, replacement):
    """Raises unless replacement keeps the hue of original (or both are gray)."""
    hue_a, sat_a = _hue_and_saturation(original)
    hue_b, sat_b = _hue_and_saturation(replacement)
    if sat_a < GRAY_SATURATION and sat_b < GRAY_SATURATION:
        return
    turn = abs(hue_a - hue_b) % 360
    if min(sat_a, sat_b) < GRAY_SATURATION or min(turn, 360 - turn) > HUE_TOLERANCE_DEGREES:
        raise ValueError(f"{picture}: {what} {replacement} does not keep the hue of {original}")
