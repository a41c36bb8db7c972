#include "platform/web/WebFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/web/WebPage.h"

namespace {

// Liberation Sans 2's ascender and descender (hhea, and OS/2's win values)
// in its 2048 units to the em. The desktop's font engine rounds each to
// whole pixels; the cell is their sum.
constexpr double UnitsPerEm = 2048;
constexpr double Ascender = 1854;
constexpr double Descender = 434;

// What a fresh surface draws with: the cell of the desktop tests' system font.
constexpr int SurfaceCellHeight = 16;
constexpr double PixelsPerPoint = 96.0 / 72.0;

// The face's kerning of the pairs with a blank, in its units: the browser
// shapes text word by word and kerns none of them, where the desktop's
// engine kerns every pair.
struct TBlankKerning {
  char Left;
  char Right;
  int Units;
};
constexpr TBlankKerning BlankKernings[] = {
    {' ', 'A', -113}, {' ', 'T', -37}, {' ', 'Y', -37}, {'A', ' ', -113},
    {'L', ' ', -76},  {'P', ' ', -37}, {'T', ' ', -37}, {'Y', ' ', -37},
};

int AscentAt(double pixels) { return static_cast<int>(std::lround(pixels * Ascender / UnitsPerEm)); }
int CellAt(double pixels) {
  return AscentAt(pixels) + static_cast<int>(std::lround(pixels * Descender / UnitsPerEm));
}

// The smallest whole pixel size whose cell is height high; when none gives
// it exactly, the largest whose cell is lower (as the desktop matches).
double PixelsForCell(int height) {
  int best = 1;
  for (int size = 1; size <= 2 * height; ++size) {
    int cell = CellAt(size);
    if (cell == height) return size;
    if (cell > height) break;
    best = size;
  }
  return best;
}

}  // namespace

std::string TWebFont::Css(double scale) const {
  char css[96];
  std::snprintf(css, sizeof css, "%s%d %.4gpx \"Liberation Sans\", sans-serif", Italic ? "italic " : "", Weight,
                Pixels * scale);
  return css;
}

TWebFont WebFontFor(const TFont& font) {
  TWebFont face;
  face.Weight = font.Weight() == 0 ? 400 : font.Weight();
  face.Italic = font.Italic();
  if (font.IsSurfaceDefault()) face.Pixels = PixelsForCell(SurfaceCellHeight);
  else if (font.Points() > 0) face.Pixels = font.Points() * PixelsPerPoint;
  else if (font.Height() > 0) face.Pixels = PixelsForCell(font.Height());
  else if (font.Height() < 0) face.Pixels = -font.Height();
  else face.Pixels = PixelsForCell(SurfaceCellHeight);
  face.Ascent = AscentAt(face.Pixels);
  face.CellHeight = CellAt(face.Pixels);
  return face;
}

double TWebTextMeasure::Width(const std::string& css, std::string_view text) const {
  auto key = std::make_pair(css, std::string(text));
  auto found = Widths.find(key);
  if (found == Widths.end()) found = Widths.emplace(key, WebPage::TextWidth(css, key.second)).first;
  return found->second;
}

// The desktop's engine cuts each advance to its 64ths (a hair more keeps a
// width the canvas gives as 462.99999 at 463).
long TWebTextMeasure::Advance(const std::string& css, char c) const {
  return static_cast<long>(std::floor(Width(css, std::string_view(&c, 1)) * 64 + 1e-3));
}

long TWebTextMeasure::Kerning(const std::string& css, double pixels, char left, char right) const {
  for (const TBlankKerning& pair : BlankKernings) {
    if (pair.Left == left && pair.Right == right) return std::lround(pair.Units * pixels * 64 / UnitsPerEm);
  }
  const char pair[] = {left, right};
  double apart = Width(css, std::string_view(&left, 1)) + Width(css, std::string_view(&right, 1));
  return std::lround((Width(css, std::string_view(pair, 2)) - apart) * 64);
}

TSize TWebTextMeasure::Extent(const TFont* font, std::string_view text) const {
  TWebFont face = WebFontFor(font ? *font : TFont::SurfaceDefault());
  std::string css = face.Css();
  bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
  long width = 0;
  if (!ascii) {
    width = std::lround(Width(css, text) * 64);
  } else {
    for (size_t i = 0; i < text.size(); ++i) {
      width += Advance(css, text[i]);
      if (i > 0) width += Kerning(css, face.Pixels, text[i - 1], text[i]);
    }
  }
  // Half a pixel and more rounds up, as the desktop's fixed-point sums do.
  return TSize{static_cast<int>((width + 32) / 64), face.CellHeight};
}
