#include "tests/support/RecordingDC.h"

#include <cstring>

#include "tests/support/TextAdvances.h"

TRecordingDC::TRecordingDC(std::shared_ptr<TDrawLog> log, int screenWidth, int screenHeight, TTextMetrics metrics)
    : Ops(std::move(log)), Metrics(metrics), ScreenWidth(screenWidth), ScreenHeight(screenHeight) {}

int TRecordingDC::WidthOf(const std::string& text, int fontHeight, TTextMetrics metrics) {
  if (metrics == TTextMetrics::FixedWidth) return static_cast<int>(text.size()) * (fontHeight / 2);
  return ProportionalWidth(text, fontHeight);
}

void TRecordingDC::SelectObject(const TFont& font) {
  FontHeight = font.Height();
  FontFace = font.FaceName();
  TDrawOp op;
  op.Kind = TDrawOp::FontOp;
  op.Text = FontFace;
  op.FontHeight = FontHeight;
  Ops->push_back(op);
}

void TRecordingDC::SelectObject(const TPen& pen) {
  CurrentPenWidth = pen.Width();
  CurrentPenColor = pen.Color();
  TDrawOp op;
  op.Kind = TDrawOp::PenOp;
  op.PenWidth = CurrentPenWidth;
  op.Color = CurrentPenColor;
  Ops->push_back(op);
}

TColor TRecordingDC::SetTextColor(TColor color) {
  TColor old = CurrentTextColor;
  CurrentTextColor = color;
  TDrawOp op;
  op.Kind = TDrawOp::TextColorOp;
  op.Color = color;
  Ops->push_back(op);
  return old;
}

TColor TRecordingDC::SetBkColor(TColor color) { return color; }

int TRecordingDC::SetBkMode(int mode) {
  int old = CurrentBkMode;
  CurrentBkMode = mode;
  TDrawOp op;
  op.Kind = TDrawOp::BkModeOp;
  op.BackgroundMode = mode;
  Ops->push_back(op);
  return old;
}

void TRecordingDC::TextOut(int x, int y, const char* text, int len) {
  TDrawOp op;
  op.Kind = TDrawOp::TextOp;
  op.X = x;
  op.Y = y;
  op.Text = len < 0 ? std::string(text) : std::string(text, static_cast<size_t>(len));
  op.X2 = x + WidthOf(op.Text, FontHeight, Metrics);
  op.Y2 = y + FontHeight;
  op.FontHeight = FontHeight;
  op.Color = CurrentTextColor;
  op.BackgroundMode = CurrentBkMode;
  Ops->push_back(op);
}

TSize TRecordingDC::GetTextExtent(const char* text, int len) {
  size_t n = len < 0 ? std::strlen(text) : static_cast<size_t>(len);
  return TSize{WidthOf(std::string(text, n), FontHeight, Metrics), FontHeight};
}

void TRecordingDC::MoveTo(int x, int y) {
  PenX = x;
  PenY = y;
  TDrawOp op;
  op.Kind = TDrawOp::MoveOp;
  op.X = x;
  op.Y = y;
  Ops->push_back(op);
}

void TRecordingDC::LineTo(int x, int y) {
  TDrawOp op;
  op.Kind = TDrawOp::LineOp;
  op.X2 = PenX;
  op.Y2 = PenY;
  op.X = x;
  op.Y = y;
  op.PenWidth = CurrentPenWidth;
  op.Color = CurrentPenColor;
  Ops->push_back(op);
  PenX = x;
  PenY = y;
}

void TRecordingDC::Rectangle(int left, int top, int right, int bottom) {
  TDrawOp op;
  op.Kind = TDrawOp::RectangleOp;
  op.X = left;
  op.Y = top;
  op.X2 = right;
  op.Y2 = bottom;
  op.PenWidth = CurrentPenWidth;
  op.Color = CurrentPenColor;
  Ops->push_back(op);
}

void TRecordingDC::DrawFocusRect(const TRect& rect) {
  TDrawOp op;
  op.Kind = TDrawOp::FocusRectOp;
  op.X = rect.left;
  op.Y = rect.top;
  op.X2 = rect.right;
  op.Y2 = rect.bottom;
  Ops->push_back(op);
}

void TRecordingDC::BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int, int, uint32_t) {
  TDrawOp op;
  op.Kind = TDrawOp::BlitOp;
  op.X = x;
  op.Y = y;
  op.X2 = width;
  op.Y2 = height;
  op.Text = src.SelectedBitmap() ? src.SelectedBitmap()->Name() : std::string();
  Ops->push_back(op);
}

int TRecordingDC::GetDeviceCaps(int index) const {
  if (index == HORZRES) return ScreenWidth;
  if (index == VERTRES) return ScreenHeight;
  return 0;
}

std::vector<TDrawOp> TextsOf(const TDrawLog& log) { return OpsOf(log, TDrawOp::TextOp); }

const TDrawOp* FindText(const TDrawLog& log, const std::string& text) {
  for (const TDrawOp& op : log) {
    if (op.Kind == TDrawOp::TextOp && op.Text == text) return &op;
  }
  return nullptr;
}

std::vector<TDrawOp> OpsOf(const TDrawLog& log, TDrawOp::TKind kind) {
  std::vector<TDrawOp> result;
  for (const TDrawOp& op : log) {
    if (op.Kind == kind) result.push_back(op);
  }
  return result;
}
