#pragma once

// Private to the Qt side: the decoded picture behind a TBitmap.

#include <QImage>

struct TBitmapImage {
  QImage Image;
};
