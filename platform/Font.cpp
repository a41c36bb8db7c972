/*
 * Keeps the face, height, weight, italic flag and point size of a requested font, and treats two
 * fonts as equal when those five values agree.
 */
#include "Font.h"

TFont::TFont(const char* faceName, int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
             uint8_t /*pitchAndFamily*/, uint8_t italic, uint8_t /*underline*/, uint8_t /*strikeout*/,
             uint8_t /*charSet*/, uint8_t /*outputPrecision*/, uint8_t /*clipPrecision*/, uint8_t /*quality*/)
    : Face(faceName), CellHeight(height), FontWeight(weight), IsItalic(italic != 0) {}

TFont TFont::FromPoints(const char* faceName, int points, bool bold, bool italic) {
  // The pixel height stays 0 because the size travels in PointSize: 12 points bold gives height 0,
  // weight 700, points 12.
  TFont font(faceName, 0, 0, 0, 0, bold ? 700 : 400, 0, italic ? 1 : 0);
  font.PointSize = points;
  return font;
}

bool TFont::operator==(const TFont& other) const {
  return Face == other.Face && CellHeight == other.CellHeight && FontWeight == other.FontWeight &&
         IsItalic == other.IsItalic && PointSize == other.PointSize;
}
