#include "platform/qt/QtPictureOutput.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "platform/DisplayList.h"
#include "platform/Window.h"
#include "platform/qt/QtDC.h"

#ifdef STOIKON_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace {

TSize LogicalSize(const TWindow& window) {
  TRect client = window.GetClientRect();
  return TSize{std::max(client.Width(), 1), std::max(client.Height(), 1)};
}

// Plays the picture onto device at scale, on the palette's background, in
// one painting: a printer or an SVG document ends with its painter.
void Draw(const TWindow& window, QPaintDevice& device, TSize logical, double scale, TQtFonts& fonts) {
  const TPalette& palette = window.ViewPalette();
  QPainter painter(&device);
  painter.fillRect(QRectF(0, 0, logical.cx * scale, logical.cy * scale),
                   ToQColor(palette.Map(window.GetBackgroundColor())));
  TQtDC dc(painter, logical, fonts);
  dc.SetView(scale, palette);
  PlayBack(window.Picture(), dc);
}

}  // namespace

QImage PictureImage(const TWindow& window, double scale, TQtFonts& fonts) {
  TSize logical = LogicalSize(window);
  QImage image(qRound(logical.cx * scale), qRound(logical.cy * scale), QImage::Format_RGB32);
  Draw(window, image, logical, scale, fonts);
  return image;
}

QByteArray PictureSvg([[maybe_unused]] const TWindow& window, [[maybe_unused]] TQtFonts& fonts) {
#ifdef STOIKON_HAVE_SVG
  TSize logical = LogicalSize(window);
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(logical.cx, logical.cy));
  generator.setViewBox(QRect(0, 0, logical.cx, logical.cy));
  generator.setTitle(QString::fromStdString(window.GetTitle()));
  Draw(window, generator, logical, 1.0, fonts);
  return svg;
#else
  return {};
#endif
}

void PrintPictureOn(const TWindow& window, QPagedPaintDevice& page, TQtFonts& fonts) {
  TSize logical = LogicalSize(window);
  double scale = std::min(static_cast<double>(page.width()) / logical.cx, static_cast<double>(page.height()) / logical.cy);
  Draw(window, page, logical, scale, fonts);
}
