#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "DC.h"
#include "DisplayList.h"
#include "TextMeasure.h"

// A surface that draws by recording: each call goes onto a display list
// with the state it was made in. Text is measured as the screen draws it.
// A fresh surface starts as every surface does (Black text, opaque white
// cells, its own font, a black pen one pixel wide).
class TPictureDC : public TDC {
 public:
  // drawn, when given, is told after each call that put something on the list.
  TPictureDC(std::shared_ptr<TDisplayList> list, const TTextMeasure& measure, TSize device,
               std::function<void()> drawn = {});

  void SelectObject(const TFont& font) override;
  void SelectObject(const TPen& pen) override;
  TColor SetTextColor(TColor color) override;
  TColor SetBkColor(TColor color) override;
  int SetBkMode(int mode) override;
  void TextOut(int x, int y, const char* text, int len = -1) override;
  using TDC::GetTextExtent;
  TSize GetTextExtent(const char* text, int len) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void DrawFocusRect(const TRect& rect) override;
  void BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY,
              uint32_t rop = SRCCOPY) override;
  int GetDeviceCaps(int index) const override;

  const TDisplayList& List() const { return *Ops; }
  std::shared_ptr<TDisplayList> SharedList() const { return Ops; }

 private:
  void Add(TDrawOp op);
  TDrawOp WithPen(TDrawOp::TKind kind) const;

  std::shared_ptr<TDisplayList> Ops;
  const TTextMeasure& Measure;
  TSize Device;
  std::function<void()> Drawn;
  std::optional<TFont> Font;
  TColor TextColor = TColor::Black;
  TColor BkColor = TColor::White;
  int BkMode = OPAQUE;
  TColor PenColor = TColor::Black;
  int PenWidth = 1;
  TPoint Position;
};
