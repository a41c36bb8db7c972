#pragma once

#include "Color.h"

// A solid pen of a given width and colour.
class TPen {
 public:
  explicit TPen(TColor color, int width = 1) : PenColor(color), PenWidth(width) {}

  TColor Color() const { return PenColor; }
  int Width() const { return PenWidth; }

 private:
  TColor PenColor;
  int PenWidth;
};
