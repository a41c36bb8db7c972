#pragma once

// Private to the browser side: the face behind a logical font. The page
// ships one face, Liberation Sans 2, which the desktop matches the
// program's fonts to as well; its metrics are those of the desktop's
// matching (platform/qt/QtFontMatch.cpp), so texts land where it puts them.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Font.h"
#include "platform/TextMeasure.h"

struct TWebFont {
  double Pixels = 0;  // the CSS font size
  int Weight = 400;
  bool Italic = false;
  int Ascent = 0;      // the baseline below the top of the cell, in whole pixels
  int CellHeight = 0;  // ascent plus descent

  // The canvas font, its size times scale.
  std::string Css(double scale = 1.0) const;
};

TWebFont WebFontFor(const TFont& font);

// Widths measured by the page's canvas in the shipped face, summed as the
// desktop's font engine sums them: each character's advance and each
// pair's kerning in 64ths of a pixel, the sum rounded to a whole pixel. The
// canvas gives the face's exact advances, whose sum may round to the pixel
// beside the desktop's. What is measured is kept per font: the same few
// characters make every text.
class TWebTextMeasure : public TTextMeasure {
 public:
  TSize Extent(const TFont* font, std::string_view text) const override;

 private:
  // The canvas's width, in pixels.
  double Width(const std::string& css, std::string_view text) const;
  // In 64ths of a pixel.
  long Advance(const std::string& css, char c) const;
  long Kerning(const std::string& css, double pixels, char left, char right) const;

  mutable std::map<std::pair<std::string, std::string>, double> Widths;
};
