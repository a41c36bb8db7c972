#include "Bitmap.h"

#include "Resources.h"

TBitmap::TBitmap(const char* resourceName) : TBitmap(std::string(resourceName)) {}

TBitmap::TBitmap(int resourceId) : TBitmap(std::to_string(resourceId)) {}

TBitmap::TBitmap(std::string resourceName) : ResourceName(std::move(resourceName)) {
  TBitmapResource loaded = LoadBitmapResource(ResourceName);
  Picture = std::move(loaded.Image);
  Size = loaded.Size;
}

TBitmap::~TBitmap() = default;
