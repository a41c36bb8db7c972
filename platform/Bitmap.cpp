#include "Bitmap.h"

#include <stdexcept>

#include "BitmapImage.h"

namespace {

// Pictures are XPM files compiled into the program's resources, named as
// the program names them.
std::shared_ptr<const TBitmapImage> LoadResourceImage(const std::string& name) {
  auto picture = std::make_shared<TBitmapImage>();
  picture->Image.load(QString(":/bitmaps/%1.xpm").arg(QString::fromStdString(name)));
  if (picture->Image.isNull()) throw std::runtime_error("bitmap resource not found: " + name);
  return picture;
}

}  // namespace

TBitmap::TBitmap(const char* resourceName) : ResourceName(resourceName), Picture(LoadResourceImage(ResourceName)) {}

TBitmap::TBitmap(int resourceId) : ResourceName(std::to_string(resourceId)), Picture(LoadResourceImage(ResourceName)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return Picture->Image.width(); }

int TBitmap::Height() const { return Picture->Image.height(); }
