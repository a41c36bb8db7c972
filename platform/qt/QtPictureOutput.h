#pragma once

// Private to the Qt side: a window's picture taken off the screen, onto the
// clipboard or a printer, drawn from its display list in the palette in use.

#include <QByteArray>
#include <QImage>

class QPagedPaintDevice;
class TWindow;
class TQtFonts;

// The client's picture, scale times its logical size.
QImage PictureImage(const TWindow& window, double scale, TQtFonts& fonts);
// The client's picture as an SVG document; empty where Qt's SVG module is
// not built in.
QByteArray PictureSvg(const TWindow& window, TQtFonts& fonts);
// Draws the client's picture onto the page, scaled to fit it, keeping its
// aspect; text stays text.
void PrintPictureOn(const TWindow& window, QPagedPaintDevice& page, TQtFonts& fonts);
