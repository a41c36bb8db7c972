#pragma once

#include <string_view>

#include "Font.h"
#include "Geometry.h"

// How text is measured where it is recorded rather than drawn: the width and
// cell height a text has in a font, as the screen will draw it.
class TTextMeasure {
 public:
  virtual ~TTextMeasure() = default;
  // font nullptr: a fresh surface's own font.
  virtual TSize Extent(const TFont* font, std::string_view text) const = 0;
};
