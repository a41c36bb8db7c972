#pragma once

// Private to the browser side: a picture as the page's canvas replays it
// (web/picture.js).

#include <string>

#include "platform/DisplayList.h"
#include "platform/Palette.h"

class TWindow;

// How a picture is shown: logical pixels per CSS pixel, the device's pixels
// per CSS pixel, the palette, and the background and logical size of what
// it is drawn on.
struct TWebView {
  double Scale = 1.0;
  double DevicePixelRatio = 1.0;
  const TPalette* Palette = &TPalette::Default();
  TColor Background = TColor::White;
  TSize Logical;
};

// The ops in logical coordinates with the state each was made in, their
// colours in the palette, each bitmap as the picture of it drawn for the
// device's scale, each text in the shipped face; JSON.
std::string PictureJson(const TDisplayList& list, const TWebView& view);

// The window's picture as its view shows it on the page.
TWebView WindowView(const TWindow& window);

// The bitmap's picture drawn for a device scale in a palette, in the
// language in use where it has one of its own (LocalBitmapName), under
// resources/, and the scale it is drawn at; the bitmap's own when it has no
// such variants.
struct TWebBitmap {
  std::string Path;
  int DrawnScale = 1;
};
TWebBitmap WebBitmapFor(const std::string& name, double deviceScale, bool highContrast);
