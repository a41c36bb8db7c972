#include "tests/support/TextLayout.h"

#include <algorithm>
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
  static constexpr size_t None = static_cast<size_t>(-1);
  TInkMap(int width, int height) : Width(width), Height(height), Owner(static_cast<size_t>(width * height), None) {}

  void Clear(const TRect& rect) { Fill(rect, None, nullptr); }

  // Puts op's ink on rect; the texts whose ink it covers go to hit.
  void Ink(const TRect& rect, size_t op, std::set<size_t>& hit) { Fill(rect, op, &hit); }

 private:
  void Fill(const TRect& rect, size_t owner, std::set<size_t>* hit) {
    for (int y = std::max(0, rect.top); y < std::min(Height, rect.bottom); ++y) {
      for (int x = std::max(0, rect.left); x < std::min(Width, rect.right); ++x) {
        size_t& pixel = Owner[static_cast<size_t>(y * Width + x)];
        if (hit && pixel != None && pixel != owner) hit->insert(pixel);
        pixel = owner;
      }
    }
  }

  int Width;
  int Height;
  std::vector<size_t> Owner;
};

int FontHeightOf(const TDrawOp& op) { return op.Font ? op.Font->Height() : TRecordingDC::DefaultFontHeight; }

// The length of the UTF-8 character that starts with lead.
size_t CharLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Characters that reach below the baseline.
bool Descends(std::string_view c) {
  return c.size() > 1 ? c == "\u00e7" || c == "\u00c7" : std::string_view("gjpqyQ(),;[]{}_|/@$").find(c) != std::string_view::npos;
}

// The boxes a text's characters ink, blanks left out: from the cell's top
// but the room above the tallest unaccented letters, to the baseline or,
// for a letter that descends, the cell's bottom.
std::vector<TRect> InkOf(const TDrawOp& op) {
  std::vector<TRect> boxes;
  const int height = FontHeightOf(op);
  const int cell = op.Y2 - op.Y;
  for (size_t i = 0; i < op.Text.size();) {
    const size_t length = CharLength(static_cast<unsigned char>(op.Text[i]));
    const std::string_view c = std::string_view(op.Text).substr(i, length);
    if (c != " ") {
      const bool accented = length > 1;
      const int top = op.Y + (accented ? 0 : cell / 8);
      const int bottom = Descends(c) ? op.Y2 : op.Y + cell * 4 / 5;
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
  // Room for texts beyond the page, so that they are checked against each other too.
  TInkMap map(page.right * 2, page.bottom * 2);
  std::vector<std::string> faults;
  for (size_t i = 0; i < picture.size(); ++i) {
    const TDrawOp& op = picture[i];
    if (op.Kind == TDrawOp::RectangleOp || (op.Kind == TDrawOp::TextOp && op.BackgroundMode == OPAQUE))
      map.Clear(op.Bounds());
    if (op.Kind != TDrawOp::TextOp) continue;
    const std::vector<TRect> ink = InkOf(op);
    if (ink.empty()) continue;
    if (!Inside(page, Around(ink))) faults.push_back(Describe(op, Around(ink)) + " leaves the page");
    std::set<size_t> hit;
    for (const TRect& box : ink) map.Ink(box, i, hit);
    for (size_t other : hit)
      faults.push_back(Describe(op, Around(ink)) + " runs into " + Describe(picture[other], Around(InkOf(picture[other]))));
  }
  if (faults.empty()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  for (const std::string& fault : faults) failure << "\n  " << fault;
  return failure;
}
