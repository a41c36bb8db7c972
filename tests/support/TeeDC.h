#pragma once

#include <memory>

#include "platform/DC.h"

// A surface that draws every call on two: measures and device come from the first.
class TTeeDC : public TDC {
 public:
  TTeeDC(std::unique_ptr<TDC> first, std::unique_ptr<TDC> second) : First(std::move(first)), Second(std::move(second)) {}

  void SelectObject(const TFont& font) override { Both([&](TDC& dc) { dc.SelectObject(font); }); }
  void SelectObject(const TPen& pen) override { Both([&](TDC& dc) { dc.SelectObject(pen); }); }
  TColor SetTextColor(TColor color) override {
    Second->SetTextColor(color);
    return First->SetTextColor(color);
  }
  TColor SetBkColor(TColor color) override {
    Second->SetBkColor(color);
    return First->SetBkColor(color);
  }
  int SetBkMode(int mode) override {
    Second->SetBkMode(mode);
    return First->SetBkMode(mode);
  }
  void TextOut(int x, int y, const char* text, int len = -1) override {
    Both([&](TDC& dc) { dc.TextOut(x, y, text, len); });
  }
  using TDC::GetTextExtent;
  TSize GetTextExtent(const char* text, int len) override { return First->GetTextExtent(text, len); }
  void MoveTo(int x, int y) override { Both([&](TDC& dc) { dc.MoveTo(x, y); }); }
  void LineTo(int x, int y) override { Both([&](TDC& dc) { dc.LineTo(x, y); }); }
  void Rectangle(int left, int top, int right, int bottom) override {
    Both([&](TDC& dc) { dc.Rectangle(left, top, right, bottom); });
  }
  void DrawFocusRect(const TRect& rect) override { Both([&](TDC& dc) { dc.DrawFocusRect(rect); }); }
  void BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY,
              uint32_t rop = SRCCOPY) override {
    Both([&](TDC& dc) { dc.BitBlt(x, y, width, height, src, srcX, srcY, rop); });
  }
  int GetDeviceCaps(int index) const override { return First->GetDeviceCaps(index); }

 private:
  template <class TCall>
  void Both(TCall call) {
    call(*First);
    call(*Second);
  }

  std::unique_ptr<TDC> First;
  std::unique_ptr<TDC> Second;
};
