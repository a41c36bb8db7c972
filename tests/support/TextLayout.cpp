#include "tests/support/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/DC.h"
#include "tests/support/RecordingDC.h"

namespace {

// The picture's pixels, each with the text whose ink shows there (its op's
// index) or none.
class TInkMap {
 public:
  static constexpr size_t None = 0xFFFFFFFF;
  TInkMap(int width, int height) : Width(width), Height(height), Owner(static_cast<size_t>(width * height), None) {}

  void Clear(const TRect& rect) { Fill(rect, None, nullptr); }

  // Puts op's ink on rect; the texts whose ink it covers go to hit.
  void Ink(const TRect& rect, size_t op, std::set<size_t>& hit) { Fill(rect, op, &hit); }

  // How many pixels of op's ink show.
  long Showing(size_t op) const { return op < Shown.size() ? Shown[op] : 0; }

 private:
  void Fill(const TRect& rect, size_t owner, std::set<size_t>* hit) {
    for (int y = std::max(0, rect.top); y < std::min(Height, rect.bottom); ++y) {
      for (int x = std::max(0, rect.left); x < std::min(Width, rect.right); ++x) {
        std::uint32_t& pixel = Owner[static_cast<size_t>(y * Width + x)];
        if (pixel == owner) continue;
        if (pixel != None) {
          if (hit) hit->insert(pixel);
          --Shown[pixel];
        }
        if (owner != None) {
          if (Shown.size() <= owner) Shown.resize(owner + 1);
          ++Shown[owner];
        }
        pixel = static_cast<std::uint32_t>(owner);
      }
    }
  }

  int Width;
  int Height;
  std::vector<std::uint32_t> Owner;
  std::vector<long> Shown;  // by op: its pixels that show
};

int FontHeightOf(const TDrawOp& op) { return op.Font ? op.Font->Height() : TRecordingDC::DefaultFontHeight; }

// The length of the UTF-8 character that starts with lead.
size_t CharLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Characters that reach below the baseline.
bool Descends(std::string_view c) {
  return c.size() > 1 ? c == "\u00e7" || c == "\u00c7" : std::string_view("gjpqyQ(),;[]{}_|/@$").find(c) != std::string_view::npos;
}

// The boxes a text's characters ink, blanks left out: from the cell's top
// but the room above the tallest unaccented letters, to the baseline (a
// quarter of the cell above its bottom) or, for a letter that descends, the
// cell's bottom. A text's body leaves out what descends.
std::vector<TRect> InkOf(const TDrawOp& op, bool bodyOnly = false) {
  std::vector<TRect> boxes;
  const int height = FontHeightOf(op);
  const int cell = op.Y2 - op.Y;
  for (size_t i = 0; i < op.Text.size();) {
    const size_t length = CharLength(static_cast<unsigned char>(op.Text[i]));
    const std::string_view c = std::string_view(op.Text).substr(i, length);
    if (c != " ") {
      const bool accented = length > 1;
      const int top = op.Y + (accented ? 0 : cell / 8);
      const int bottom = Descends(c) && !bodyOnly ? op.Y2 : op.Y + cell * 3 / 4;
      boxes.push_back(TRect{op.X + TRecordingDC::WidthOf(op.Text.substr(0, i), height), top,
                            op.X + TRecordingDC::WidthOf(op.Text.substr(0, i + length), height), bottom});
    }
    i += length;
  }
  return boxes;
}

// The box around boxes.
TRect Around(const std::vector<TRect>& boxes) {
  TRect around = boxes.front();
  for (const TRect& box : boxes) {
    around.left = std::min(around.left, box.left);
    around.top = std::min(around.top, box.top);
    around.right = std::max(around.right, box.right);
    around.bottom = std::max(around.bottom, box.bottom);
  }
  return around;
}

std::string Describe(const TDrawOp& op, const TRect& ink) {
  return '"' + op.Text + "\" at (" + std::to_string(ink.left) + ", " + std::to_string(ink.top) + ")-(" +
         std::to_string(ink.right) + ", " + std::to_string(ink.bottom) + ")";
}

bool Inside(const TRect& page, const TRect& rect) {
  return page.left <= rect.left && page.top <= rect.top && rect.right <= page.right && rect.bottom <= page.bottom;
}

}  // namespace

testing::AssertionResult TextsApartAndInside(const TDisplayList& picture, const TRect& page) {
  // Room for texts a little beyond the page, so that they are checked
  // against each other too.
  constexpr int Beyond = 256;
  TInkMap map(page.right + Beyond, page.bottom + Beyond);
  TInkMap bodies(page.right + Beyond, page.bottom + Beyond);
  std::vector<std::string> faults;
  std::vector<std::pair<size_t, long>> inked;  // each text's op and its ink's pixels
  for (size_t i = 0; i < picture.size(); ++i) {
    const TDrawOp& op = picture[i];
    if (op.Kind == TDrawOp::RectangleOp || (op.Kind == TDrawOp::TextOp && op.BackgroundMode == OPAQUE))
    {
      map.Clear(op.Bounds());
      bodies.Clear(op.Bounds());
    }
    if (op.Kind != TDrawOp::TextOp) continue;
    const std::vector<TRect> ink = InkOf(op);
    if (ink.empty()) continue;
    if (!Inside(page, Around(ink))) faults.push_back(Describe(op, Around(ink)) + " leaves the page");
    std::set<size_t> hit;
    for (const TRect& box : ink) map.Ink(box, i, hit);
    std::set<size_t> bodiesHit;
    for (const TRect& box : InkOf(op, true)) bodies.Ink(box, i, bodiesHit);
    inked.emplace_back(i, bodies.Showing(i));
    for (size_t other : hit)
      faults.push_back(Describe(op, Around(ink)) + " runs into " + Describe(picture[other], Around(InkOf(picture[other]))));
  }
  // A text whose body is painted over in part, by an opaque cell or
  // rectangle drawn after it, is cut; one painted over whole was redrawn or
  // erased. The tails below the line may be cut, as a raised exponent's
  // cell cuts those of the chart's headings in English.
  for (const auto& [op, pixels] : inked) {
    const long showing = bodies.Showing(op);
    if (showing > 0 && showing < pixels)
      faults.push_back(Describe(picture[op], Around(InkOf(picture[op]))) + " is partly painted over");
  }
  if (faults.empty()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  for (const std::string& fault : faults) failure << "\n  " << fault;
  return failure;
}
