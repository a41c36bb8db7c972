#pragma once

// The program's resources, compiled into it and read by name. The toolkit
// side reads them (platform/qt/QtResources.cpp); each reader throws
// std::runtime_error naming a resource that is missing or unreadable, a
// fault of the program's build.

#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"

class TMenu;
struct TAccelerator;
struct TBitmapImage;  // the decoded picture, private to the toolkit side

std::unique_ptr<TMenu> LoadMenuResource(const std::string& name);
std::vector<TAccelerator> LoadAcceleratorResource(const std::string& name);

struct TBitmapResource {
  std::shared_ptr<const TBitmapImage> Image;
  TSize Size;
};
TBitmapResource LoadBitmapResource(const std::string& name);
