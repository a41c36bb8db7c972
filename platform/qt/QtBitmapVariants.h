#pragma once

// The pictures of platform/BitmapVariants.h as Qt draws them.

#include <QImage>
#include <string>

// The picture for drawing at deviceScale device pixels per logical pixel, in
// the language in use where it has one of its own (LocalBitmapName):
// the one drawn at DrawnScaleFor(deviceScale), scaled down smoothly to
// round(logical size * deviceScale) when it was drawn for another scale.
// Its device pixel ratio is deviceScale, so it draws at its logical size.
// Called on every repaint: the pictures are decoded, converted and scaled
// once and kept. Throws std::runtime_error when the picture has no such
// variant, std::invalid_argument for a scale that is not a positive number.
QImage BitmapVariant(const std::string& name, qreal deviceScale, bool highContrast);
