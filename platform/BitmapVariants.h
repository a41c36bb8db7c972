#pragma once

// The element tiles and glyphs for zoomed and high-density screens and for
// the high-contrast palette. Each is drawn at 1, 2, 3 and 4 times its size
// in both palettes, as the bitmaps "NAME" (the picture of TBitmap("NAME")),
// "NAME@2x" to "NAME@4x", "NAME-hc" and "NAME-hc@2x" to "NAME-hc@4x".
// The control-bar glyphs, which hold words, are drawn in each language that
// translates them as well, the same way, as "LANG/NAME" and its variants.

#include <string>

inline constexpr int LargestDrawnScale = 4;
// A screen's ratio can come out a hair above a whole number (2.0000001);
// it still gets the picture drawn for that number, unscaled.
inline constexpr double DrawnScaleTolerance = 1e-6;

// The size to take the picture from for deviceScale device pixels per
// logical pixel, a positive number: the smallest drawn one not below it,
// the largest above.
int DrawnScaleFor(double deviceScale);

// The bitmap's name for the picture drawn at drawnScale in a palette.
std::string BitmapVariantName(const std::string& name, int drawnScale, bool highContrast);

// The bitmap's name for its picture in the language in use: "LANG/NAME"
// where the program has one drawn in that language, name otherwise. Every
// front end loads a bitmap's pictures by this name.
std::string LocalBitmapName(const std::string& name);
