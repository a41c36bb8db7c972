/*
 * Records drawing calls as ops on a shared list instead of painting them. Selecting and setting
 * calls update the current state, and each drawing call copies what it needs of that state into
 * its op, so the op can be replayed without those before it. New ops go through Add, which reports
 * the drawing ones to the callback; DrawFocusRect may also take an op away.
 */
#include "PictureDC.h"

#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// A negative len means the text ends at its null character; otherwise exactly len bytes are taken.
std::string_view TextOf(const char* text, int len) {
  return std::string_view(text, len < 0 ? std::strlen(text) : static_cast<size_t>(len));
}

}  // namespace

// Only a reference to measure is kept, so it must outlive this surface.
TPictureDC::TPictureDC(std::shared_ptr<TDisplayList> list, const TTextMeasure& measure, TSize device,
                           std::function<void()> drawn)
    : Ops(std::move(list)), Measure(measure), Device(device), Drawn(std::move(drawn)) {}

void TPictureDC::Add(TDrawOp op) {
  bool draws = op.Draws();
  Ops->push_back(std::move(op));
  if (draws && Drawn) Drawn();
}

void TPictureDC::SelectObject(const TFont& font) {
  Font = font;
  TDrawOp op;
  op.Kind = TDrawOp::FontOp;
  op.Text = font.FaceName();
  op.FontHeight = font.Height();
  op.Font = font;
  Add(std::move(op));
}

void TPictureDC::SelectObject(const TPen& pen) {
  PenColor = pen.Color();
  PenWidth = pen.Width();
  Add(WithPen(TDrawOp::PenOp));
}

TColor TPictureDC::SetTextColor(TColor color) {
  TDrawOp op;
  op.Kind = TDrawOp::TextColorOp;
  op.Color = color;
  Add(std::move(op));
  return std::exchange(TextColor, color);
}

// No op is recorded here; the colour reaches the list through the BkColor of each later text.
TColor TPictureDC::SetBkColor(TColor color) { return std::exchange(BkColor, color); }

int TPictureDC::SetBkMode(int mode) {
  TDrawOp op;
  op.Kind = TDrawOp::BkModeOp;
  op.BackgroundMode = mode;
  Add(std::move(op));
  return std::exchange(BkMode, mode);
}

void TPictureDC::TextOut(int x, int y, const char* text, int len) {
  std::string_view drawn = TextOf(text, len);
  TSize cell = Measure.Extent(Font ? &*Font : nullptr, drawn);
  TDrawOp op;
  op.Kind = TDrawOp::TextOp;
  op.X = x;
  op.Y = y;
  op.Text = std::string(drawn);
  // The measured cell becomes the op's bounds: text at x 10 with a cell 50 wide ends at 60.
  op.X2 = x + cell.cx;
  op.Y2 = y + cell.cy;
  op.FontHeight = Font ? Font->Height() : cell.cy;
  op.Font = Font;
  op.Color = TextColor;
  op.BkColor = BkColor;
  op.BackgroundMode = BkMode;
  Add(std::move(op));
}

TSize TPictureDC::GetTextExtent(const char* text, int len) {
  return Measure.Extent(Font ? &*Font : nullptr, TextOf(text, len));
}

void TPictureDC::MoveTo(int x, int y) {
  Position = TPoint{x, y};
  TDrawOp op;
  op.Kind = TDrawOp::MoveOp;
  op.X = x;
  op.Y = y;
  Add(std::move(op));
}

TDrawOp TPictureDC::WithPen(TDrawOp::TKind kind) const {
  TDrawOp op;
  op.Kind = kind;
  op.PenWidth = PenWidth;
  op.Color = PenColor;
  return op;
}

void TPictureDC::LineTo(int x, int y) {
  TDrawOp op = WithPen(TDrawOp::LineOp);
  op.X2 = Position.x;
  op.Y2 = Position.y;
  op.X = x;
  op.Y = y;
  // The end becomes the next start: after MoveTo(0, 0) and LineTo(10, 0), LineTo(10, 5) starts at
  // (10, 0).
  Position = TPoint{x, y};
  Add(std::move(op));
}

void TPictureDC::Rectangle(int left, int top, int right, int bottom) {
  TDrawOp op = WithPen(TDrawOp::RectangleOp);
  op.X = left;
  op.Y = top;
  op.X2 = right;
  op.Y2 = bottom;
  Add(std::move(op));
}

void TPictureDC::DrawFocusRect(const TRect& rect) {
  TDrawOp op;
  op.Kind = TDrawOp::FocusRectOp;
  op.X = rect.left;
  op.Y = rect.top;
  op.X2 = rect.right;
  op.Y2 = rect.bottom;
  // Inverting the same frame again, with nothing drawn over it meanwhile,
  // leaves what was below: the earlier one goes instead, so that a focus
  // moved to and fro does not lengthen the picture.
  for (auto earlier = Ops->rbegin(); earlier != Ops->rend(); ++earlier) {
    if (*earlier == op) {
      // A reverse iterator's base() is one element further on, so stepping once more first makes
      // it point at the matched op. Later ops move down one index.
      Ops->erase(std::next(earlier).base());
      if (Drawn) Drawn();
      return;
    }
    // State ops are passed over, but an overlapping drawing op ends the search: removing a frame
    // from beneath it would change the result.
    if (earlier->Draws() && earlier->Bounds().Intersects(op.Bounds())) break;
  }
  Add(std::move(op));
}

void TPictureDC::BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY, uint32_t) {
  TDrawOp op;
  op.Kind = TDrawOp::BlitOp;
  op.X = x;
  op.Y = y;
  op.X2 = width;
  op.Y2 = height;
  op.SrcX = srcX;
  op.SrcY = srcY;
  if (const TBitmap* bitmap = src.SelectedBitmap()) {
    op.Text = bitmap->Name();
    // The op gets a TBitmap object of its own, so it does not depend on the source object's
    // lifetime. Without a selected bitmap the op is still recorded, but playback draws nothing for
    // it.
    op.Bitmap = std::make_shared<const TBitmap>(*bitmap);
  }
  Add(std::move(op));
}

int TPictureDC::GetDeviceCaps(int index) const {
  if (index == HORZRES) return Device.cx;
  if (index == VERTRES) return Device.cy;
  return 0;
}
