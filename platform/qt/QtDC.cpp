#include "platform/qt/QtDC.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/qt/QtBitmapVariants.h"
#include "platform/qt/QtFontMatch.h"

namespace {

// The brush of every surface: rectangles are filled white.
constexpr TColor BrushColor = TColor::White;

QString TextOf(const char* text, int len) {
  return QString::fromUtf8(text, len < 0 ? static_cast<qsizetype>(std::strlen(text)) : len);
}

QPen MakePen(const TPen& pen, const QColor& color) {
  QPen qtPen(color);
  qtPen.setWidth(std::max(pen.Width(), 1));
  // Wide pens end and join round, as the old solid pens did.
  qtPen.setCapStyle(pen.Width() > 1 ? Qt::RoundCap : Qt::SquareCap);
  qtPen.setJoinStyle(pen.Width() > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  return qtPen;
}

// The last pixel before `to` on the line from `from`: lines leave out their end.
QPoint PixelBefore(QPoint from, QPoint to) {
  QPoint delta = to - from;
  int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
  if (steps <= 1) return from;
  double back = 1.0 / steps;
  return QPoint(to.x() - qRound(delta.x() * back), to.y() - qRound(delta.y() * back));
}

}  // namespace

QColor ToQColor(TColor color) { return QColor(color.Red(), color.Green(), color.Blue()); }

TQtDC::TQtDC(QPaintDevice& device, TSize deviceSize, TQtFonts& fonts, std::function<void(const QRect&)> drawn)
    : Device(device), DeviceSize(deviceSize), Fonts(fonts), Drawn(std::move(drawn)), Font(QApplication::font()),
      Pen(MakePen(LogicalPen, Shown(LogicalPen.Color()))) {}

TQtDC::TQtDC(QPainter& painter, TSize deviceSize, TQtFonts& fonts) : TQtDC(*painter.device(), deviceSize, fonts) {
  Shared = &painter;
}

void TQtDC::SetView(double scale, const TPalette& palette) {
  Scale = scale;
  Palette = &palette;
  Pen = MakePen(LogicalPen, Shown(LogicalPen.Color()));
}

QColor TQtDC::Shown(TColor color) const { return ToQColor(Palette->Map(color)); }

template <class TPaint>
void TQtDC::PaintOn(const QRect& area, TPaint paint) {
  // A device without pixels (a window not yet laid out) takes nothing.
  if (Device.width() <= 0 || Device.height() <= 0) return;
  auto prepared = [&](QPainter& painter) {
    if (Scale != 1.0) {
      painter.scale(Scale, Scale);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.setFont(Font);
    paint(painter);
  };
  if (Shared) {
    Shared->save();
    prepared(*Shared);
    Shared->restore();
  } else {
    QPainter painter(&Device);
    prepared(painter);
  }
  if (Drawn) Drawn(area);
}

void TQtDC::SelectObject(const TFont& font) { Font = Fonts.FontFor(font); }

void TQtDC::SelectObject(const TPen& pen) {
  LogicalPen = pen;
  Pen = MakePen(pen, Shown(pen.Color()));
}

TColor TQtDC::SetTextColor(TColor color) { return std::exchange(TextColor, color); }

TColor TQtDC::SetBkColor(TColor color) { return std::exchange(BkColor, color); }

int TQtDC::SetBkMode(int mode) { return std::exchange(BkMode, mode); }

void TQtDC::TextOut(int x, int y, const char* text, int len) {
  QString string = TextOf(text, len);
  QFontMetrics metrics(Font, &Device);
  QRect cell(x, y, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
  PaintOn(cell, [&](QPainter& painter) {
    if (BkMode == OPAQUE) painter.fillRect(cell, Shown(BkColor));
    painter.setPen(Shown(TextColor));
    // Qt places text by its baseline, the program by the top of the cell.
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
  });
}

TSize TQtDC::GetTextExtent(const char* text, int len) {
  QFontMetrics metrics(Font, &Device);
  return TSize{metrics.horizontalAdvance(TextOf(text, len)), metrics.ascent() + metrics.descent()};
}

void TQtDC::MoveTo(int x, int y) { Position = QPoint(x, y); }

void TQtDC::LineTo(int x, int y) {
  QPoint from = Position;
  QPoint to(x, y);
  Position = to;
  if (from == to) return;
  QPoint last = PixelBefore(from, to);
  int reach = Pen.width();
  QRect area = QRect(from, last).normalized().adjusted(-reach, -reach, reach, reach);
  PaintOn(area, [&](QPainter& painter) {
    painter.setPen(Pen);
    painter.drawLine(from, last);
  });
}

void TQtDC::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
  // Qt strokes a wide pen evenly to both sides of its path: the path runs
  // inside by half the pen, so the outline stays within the rectangle.
  int inset = (Pen.width() - 1) / 2;
  QRect path = area.adjusted(inset, inset, -inset, -inset);
  QPen pen = Pen;
  pen.setJoinStyle(Qt::MiterJoin);
  PaintOn(area, [&](QPainter& painter) {
    painter.fillRect(area, Shown(BrushColor));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An aliased outline of QRect(x, y, w, h) covers w + 1 columns.
    painter.drawRect(QRect(path.topLeft(), path.size() - QSize(1, 1)));
  });
}

void TQtDC::DrawFocusRect(const TRect& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  QRect area(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
  // Every other pixel of the frame, each one once, so that a second drawing
  // inverts each of them back.
  std::vector<QRect> dots;
  auto dot = [&](int x, int y) {
    if ((x - area.left() + y - area.top()) % 2 == 0) dots.emplace_back(x, y, 1, 1);
  };
  for (int x = area.left(); x <= area.right(); ++x) {
    dot(x, area.top());
    if (area.bottom() > area.top()) dot(x, area.bottom());
  }
  for (int y = area.top() + 1; y < area.bottom(); ++y) {
    dot(area.left(), y);
    if (area.right() > area.left()) dot(area.right(), y);
  }
  PaintOn(area, [&](QPainter& painter) {
    // Inverting takes raster operations: the screen's pixels and images have
    // them; a printer or an SVG document has none, and shows no focus frame.
    if (!painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return;
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& pixel : dots) painter.fillRect(pixel, Qt::white);
  });
}

void TQtDC::BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY, uint32_t) {
  const TBitmap* bitmap = src.SelectedBitmap();
  if (!bitmap) return;
  QRect area(x, y, width, height);
  QImage picture = PictureFor(*bitmap);
  qreal ratio = picture.devicePixelRatio();
  QRectF source(srcX * ratio, srcY * ratio, width * ratio, height * ratio);
  PaintOn(area, [&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(area), picture, source);
  });
}

// The picture drawn for the device's scale and the palette; at 1:1 in the
// specified colours it is the bitmap's own.
QImage TQtDC::PictureFor(const TBitmap& bitmap) const {
  return BitmapVariant(bitmap.Name(), Scale * Device.devicePixelRatioF(), Palette->IsHighContrast());
}

int TQtDC::GetDeviceCaps(int index) const {
  if (index == HORZRES) return DeviceSize.cx;
  if (index == VERTRES) return DeviceSize.cy;
  return 0;
}
