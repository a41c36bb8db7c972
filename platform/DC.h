#pragma once

#include <cstdint>
#include <memory>

#include "Bitmap.h"
#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Pen.h"

// Background modes of text output.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Raster operation of a plain copy.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;

// Device capabilities.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;

class TMemoryDC;

// A drawing surface. A fresh one draws black text in opaque cells on a white
// background with the default font, a black pen one pixel wide and a white
// brush. Text at (x, y) is placed by the top-left corner of its cell.
// Selected fonts and pens stay until replaced; the surface keeps its own copy.
class TDC {
 public:
  virtual ~TDC() = default;

  virtual void SelectObject(const TFont& font) = 0;
  virtual void SelectObject(const TPen& pen) = 0;
  virtual TColor SetTextColor(TColor color) = 0;
  virtual TColor SetBkColor(TColor color) = 0;
  virtual int SetBkMode(int mode) = 0;

  // len < 0 means the whole NUL-terminated text.
  virtual void TextOut(int x, int y, const char* text, int len = -1) = 0;
  // Width and cell height of the text in the selected font.
  virtual TSize GetTextExtent(const char* text, int len) = 0;

  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current position to (x, y), leaving out the last pixel.
  virtual void LineTo(int x, int y) = 0;
  // Outlined with the pen and filled with the brush; right and bottom exclusive.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // A dotted frame along the inside of rect, drawn by inverting what is
  // there: drawing it again on the same place takes it off and leaves what
  // was below as it was.
  virtual void DrawFocusRect(const TRect& rect) = 0;

  // Copies from the bitmap selected into src.
  virtual void BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY,
                      uint32_t rop = SRCCOPY) = 0;

  virtual int GetDeviceCaps(int index) const = 0;

  // Convenience: the text extent of a whole NUL-terminated text.
  TSize GetTextExtent(const char* text);
};

// A memory surface compatible with another one. Here it only holds the bitmap
// selected into it, as the source of BitBlt.
class TMemoryDC {
 public:
  // Every surface here draws the same pictures, so any one is compatible.
  explicit TMemoryDC(TDC& /*compatibleWith*/) {}

  void SelectObject(const TBitmap& bitmap) { Selected = &bitmap; }
  void RestoreBitmap() { Selected = nullptr; }
  const TBitmap* SelectedBitmap() const { return Selected; }

 private:
  const TBitmap* Selected = nullptr;
};

// A surface that passes every call on to another one; the base of the
// surfaces the program opens by kind.
class TForwardingDC : public TDC {
 public:
  explicit TForwardingDC(std::unique_ptr<TDC> inner) : Inner(std::move(inner)) {}

  void SelectObject(const TFont& font) override { Inner->SelectObject(font); }
  void SelectObject(const TPen& pen) override { Inner->SelectObject(pen); }
  TColor SetTextColor(TColor color) override { return Inner->SetTextColor(color); }
  TColor SetBkColor(TColor color) override { return Inner->SetBkColor(color); }
  int SetBkMode(int mode) override { return Inner->SetBkMode(mode); }
  void TextOut(int x, int y, const char* text, int len = -1) override { Inner->TextOut(x, y, text, len); }
  using TDC::GetTextExtent;
  TSize GetTextExtent(const char* text, int len) override { return Inner->GetTextExtent(text, len); }
  void MoveTo(int x, int y) override { Inner->MoveTo(x, y); }
  void LineTo(int x, int y) override { Inner->LineTo(x, y); }
  void Rectangle(int left, int top, int right, int bottom) override { Inner->Rectangle(left, top, right, bottom); }
  void DrawFocusRect(const TRect& rect) override { Inner->DrawFocusRect(rect); }
  void BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY,
              uint32_t rop = SRCCOPY) override {
    Inner->BitBlt(x, y, width, height, src, srcX, srcY, rop);
  }
  int GetDeviceCaps(int index) const override { return Inner->GetDeviceCaps(index); }

 private:
  std::unique_ptr<TDC> Inner;
};

class TWindow;

// A surface on a window's client area for drawing outside Paint. What it
// draws stays on screen until the window is next painted.
class TWindowDC : public TForwardingDC {
 public:
  explicit TWindowDC(TWindow& window);
};

// A surface on the whole screen.
class TScreenDC : public TForwardingDC {
 public:
  TScreenDC();
};
