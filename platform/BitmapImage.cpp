#include "BitmapImage.h"

#include <memory>
#include <stdexcept>
#include <string>

// The decoder is built here, private to this file; the program's pictures
// are all PNG, and come from memory.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

TBitmapImage DecodePng(std::string_view bytes) {
  constexpr int RgbaChannels = 4;
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, RgbaChannels),
      stbi_image_free);
  if (!pixels) throw std::runtime_error(std::string("not a PNG picture: ") + stbi_failure_reason());
  TBitmapImage image;
  image.Width = width;
  image.Height = height;
  image.Rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * RgbaChannels);
  return image;
}
