#include "BitmapVariants.h"

#include <algorithm>
#include <cmath>

#include "Resources.h"
#include "Translation.h"

int DrawnScaleFor(double deviceScale) {
  double scale = std::ceil(deviceScale - DrawnScaleTolerance);
  return static_cast<int>(std::clamp(scale, 1.0, static_cast<double>(LargestDrawnScale)));
}

std::string BitmapVariantName(const std::string& name, int drawnScale, bool highContrast) {
  std::string variant = name;
  if (highContrast) variant += "-hc";
  if (drawnScale > 1) variant += "@" + std::to_string(drawnScale) + "x";
  return variant;
}

std::string LocalBitmapName(const std::string& name) {
  std::string local = std::string(CurrentLanguage()) + "/" + name;
  return FindResourceFile("bitmaps/" + local + ".png") ? local : name;
}
