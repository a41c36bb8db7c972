#pragma once

#include <cstdint>
#include <string>

// A logical font: what the program asks for. The drawing surface maps it to a
// real face (see platform/qt/QtFontMatch.h); a positive height is the height of the text
// cell in pixels, ascent plus descent.
class TFont {
 public:
  TFont(const char* faceName, int height, int width = 0, int escapement = 0, int orientation = 0,
        int weight = 400, uint8_t pitchAndFamily = 0, uint8_t italic = 0, uint8_t underline = 0,
        uint8_t strikeout = 0, uint8_t charSet = 1, uint8_t outputPrecision = 0,
        uint8_t clipPrecision = 0, uint8_t quality = 0);

  // Size in points rather than pixels (the control bar's gadget font).
  static TFont FromPoints(const char* faceName, int points, bool bold, bool italic);
  // What a fresh surface draws with until a font is selected.
  static TFont SurfaceDefault() { return TFont("", 0); }
  bool IsSurfaceDefault() const { return *this == SurfaceDefault(); }

  const std::string& FaceName() const { return Face; }
  int Height() const { return CellHeight; }
  int Weight() const { return FontWeight; }
  bool Italic() const { return IsItalic; }
  int Points() const { return PointSize; }

  bool operator==(const TFont& other) const;

 private:
  std::string Face;
  int CellHeight;
  int FontWeight;
  bool IsItalic;
  int PointSize = 0;  // non-zero for a font given in points
};
