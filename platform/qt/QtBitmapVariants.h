#pragma once

// The element tiles and glyphs for zoomed and high-density screens and for
// the high-contrast palette. Each is drawn at 1, 2, 3 and 4 times its size
// in both palettes: ":/bitmaps/NAME.png" (the picture LoadBitmapResource
// gives), "NAME@2x.png" to "NAME@4x.png", "NAME-hc.png" and "NAME-hc@2x.png"
// to "NAME-hc@4x.png".

#include <QImage>
#include <string>

// The picture for drawing at deviceScale device pixels per logical pixel:
// the one drawn at the smallest scale not below deviceScale (the 4x one
// above 4), scaled down smoothly to round(logical size * deviceScale) when
// it was drawn for another scale. Its device pixel ratio is deviceScale, so
// it draws at its logical size. Called on every repaint: the pictures are
// decoded and scaled once and kept. Throws std::runtime_error when the
// picture has no such variant, std::invalid_argument for a scale that is
// not a positive number.
QImage BitmapVariant(const std::string& name, qreal deviceScale, bool highContrast);
