#include "platform/qt/QtBitmapVariants.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/BitmapVariants.h"
#include "platform/Resources.h"
#include "platform/qt/QtBitmapImage.h"

namespace {

// Fitting the window asks for a new scale at every resize, so the scaled
// pictures are dropped once there are this many; the drawn ones are few
// (a fixed set of files) and stay.
constexpr std::size_t MaxScaledPictures = 256;

// Decoded by the resource reader, so that the 1x picture in the default
// colours is the decoding that the bitmaps of that name in use hold.
const QImage& Drawn(const std::string& name, int drawnScale, bool highContrast) {
  static std::map<std::tuple<std::string, int, bool>, QImage> drawn;
  auto key = std::make_tuple(name, drawnScale, highContrast);
  if (auto found = drawn.find(key); found != drawn.end()) return found->second;
  QImage image = ToQImage(*LoadBitmapResource(BitmapVariantName(name, drawnScale, highContrast)));
  return drawn.emplace(std::move(key), std::move(image)).first->second;
}

QImage Scaled(const std::string& name, qreal deviceScale, bool highContrast) {
  int drawnScale = DrawnScaleFor(deviceScale);
  QImage image = Drawn(name, drawnScale, highContrast);
  if (std::abs(deviceScale - drawnScale) > DrawnScaleTolerance) {
    QSize size(qRound(image.width() / drawnScale * deviceScale), qRound(image.height() / drawnScale * deviceScale));
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(deviceScale);
  return image;
}

}  // namespace

QImage BitmapVariant(const std::string& name, qreal deviceScale, bool highContrast) {
  if (!(deviceScale > 0) || !std::isfinite(deviceScale)) {
    throw std::invalid_argument("device scale must be a positive number");
  }
  static std::map<std::tuple<std::string, qreal, bool>, QImage> scaled;
  std::string local = LocalBitmapName(name);
  auto key = std::make_tuple(local, deviceScale, highContrast);
  if (auto found = scaled.find(key); found != scaled.end()) return found->second;
  if (scaled.size() >= MaxScaledPictures) scaled.clear();
  return scaled.emplace(std::move(key), Scaled(local, deviceScale, highContrast)).first->second;
}
