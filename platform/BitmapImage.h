#pragma once

#include <string_view>
#include <vector>

// A decoded picture: Width by Height pixels, row by row from the top, each
// pixel four bytes, red, green, blue and alpha (0 clear to 255 opaque, the
// colours not multiplied by it).
struct TBitmapImage {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Rgba;
};

// Decodes a PNG file, paletted or not; throws std::runtime_error when bytes
// are not one.
TBitmapImage DecodePng(std::string_view bytes);
