#pragma once

// Private to the Qt side: the drawing surface on Qt.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>

#include "platform/DC.h"
#include "platform/Palette.h"

class QPaintDevice;
class QPainter;
class TQtFonts;

QColor ToQColor(TColor color);

// Draws onto a paint device (the image a window's picture is replayed onto,
// the screen overlay's image, a printer, the clipboard's image) in logical
// coordinates, through a scale and a palette. Every call paints with a
// painter of its own, so several surfaces on one device may be open at once,
// and a surface may outlive a change of the device's size.
class TQtDC : public TDC {
 public:
  // deviceSize is what GetDeviceCaps reports; fonts match the selected
  // fonts; drawn is told the area each call painted, in device coordinates.
  TQtDC(QPaintDevice& device, TSize deviceSize, TQtFonts& fonts, std::function<void(const QRect&)> drawn = {});
  // Draws through painter, active on its device for the surface's whole
  // life: a printer or an SVG document is one painting from start to end.
  TQtDC(QPainter& painter, TSize deviceSize, TQtFonts& fonts);

  // Device pixels per logical pixel (beyond the device's own pixel ratio),
  // and the colours everything is shown in.
  void SetView(double scale, const TPalette& palette);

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

 private:
  template <class TPaint>
  void PaintOn(const QRect& area, TPaint paint);
  QColor Shown(TColor color) const;
  QImage PictureFor(const TBitmap& bitmap) const;

  QPaintDevice& Device;
  QPainter* Shared = nullptr;
  TSize DeviceSize;
  TQtFonts& Fonts;
  std::function<void(const QRect&)> Drawn;
  double Scale = 1.0;
  const TPalette* Palette = &TPalette::Default();
  QFont Font;
  TColor TextColor = TColor::Black;
  TColor BkColor = TColor::White;
  int BkMode = OPAQUE;
  TPen LogicalPen{TColor::Black, 1};
  QPen Pen;
  QPoint Position;
};
