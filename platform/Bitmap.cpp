#include "Bitmap.h"

#include "BitmapVariants.h"
#include "Resources.h"

TBitmap::TBitmap(const char* resourceName) : TBitmap(std::string(resourceName)) {}

TBitmap::TBitmap(int resourceId) : TBitmap(std::to_string(resourceId)) {}

TBitmap::TBitmap(std::string resourceName)
    : ResourceName(std::move(resourceName)), Picture(LoadBitmapResource(LocalBitmapName(ResourceName))) {}

TBitmap::~TBitmap() = default;
