#include "Bitmap.h"

#include "Resources.h"

TBitmap::TBitmap(const char* resourceName) : TBitmap(std::string(resourceName)) {}

TBitmap::TBitmap(int resourceId) : TBitmap(std::to_string(resourceId)) {}

TBitmap::TBitmap(std::string resourceName)
    : ResourceName(std::move(resourceName)), Picture(LoadBitmapResource(ResourceName)) {}

TBitmap::~TBitmap() = default;
