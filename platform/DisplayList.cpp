#include "DisplayList.h"

#include <algorithm>

#include "Pen.h"

namespace {

void Play(const TDrawOp& op, TDC& dc, const TFont& surfaceFont) {
  switch (op.Kind) {
    case TDrawOp::TextOp:
      dc.SelectObject(op.Font ? *op.Font : surfaceFont);
      dc.SetTextColor(op.Color);
      dc.SetBkColor(op.BkColor);
      dc.SetBkMode(op.BackgroundMode);
      dc.TextOut(op.X, op.Y, op.Text.c_str(), static_cast<int>(op.Text.size()));
      break;
    case TDrawOp::LineOp:
      dc.SelectObject(TPen(op.Color, op.PenWidth));
      dc.MoveTo(op.X2, op.Y2);
      dc.LineTo(op.X, op.Y);
      break;
    case TDrawOp::RectangleOp:
      dc.SelectObject(TPen(op.Color, op.PenWidth));
      dc.Rectangle(op.X, op.Y, op.X2, op.Y2);
      break;
    case TDrawOp::FocusRectOp:
      dc.DrawFocusRect(TRect{op.X, op.Y, op.X2, op.Y2});
      break;
    case TDrawOp::BlitOp:
      if (op.Bitmap) {
        TMemoryDC source(dc);
        source.SelectObject(*op.Bitmap);
        dc.BitBlt(op.X, op.Y, op.X2, op.Y2, source, op.SrcX, op.SrcY);
      }
      break;
    default:  // state alone: each drawing op carries what it needs
      break;
  }
}

}  // namespace

TRect TDrawOp::Bounds() const {
  switch (Kind) {
    case LineOp: {
      // A wide pen reaches half its width beyond the line, and its round end as far.
      int reach = PenWidth / 2 + 1;
      return TRect{std::min(X, X2) - reach, std::min(Y, Y2) - reach, std::max(X, X2) + reach, std::max(Y, Y2) + reach};
    }
    case BlitOp:
      return TRect{X, Y, X + X2, Y + Y2};
    case TextOp:
    case RectangleOp:
    case FocusRectOp:
      return TRect{X, Y, X2, Y2};
    default:
      return TRect{};
  }
}

void PlayBack(const TDisplayList& list, TDC& dc, size_t from, size_t to, const TRect* visible) {
  // A text recorded before any font was selected keeps the surface's own.
  static const TFont SurfaceFont = TFont::SurfaceDefault();
  to = std::min(to, list.size());
  for (size_t i = from; i < to; ++i) {
    if (visible && list[i].Draws() && !list[i].Bounds().Intersects(*visible)) continue;
    Play(list[i], dc, SurfaceFont);
  }
}
