#include "platform/web/WebFonts.h"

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

TSize TWebTextMeasure::Extent(const TFont* font, std::string_view text) const {
  TWebFont face = WebFontFor(font ? *font : TFont::SurfaceDefault());
  std::string css = face.Css();
  auto key = std::make_pair(css, std::string(text));
  auto found = Widths.find(key);
  if (found == Widths.end()) {
    int width = static_cast<int>(std::lround(WebPage::TextWidth(css, key.second)));
    found = Widths.emplace(std::move(key), width).first;
  }
  return TSize{found->second, face.CellHeight};
}
