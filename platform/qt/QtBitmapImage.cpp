#include "platform/qt/QtBitmapImage.h"

#include "platform/BitmapImage.h"

QImage ToQImage(const TBitmapImage& picture) {
  constexpr int BytesPerPixel = 4;
  QImage shared(picture.Rgba.data(), picture.Width, picture.Height, picture.Width * BytesPerPixel,
                QImage::Format_RGBA8888);
  return shared.convertToFormat(QImage::Format_ARGB32);
}
