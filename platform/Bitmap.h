#pragma once

#include <memory>
#include <string>

#include "BitmapImage.h"

// A picture loaded from the program's resources, by name ("HBIT") or number (801),
// in the language in use where it has one of its own (LocalBitmapName).
// A resource that cannot be loaded is a fault of the program's build: the
// constructor throws std::runtime_error naming it.
class TBitmap {
 public:
  explicit TBitmap(const char* resourceName);
  explicit TBitmap(int resourceId);
  ~TBitmap();

  // The name it is loaded by, in any language ("801").
  const std::string& Name() const { return ResourceName; }
  int Width() const { return Picture->Width; }
  int Height() const { return Picture->Height; }
  // The decoded picture, shared by every bitmap of the name.
  const TBitmapImage& Image() const { return *Picture; }

 private:
  explicit TBitmap(std::string resourceName);

  std::string ResourceName;
  std::shared_ptr<const TBitmapImage> Picture;
};
