#pragma once

// Private to the platform: the decoded picture behind a TBitmap.

#include <QImage>

struct TBitmapImage {
  QImage Image;
};
